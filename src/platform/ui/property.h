#pragma once

#include <QObject>

// Declares a QML property with its reader name(), its writer set_name() and its signal
// nameChanged(). A third argument is its first value. Leaves the class in its private section.
#define ZIDU_PROPERTY(Type, name, ...)                                    \
    Q_PROPERTY(Type name READ name WRITE set_##name NOTIFY name##Changed) \
public:                                                                   \
    Type const& name() const { return name##_; }                          \
    void set_##name(Type const& value) {                                  \
        if (name##_ != value) {                                           \
            name##_ = value;                                              \
            Q_EMIT name##Changed();                                       \
        }                                                                 \
    }                                                                     \
    Q_SIGNAL void name##Changed();                                        \
                                                                          \
private:                                                                  \
    Type name##_{__VA_ARGS__};
