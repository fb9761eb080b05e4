#pragma once

#include <QPointer>
#include <string>
#include <vector>

#include "platform/engine/singleton.h"
#include "platform/ui/navigation_graph.h"

namespace zidu {

class UiView;
class ViewHost;

// Moves between the named views as the graph says, when signals are sent.
class Navigation : public Singleton<Navigation> {
public:
    explicit Navigation(NavigationGraph graph) : graph_(std::move(graph)) {}

    const NavigationGraph& graph() const { return graph_; }

    void Register(UiView& view);
    // A view that its host builds when it is first shown; until then it counts as hidden.
    void Register(ViewHost& host);
    // Its host lets go of it.
    void Forget(const UiView& view);
    // Shows the graph's first screen.
    void Begin();

    // A stream that no node names, but back, is a fault of its sender: it is logged as an error.
    void Send(const StreamId& stream);

    bool IsShown(const ViewId& view) const;
    // Whether it is the top popup, or the screen with no popup over it.
    bool IsTopmost(const ViewId& view) const;
    // Each shown popup learns whether another stands over it, and the wall around the frame
    // darkens while any is shown. Views call it as they come and go.
    void MarkCoveredPopups();

    Event<const StreamId&> onSignal;
    // Also raised when a view that is showing is shown again.
    Event<const ViewId&> onViewShown;
    Event<const ViewId&> onViewHidden;
    Event<const std::string&> onButtonClicked;

private:
    const NavigationNode& Node(const ViewId& view) const;
    UiView& ViewOf(const ViewId& view) const;
    // The view when it is built, or none.
    UiView* FindView(const ViewId& view) const;
    // Hides it when it is built.
    void Hide(const ViewId& view) const;
    const NavigationNode* Topmost() const;

    void Show(const NavigationNode& node);
    void Retrace(const NavigationNode& screen, const StreamId& stream);
    void ClearTheWayFor(const NavigationNode& screen);
    void GoBack(bool askFirst);

    NavigationGraph graph_;
    std::vector<QPointer<UiView>> views_;
    std::vector<QPointer<ViewHost>> hosts_;
    const NavigationNode* screen_ = nullptr;
    // While the player is on a visit, the screens that back returns to, the latest last.
    std::vector<const NavigationNode*> trail_;
    int popupsOpened_ = 0;
};

}  // namespace zidu
