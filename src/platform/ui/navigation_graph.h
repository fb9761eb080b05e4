#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zidu {

// The name of a view or of a signal stream.
template <class Of>
struct CategoryAndName {
    std::string category;
    std::string name;
    bool operator==(const CategoryAndName&) const = default;
};
using ViewId = CategoryAndName<struct OfView>;
using StreamId = CategoryAndName<struct OfStream>;

// The category of the streams on which the game asks for views, as its buttons and rules do.
inline const std::string kSignalCategory = "signals";
// Closes the top popup, or leaves the screen for the one it was visited from, or for its parent.
inline const StreamId kBack{kSignalCategory, "Back"};
// The device's back button: the same, unless the view on top handles it itself.
inline const StreamId kBackButton{"Input", "BackButton"};

enum class ViewKind {
    Screen,   // one at a time; going to another closes every popup and overlay
    Popup,    // stacked above the screen
    Overlay,  // above the screen and below the popups; going back passes it by
    Bar,      // shown with the screens that list it
};

struct NavigationNode {
    ViewId view;
    ViewKind kind = ViewKind::Screen;
    std::vector<StreamId> shownBy;
    std::vector<StreamId> hiddenBy;

    std::vector<ViewId> bars;
    std::optional<ViewId> parent;
    // Those of `shownBy` that a tab sends. A screen that has tabs is a fresh start when a tab
    // shows it, and back leads to its parent; shown by another of its streams over another
    // screen, it is a visit, and back returns to that screen.
    std::vector<StreamId> tabs;
    // A screen without tabs is a fresh start whenever it shows, unless it is only ever a visit.
    bool visited = false;
    // Closes popups even when this screen is showing already.
    bool alwaysClosesPopups = false;

    // False keeps the game's logic from learning that the view was shown or hidden.
    bool recorded = true;
};

// The first node is the screen to begin with.
using NavigationGraph = std::vector<NavigationNode>;

}  // namespace zidu
