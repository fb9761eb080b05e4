#pragma once

#include <string>
#include <string_view>

#include "platform/engine/owner.h"
#include "shell/contexts.h"
#include "shell/navigation_signals.h"

namespace zidu {

void SendSignal(Signals::Signal signal);

// Whether `viewName` is the view last shown. A hide does not change that.
bool IsVisibleView(std::string_view viewName);

// Mirrors the navigation's announcements into the ui world, but for the views that the graph
// does not record.
class SignalReceiver : private Owner, private WorldAccess {
public:
    SignalReceiver();
};

}  // namespace zidu
