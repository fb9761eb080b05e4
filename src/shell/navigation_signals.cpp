/*
 * Ties the signals that QML names to the navigation's streams. Send and Name turn a signal into
 * its stream through Stream, which reads the enumerator's name from Qt's meta-object data, so the
 * enum is the single list of names.
 */
#include "shell/navigation_signals.h"

#include <QMetaEnum>

#include "platform/ui/guard.h"
#include "platform/ui/navigation.h"
#include "platform/ui/stage.h"

namespace zidu {

Signals* Signals::create(QQmlEngine* qml, QJSEngine* /*script*/) {
    // The cast is unchecked: the QML engine must have the Stage as its parent.
    return new Signals(static_cast<Stage*>(qml->parent())->engine());
}

void Signals::Send(Signal signal) {
    Guard(engine_, *this, [signal] { Navigation::instance().Send(Stream(signal)); });
}

QString Signals::Name(Signal signal) const {
    return Guard(engine_, *this, [signal] { return QString::fromStdString(Stream(signal).name); });
}

QString Signals::category() { return QString::fromStdString(kSignalCategory); }

StreamId Stream(Signals::Signal signal) {
    const char* name = QMetaEnum::fromType<Signals::Signal>().valueToKey(signal);
    // A number that matches no enumerator has no key.
    if (name == nullptr) {
        throw std::invalid_argument(fmt::format("{} is not a signal", static_cast<int>(signal)));
    }
    return {kSignalCategory, name};
}

std::vector<Signals::Signal> AllSignals() {
    const QMetaEnum declared = QMetaEnum::fromType<Signals::Signal>();
    std::vector<Signals::Signal> all;
    all.reserve(declared.keyCount());
    for (int index = 0; index < declared.keyCount(); ++index) {
        all.push_back(static_cast<Signals::Signal>(declared.value(index)));
    }
    return all;
}

}  // namespace zidu
