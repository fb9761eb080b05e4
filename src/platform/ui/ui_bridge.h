#pragma once

#include <QQmlEngine>

#include "platform/engine/owner.h"
#include "platform/ui/property.h"

namespace zidu {

class Engine;

// What layouts may ask of the application: the `Ui` singleton of QML.
class UiBridge : public QObject, private Owner {
    Q_OBJECT
    QML_NAMED_ELEMENT(Ui)
    QML_SINGLETON
    ZIDU_PROPERTY(QString, locale)
    ZIDU_PROPERTY(bool, rightToLeft)

public:
    // The sound and touch feedback of a control.
    enum Cue { NoCue, ButtonCue, CheckBoxCue, SwipeCue, TabCue };
    Q_ENUM(Cue)

    static UiBridge* create(QQmlEngine* qml, QJSEngine* script);

    Q_INVOKABLE void Back();

    // Labels do this themselves.
    Q_INVOKABLE QString Digits(const QString& text) const;

    // The width of a label's line, measured once for each text, pixel size and letter spacing.
    Q_INVOKABLE double LineAdvance(const QString& text, int pixelSize, double letterSpacing) const;

    // Widgets report each click.
    Q_INVOKABLE void Clicked(const QString& buttonName, zidu::UiBridge::Cue cue);

Q_SIGNALS:
    void cueRequested(int cue);

private:
    explicit UiBridge(Engine& engine);

    Engine& engine_;
};

}  // namespace zidu
