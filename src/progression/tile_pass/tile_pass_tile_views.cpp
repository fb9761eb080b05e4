/*
 * Draws a row's free and paid tiles from the state of their tile entities, and turns taps into
 * claim entities for other systems to handle. OnCreate subscribes to events of the whole core
 * world, while Init binds the row to one tile and replays the state that tile already carries. A
 * plane raised on a tile starts a one-second flight, and its end calls LandTilePassPlane, which
 * gives the reward and clears the step under way. The track therefore moves on only when the free
 * view's tween completes. The paid view holds its changes back until the rows exist.
 */
#include "progression/tile_pass/tile_pass_tile_views.h"

#include <QQuickWindow>

#include "progression/tile_pass/tile_pass_components.h"
#include "progression/tile_pass/tile_pass_landing.h"
#include "progression/tile_pass/tile_pass_references.h"
#include "progression/tile_pass/tile_pass_service.h"
#include "progression/tile_pass/tile_pass_track_items.h"
#include "shell/catalog_keys.h"
#include "shell/components/ui.h"
#include "shell/services/reward_view.h"
#include "shell/zidu_app.h"

namespace zidu {
namespace {

// The slider's fill, which is the plane's flight onto a tile.
constexpr Seconds kFlight = 1s;
constexpr Seconds kPlacePlane = 0.01s;

void Show(QQuickItem* item, bool shown) {
    if (item != nullptr) {
        item->setVisible(shown);
    }
}

void Play(FeedbackPlayer* feel) {
    if (feel != nullptr) {
        feel->PlayAndWait();
    }
}

// A missing component reads as 0, which ShowLook takes as the time before the first landing.
int NextRewardIndex(CoreContext& core) {
    const auto* next = core.Find<TilePassNextRewardIndex>();
    return next != nullptr ? next->value : 0;
}

QQuickItem* Plane(Engine& engine) {
    TilePassReferences* references = TilePassReferencesOf(engine);
    return references != nullptr ? references->plane() : nullptr;
}

// The reward floats from the row itself when the scene names no position. A request without a
// value is dropped.
void ShowFloating(const QQuickItem* from, QQuickItem& fallback,
                  const ShowTilePassFloatingReward& shown) {
    if (shown.value != nullptr) {
        Service<IRewardView>().ShowFloatingReward(
            *shown.value, kRewardIconProperty,
            from != nullptr ? *const_cast<QQuickItem*>(from) : fallback);
    }
}

// The paid claim shows once the rows exist, a frame after them.
Task AfterRows(QPointer<TilePassVIPRewardIndexView> view, std::function<void()> then) {
    // The wait also ends when the view is destroyed, so the task does not outlive it for good. The
    // view is tested again after the extra frame, since `then` captures a raw `this`.
    co_await Until([view] {
        return !view || Contexts::SharedInstance().core.Has<TilePassRewardsInstantiated>();
    });
    co_await NextFrame();
    if (view) {
        then();
    }
}

}  // namespace

void TilePassRewardIndexView::OnCreate() {
    set_tiles(TilePassService::instance(engine()).TrackLength());
    core().OnAny<TilePassRewardsInstantiated>(*this, [this] { ShowLook(); });
    // Heard for a plane on whichever tile: a row shrinks when its own tile does not hold the
    // plane, or when it is not bound yet.
    core().OnAny<TilePassPlane>(*this, [this] {
        if (!tile_ || !tile_.Has<TilePassPlane>()) {
            Play(shrinkAnimation());
        }
    });
    // Rows made earlier raise no further event for this view, so the look is drawn at once.
    if (core().Has<TilePassRewardsInstantiated>()) {
        ShowLook();
    }
}

void TilePassRewardIndexView::Init(CoreEntity tile) {
    tile_ = tile;
    Show(freeCheck(), false);
    Show(freeClaimButton(), false);
    tile.On<TilePassPlane>(*this, [this] { PlaneArrives(); });
    tile.On<TilePassGiveReward>(*this, [this] { Given(); });
    tile.On<TilePassClaimed>(*this, [this] { Claimed(); });
    tile.On<ShowTilePassFloatingReward>(*this, [this](const ShowTilePassFloatingReward& shown) {
        ShowFloating(floatingRewardPos(), *this, shown);
    });
    // State raised before the binding is replayed by hand. A tile with both a given and a claimed
    // reward shows only its check, because Given tests for the claim. A plane already here gets
    // its flight too, and with it the landing that ends the step.
    if (tile.Has<TilePassGiveReward>()) {
        Given();
    }
    if (tile.Has<TilePassClaimed>()) {
        Claimed();
    }
    if (tile.Has<TilePassPlane>()) {
        PlaneArrives();
    }
}

// Tile x − 1 is the one the plane stands on; before the first landing that is tile 0.
void TilePassRewardIndexView::ShowLook() {
    // With x = 3, tiles 0 to 2 look passed, tile 2 also has the line and the plane, and tile 3
    // onwards is ahead. With x = 0, tile 0 would count as ahead (0 > -1), so `first` makes it the
    // plane's tile.
    const int i = index();
    const int x = NextRewardIndex(core());
    const bool first = i == 0 && x == 0;
    const bool ahead = i > x - 1 && !first;
    if (slider() != nullptr) {
        slider()->setProperty("value", ahead ? 0.0 : 1.0);
    }
    Show(blue(), ahead);
    Show(purple(), !ahead);
    Show(shadow(), ahead);
    const bool here = i == x - 1 || first;
    Show(yellowLine(), here);
    if (here) {
        PlacePlane();
    }
}

void TilePassRewardIndexView::Given() {
    // Tile 0's free reward is taken with all the others only.
    if (index() >= 1 && !IsTileClaimed(tile_)) {
        Show(freeClaimButton(), true);
    }
}

void TilePassRewardIndexView::Claimed() {
    Show(freeCheck(), true);
    Play(deactivateFreeClaim());
}

void TilePassRewardIndexView::PlaneArrives() {
    PlacePlane();
    if (!IsTileClaimed(tile_)) {
        Play(activateRewardAnimation());
    }
    // The track follows the plane up, from 1 at its start to 0 at its end.
    if (const QPointer<QQuickItem> scroll = TilePassScrollArea(engine()); scroll && index() > 0) {
        // On a track of 20 tiles, tile 5 scrolls to 1 - 5/20 = 0.75. The cast keeps the division
        // from truncating to 0.
        const double to =
            1.0 - static_cast<double>(index()) / TilePassService::instance(engine()).TrackLength();
        Animate(VerticalNormalizedPosition(*scroll), to, kFlight, [scroll](double position) {
            if (scroll) {
                SetVerticalNormalizedPosition(*scroll, position);
            }
        }).SetEase(Ease::Linear);
    }
    // The tween runs even without a slider or with a full one, because its completion is what
    // lands the plane.
    const QPointer<QQuickItem> fill = slider();
    const double from = fill != nullptr ? fill->property("value").toDouble() : 0.0;
    Animate(from, 1.0, kFlight,
            [fill](double value) {
                if (fill) {
                    fill->setProperty("value", value);
                }
            })
        .SetEase(Ease::Linear)
        .OnComplete([this] { Guard([this] { Land(); }); });
}

void TilePassRewardIndexView::Land() {
    // The tile entity may be gone by the time the flight ends.
    if (!tile_) {
        return;
    }
    LandTilePassPlane(tile_);
    // The tile before the one the badge counts towards.
    const auto* aim = core().Find<TilePassNotificationNextRewardIndex>();
    // With the badge counting towards tile 5, the landing on tile 4 plays the expansion.
    if (aim != nullptr && aim->value == index() + 1) {
        Play(expandAnimation());
    }
}

// The plane keeps its place on screen as it changes tiles, and moves onto this one at once.
void TilePassRewardIndexView::PlacePlane() {
    QQuickItem* const anchor = handle();
    const QPointer<QQuickItem> flying = Plane(engine());
    if (anchor == nullptr || flying == nullptr) {
        return;
    }
    // Mapped before the parent changes, as the position is relative to the parent: the same
    // numbers under the new anchor would be another place on screen.
    const QPointF from = flying->parentItem() != nullptr
                             ? flying->parentItem()->mapToItem(anchor, flying->position())
                             : flying->position();
    flying->setParentItem(anchor);
    flying->setPosition(from);
    // Centres the plane on the anchor: a plane 60 wide on a handle 100 wide ends at x = 20.
    const QPointF to((anchor->width() - flying->width()) / 2,
                     (anchor->height() - flying->height()) / 2);
    // ShowLook and PlaneArrives can both place the plane, and two running tweens would write its
    // position in turn.
    placing_.Stop();
    placing_ = Animate(0.0, 1.0, kPlacePlane, [flying, from, to](double progress) {
        if (flying) {
            flying->setPosition(from + (to - from) * progress);
        }
    });
}

void TilePassRewardIndexView::Claim() {
    Guard([this] {
        // A tap on a tile already claimed only hides the leftover button and creates no second
        // claim.
        if (IsTileClaimed(tile_)) {
            Show(freeClaimButton(), false);
            return;
        }
        core().Create<TilePassClickClaimIndex>(index());
    });
}

void TilePassVIPRewardIndexView::OnCreate() {
    core().OnAny<TilePassVIPActive>(*this, [this] { VipOwned(); });
}

void TilePassVIPRewardIndexView::Init(CoreEntity tile) {
    tile_ = tile;
    Show(vipCheck(), false);
    Show(vipClaimButton(), false);
    Show(vipLock(), true);
    // VipOwned raises its reward a frame later at the earliest, when the subscriptions below are
    // in place to hear it.
    if (core().Has<TilePassVIPActive>()) {
        VipOwned();
    }
    tile.On<TilePassClaimed>(*this, [this] { Claimed(); });
    tile.On<TilePassGiveReward>(*this, [this] { Given(); });
    tile.On<ShowTilePassFloatingReward>(*this, [this](const ShowTilePassFloatingReward& shown) {
        ShowFloating(floatingRewardPos(), *this, shown);
    });
    if (tile.Has<TilePassClaimed>()) {
        Claimed();
    }
    if (tile.Has<TilePassGiveReward>()) {
        Given();
    }
}

// The paid lane catches up with the tiles reached before the pass was bought.
void TilePassVIPRewardIndexView::VipOwned() {
    Show(vipLock(), false);
    Run(AfterRows(this, [this] {
        // The tile is read after the wait, so it is the one bound by then. With a next index of 4,
        // tiles 0 to 3 are caught up, save those already given or claimed. The raise leads to
        // Given, which shows the claim.
        const CoreEntity tile = tile_;
        if (tile && index() < NextRewardIndex(core()) && !tile.Has<TilePassClaimed>() &&
            !tile.Has<TilePassGiveReward>()) {
            tile.Raise<TilePassGiveReward>();
        }
    }));
}

void TilePassVIPRewardIndexView::Given() {
    if (!core().Has<TilePassVIPActive>() || IsTileClaimed(tile_)) {
        return;
    }
    Run(AfterRows(this, [this] {
        // Tested again because the claim may have come during the wait.
        if (!IsTileClaimed(tile_)) {
            Play(activateVIPClaim());
        }
    }));
}

void TilePassVIPRewardIndexView::Claimed() {
    Show(vipCheck(), true);
    Play(deactivateVIPClaim());
}

void TilePassVIPRewardIndexView::Claim() {
    Guard([this] {
        if (IsTileClaimed(tile_)) {
            Show(vipClaimButton(), false);
            return;
        }
        // The added component marks the claim as the paid lane's, since both lanes use the same
        // index.
        core().Create<TilePassClickClaimIndex>(index()).Raise<TilePassRewardVIP>();
    });
}

}  // namespace zidu
