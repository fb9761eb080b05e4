/*
 * Carries out the navigation graph: a signal hides or shows the nodes that name it, in graph
 * order, and is then raised to listeners. Showing a screen first hides what does not belong to it,
 * then shows its bars and last the screen itself. The current screen, the trail of visited ones
 * and the heights of the open popups together decide where back leads. Screens and trail are
 * pointers into the graph, which therefore must not change once navigation has begun.
 */
#include "platform/ui/navigation.h"

#include <algorithm>

#include "platform/ui/stage.h"
#include "platform/ui/ui_view.h"
#include "platform/ui/view_host.h"

namespace zidu {
namespace {

// Drawing order among the views of a scene. Each popup opens above those before it.
constexpr double kBarZ = 10;
constexpr double kOverlayZ = 20;
// Popup heights count up from here and never start over: the first opened gets 100, the next 101,
// even if the first has closed by then.
constexpr double kFirstPopupZ = 100;

template <class Id>
bool Lists(const std::vector<Id>& ids, const Id& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void Navigation::Register(UiView& view) {
    // A QPointer turns null when its view is destroyed; such leftovers are swept out here, so the
    // list does not grow with them.
    std::erase(views_, nullptr);
    views_.emplace_back(&view);
}

void Navigation::Register(ViewHost& host) {
    std::erase(hosts_, nullptr);
    hosts_.emplace_back(&host);
}

void Navigation::Forget(const UiView& view) { std::erase(views_, &view); }

// The graph must have at least one node. The trail is left alone, so it starts out empty.
void Navigation::Begin() { Show(graph_.front()); }

void Navigation::Send(const StreamId& stream) {
    bool heard = stream == kBack || stream == kBackButton;
    if (heard) {
        GoBack(stream == kBackButton);
    }
    // Order in the graph matters when one stream shows several nodes: going to another screen
    // hides popups shown earlier in this loop, while those listed after it stay open.
    for (const NavigationNode& node : graph_) {
        // A node that lists the stream both ways is hidden.
        if (Lists(node.hiddenBy, stream)) {
            heard = true;
            Hide(node.view);
        } else if (Lists(node.shownBy, stream)) {
            heard = true;
            if (node.kind == ViewKind::Screen) {
                // Must come before Show, which replaces the current screen that the trail has to
                // remember.
                Retrace(node, stream);
            }
            Show(node);
        }
    }
    if (!heard) {
        Log::Error("The signal {}/{} reaches no view", stream.category, stream.name);
    }
    onSignal.Raise(stream);
}

bool Navigation::IsShown(const ViewId& view) const {
    const UiView* found = FindView(view);
    return found != nullptr && found->shown();
}

bool Navigation::IsTopmost(const ViewId& view) const {
    const NavigationNode* top = Topmost();
    return top != nullptr && top->view == view;
}

const NavigationNode& Navigation::Node(const ViewId& view) const {
    for (const NavigationNode& node : graph_) {
        if (node.view == view) {
            return node;
        }
    }
    throw std::logic_error(fmt::format("{}/{} is not in the graph", view.category, view.name));
}

// Prefers a view that is built already. Otherwise its host builds it now, so a call can create
// objects, although the method is const.
UiView& Navigation::ViewOf(const ViewId& view) const {
    if (UiView* found = FindView(view)) {
        return *found;
    }
    for (const auto& host : hosts_) {
        if (host && host->Id() == view) {
            return host->Build();
        }
    }
    throw std::logic_error(fmt::format("{}/{} is not in the scene", view.category, view.name));
}

UiView* Navigation::FindView(const ViewId& view) const {
    for (const auto& candidate : views_) {
        if (candidate && candidate->Id() == view) {
            return candidate;
        }
    }
    return nullptr;
}

void Navigation::Hide(const ViewId& view) const {
    if (UiView* found = FindView(view)) {
        found->Hide();
    }
}

void Navigation::MarkCoveredPopups() {
    std::vector<UiView*> shown;
    for (const NavigationNode& node : graph_) {
        UiView* view = node.kind == ViewKind::Popup ? FindView(node.view) : nullptr;
        if (view != nullptr && view->shown()) {
            shown.push_back(view);
        }
    }
    // Covered means lower than another shown popup: of three at 100, 102 and 103, only the last is
    // uncovered.
    for (UiView* view : shown) {
        view->set_covered(std::ranges::any_of(
            shown, [&](const UiView* other) { return other->z() > view->z(); }));
    }
    if (Stage* stage = Stage::TryInstance()) {
        stage->DimBackdrop(!shown.empty());
    }
}

// Starts from the current screen and climbs to the highest shown popup. Bars and overlays are
// never the answer, and before the first screen there is none at all.
const NavigationNode* Navigation::Topmost() const {
    const NavigationNode* top = screen_;
    for (const NavigationNode& node : graph_) {
        if (top != nullptr && node.kind == ViewKind::Popup && IsShown(node.view) &&
            ViewOf(node.view).z() > ViewOf(top->view).z()) {
            top = &node;
        }
    }
    return top;
}

void Navigation::Show(const NavigationNode& node) {
    // Found or built first, so that a view missing from the scene throws before anything is
    // hidden.
    UiView& view = ViewOf(node.view);
    switch (node.kind) {
        case ViewKind::Screen:
            // Compares the node with the old screen_, so it has to run before the assignment.
            ClearTheWayFor(node);
            screen_ = &node;
            break;
        // A popup that is shown again takes a new height too, and so moves to the top.
        case ViewKind::Popup: view.setZ(kFirstPopupZ + popupsOpened_++); break;
        case ViewKind::Overlay: view.setZ(kOverlayZ); break;
        case ViewKind::Bar: view.setZ(kBarZ); break;
    }
    for (const ViewId& bar : node.bars) {
        Show(Node(bar));
    }
    view.Show();
}

// Keeps the trail for back. Going from home to shop to item leaves home and shop on it; visiting
// shop again cuts the trail down to home, so back from shop leads home.
void Navigation::Retrace(const NavigationNode& screen, const StreamId& stream) {
    if (&screen == screen_) {
        return;
    }
    const bool afresh = screen.tabs.empty() ? !screen.visited : Lists(screen.tabs, stream);
    if (screen_ == nullptr || afresh) {
        trail_.clear();
        return;
    }
    // A page visited again takes up its earlier visit, so that back cannot go round in a circle.
    const auto earlier = std::ranges::find(trail_, &screen);
    if (earlier != trail_.end()) {
        trail_.erase(earlier, trail_.end());
    } else {
        trail_.push_back(screen_);
    }
}

void Navigation::ClearTheWayFor(const NavigationNode& screen) {
    // Showing the current screen again leaves its popups open, unless the node asks for them to
    // close.
    if (&screen == screen_ && !screen.alwaysClosesPopups) {
        return;
    }
    for (const NavigationNode& other : graph_) {
        if (&other != &screen && !Lists(screen.bars, other.view)) {
            Hide(other.view);
        }
    }
}

void Navigation::GoBack(bool askFirst) {
    const NavigationNode* top = Topmost();
    if (top == nullptr) {
        return;
    }
    UiView& view = ViewOf(top->view);
    // A view that handles the button decides alone what happens. It can send kBack in its turn
    // without being asked again.
    if (askFirst && view.handlesBack()) {
        Q_EMIT view.backRequested();
    } else if (top->kind == ViewKind::Popup) {
        view.Hide();
    } else if (!trail_.empty()) {
        const NavigationNode& previous = *trail_.back();
        trail_.pop_back();
        // Shown without Retrace, so that the screen being left does not join the trail.
        Show(previous);
    } else if (top->parent) {
        Show(Node(*top->parent));
    }
}

}  // namespace zidu
