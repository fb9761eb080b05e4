/*
 * Gives each type one slot in an engine, which the constructor fills and the destructor clears. A
 * second object of the type throws while the first lives.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/type_name.h"

namespace zidu {

inline size_t NewInstanceSlot() {
    static size_t next = 0;
    return next++;
}

// Gives T an instance() that resolves through the current engine. Whoever makes the object owns it.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* TryInstance(Engine& engine = Engine::Current()) {
        // Goes back through Singleton, the type that was stored, because the T around it may start
        // at another address.
        return static_cast<T*>(static_cast<Singleton*>(engine.Instance(kSlot)));
    }

    static T& instance(Engine& engine = Engine::Current()) {
        if (T* found = TryInstance(engine)) {
            return *found;
        }
        throw std::logic_error(std::string(TypeName<T>()) + " does not exist");
    }

protected:
    Singleton() {
        if (home_.Instance(kSlot) != nullptr) {
            throw std::logic_error(std::string(TypeName<T>()) + " exists already");
        }
        home_.Instance(kSlot) = this;
    }
    ~Singleton() { home_.Instance(kSlot) = nullptr; }

private:
    static inline const size_t kSlot = NewInstanceSlot();
    // Remembered from construction, so the destructor clears the same engine's slot even if
    // another is current by then.
    Engine& home_ = Engine::Current();
};

}  // namespace zidu
