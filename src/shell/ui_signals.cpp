/*
 * Carries the navigation's announcements into the ui world, where systems can react to them, and
 * sends signals the other way. A shown view goes into UiVisibleView, which IsVisibleView reads
 * back, while hides and clicks have components of their own.
 */
#include "shell/ui_signals.h"

#include <algorithm>

#include "platform/ui/navigation.h"
#include "shell/components/ui.h"

namespace zidu {
namespace {

// A view that no node of the graph names counts as recorded, so it is mirrored.
bool IsIgnored(const ViewId& view) {
    const NavigationGraph& graph = Navigation::instance().graph();
    return std::any_of(graph.begin(), graph.end(),
                       [&](const auto& node) { return node.view == view && !node.recorded; });
}

}  // namespace

void SendSignal(Signals::Signal signal) { Navigation::instance().Send(Stream(signal)); }

bool IsVisibleView(std::string_view viewName) {
    const auto* visible = Contexts::SharedInstance().ui.Find<UiVisibleView>();
    return visible != nullptr && visible->viewName == viewName;
}

SignalReceiver::SignalReceiver() {
    Navigation& navigation = Navigation::instance();
    navigation.onViewShown.Subscribe(*this, [this](const ViewId& view) {
        if (!IsIgnored(view)) {
            // `view` is copied into the callback, as the handler's reference may be gone when it
            // runs.
            After(Seconds::zero(),
                  [this, view] { ui.Replace<UiVisibleView>(view.category, view.name); });
        }
    });
    navigation.onViewHidden.Subscribe(*this, [this](const ViewId& view) {
        if (!IsIgnored(view)) {
            ui.Replace<UiHideView>(view.category, view.name);
        }
    });
    navigation.onButtonClicked.Subscribe(
        *this, [this](const std::string& name) { ui.Replace<UiButtonClicked>(name); });
}

}  // namespace zidu
