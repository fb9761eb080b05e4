/*
 * Makes the pass's screen findable through a slot on the engine, and converts between the track's
 * scroll offset and a position from 0 to 1. The instance that fills the slot in OnCreate empties
 * it when destroyed; in between, Instance() returns it, and null otherwise.
 */
#include "progression/tile_pass/tile_pass_references.h"

#include <algorithm>

#include "platform/engine/singleton.h"
#include "progression/tile_pass/tile_pass_components.h"

namespace zidu {
namespace {

const size_t kSlot = NewInstanceSlot();

double ScrollRange(const QQuickItem& scrollArea) {
    // Content shorter than the area gives 0, not a negative range.
    return std::max(0.0, scrollArea.property("contentHeight").toDouble() - scrollArea.height());
}

}  // namespace

TilePassReferences::~TilePassReferences() {
    // An instance that found the slot taken must not empty it or clear the rows' flag for the
    // registered one.
    if (!registered_) {
        return;
    }
    engine().Instance(kSlot) = nullptr;
    // The rows go with the screen: the next one makes them anew, and tells so again.
    if (auto* contexts = Contexts::TryInstance(engine())) {
        contexts->core.Clear<TilePassRewardsInstantiated>();
    }
}

TilePassReferences* TilePassReferences::Instance(Engine& engine) {
    return static_cast<TilePassReferences*>(engine.Instance(kSlot));
}

void TilePassReferences::OnCreate() {
    if (tilePass() == nullptr) {
        set_tilePass(qobject_cast<UiView*>(parentItem()));
    }
    if (engine().Instance(kSlot) == nullptr) {
        engine().Instance(kSlot) = this;
        registered_ = true;
    }
}

bool TilePassReferences::IsTilePass(std::string_view viewName) const {
    return tilePass() != nullptr && tilePass()->name().toStdString() == viewName;
}

double VerticalNormalizedPosition(const QQuickItem& scrollArea) {
    const double range = ScrollRange(scrollArea);
    return range > 0 ? scrollArea.property("contentY").toDouble() / range : 1.0;
}

void SetVerticalNormalizedPosition(QQuickItem& scrollArea, double position) {
    // With content 3000 high in an area of 1000 the range is 2000, so position 0.25 sets contentY
    // to 500.
    scrollArea.setProperty("contentY", std::clamp(position, 0.0, 1.0) * ScrollRange(scrollArea));
}

}  // namespace zidu
