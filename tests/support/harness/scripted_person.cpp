/*
 * Drives one client the way a person would, one look at the screen at a time. PlayUntil calls Act
 * between frames of the simulation, and Act either plays at the table or lets UseMenus find the
 * way, with mouse and keyboard input. The target is mapId_, which Choose sets and UseMenus clears
 * once the main menu shows after a match, and that ends the errand. hasHadMatch_ separates the way
 * in from the way back.
 */
#include "support/harness/scripted_person.h"

#include "match/flow/match_state.h"
#include "match/maps/maps.h"
#include "platform/ui/navigation.h"
#include "shell/components/cards.h"
#include "shell/components/connection.h"
#include "shell/components/match.h"
#include "support/harness/client.h"
#include "support/harness/simulation.h"
#include "support/harness/table_hands.h"

namespace zidu {

// Seeded by a draw from the simulation's generator, so the order in which people are created is
// part of what makes a run repeatable.
ScriptedPerson::ScriptedPerson(Simulation& simulation, Client& client)
    : simulation_(simulation), client_(client), random_(simulation.random.Bits()) {}

void ScriptedPerson::Choose(int mapId) {
    mapId_ = mapId;
    hasHadMatch_ = leaving_ = false;
}

void ScriptedPerson::Act() {
    if (!client_.IsRunning() || client_.engine().IsPaused() || IsDone()) {
        return;
    }
    Contexts& worlds = client_.contexts();
    // Noted before the pause and loading checks, so that a search or match that comes and goes
    // while the person is busy still counts.
    hasHadMatch_ |= worlds.game.Has<Start>() || worlds.game.Has<RequestConnectToRoomServer>();
    if (simulation_.Elapsed() < busyUntil_ || client_.IsLoading()) {
        return;
    }
    // The pause starts before anything is tried, so a look that finds nothing to tap costs 18 to
    // 54 frames as well.
    busyUntil_ = simulation_.Elapsed() + Seconds(random_.Real(0.3, 0.9));

    const Engine::Scope scope(client_.engine());
    // The chain stops at the first button that can be tapped. With none of them on screen, the
    // person carries on below as usual.
    if (leaving_ && (Tap("LeaveGame.leave") || Tap("Resume.giveUp") || DismissPopup() ||
                     Tap("MatchFound.cancel") || Tap("Table.leave"))) {
        return;
    }
    if (!worlds.game.Has<Start>() || worlds.core.Has<EndMatch>()) {
        UseMenus();
    } else if (DismissPopup() || !attentive) {
        // Popups are closed even by an inattentive person; what they skip is the trump and the
        // cards.
        return;
    } else if (CanPickTrump(client_)) {
        PickTrump(client_, static_cast<ZiduType>(random_.Range(0, 4)));
    } else if (const auto legal = CardsReadyToPlay(client_); !legal.empty()) {
        // Measured once, so that both taps of the double tap land on the same point.
        const QPointF grip = GripOf(client_, random_.Pick(legal));
        client_.TapAt(grip);
        client_.TapAt(grip);
    }
}

void ScriptedPerson::UseMenus() {
    // A season of the tile pass that starts at launch opens over the menu.
    if (Tap("Resume.rejoin") || DismissPopup() || Tap("Result.menu") || Tap("TilePass.back") ||
        IsMatchUnderWay() || client_.contexts().game.Has<PlayerCanReconnectLastGame>()) {
        return;
    }
    // On the way back. Clearing mapId_ makes IsDone true, and Act then does nothing until the next
    // Choose.
    if (hasHadMatch_) {
        if (client_.Shows("MainMenu")) {
            mapId_.reset();
        }
        Tap("OnlineMaps.back");
        return;
    }
    const auto* mood = GetEntityWithMap(*mapId_).Find<MapModeType>();
    const QString card = QStringLiteral("Map.%1").arg(*mapId_);
    if (mood == nullptr) {
        return;
    }
    if (mood->value == MapGameModeType::Online) {
        // Deepest screen first: whichever of the three is there gets the tap, so repeated calls
        // walk from the menu to the map and on to the match.
        Tap("SelectBooster.play") || Tap(card) || Tap("MainMenu.playOnline");
    } else if (!client_.Shows("OfflineMaps")) {
        Tap("MainMenu.playOffline");
    } else {
        // Takes two turns: the first selects the card, and a later one sees the selection and
        // presses play.
        Tap(client_.contexts().core.Get<SelectedMap>().value == *mapId_ ? "OfflineMaps.play"
                                                                        : card);
    }
}

// True means that a click was sent, not that it had an effect. A missing or disabled item gives
// false, which lets callers chain alternatives with ||.
bool ScriptedPerson::Tap(const QString& name) {
    const QQuickItem* item = client_.Find(name);
    if (item == nullptr || !item->isEnabled()) {
        return false;
    }
    client_.TapAt(client_.CentreOf(*item));
    return true;
}

// Gifts, level-ups and notices.
bool ScriptedPerson::DismissPopup() {
    const Navigation& navigation = Navigation::instance();
    const bool covered = std::ranges::any_of(navigation.graph(), [&](const NavigationNode& node) {
        return node.kind == ViewKind::Popup && navigation.IsShown(node.view);
    });
    if (covered) {
        client_.window().SendKey(Qt::Key_Escape, {});
    }
    return covered;
}

void ScriptedPerson::StartMatch(int mapId) {
    Choose(mapId);
    PlayUntil([this] { return client_.contexts().game.Count<CardId>() > 0; }, 1min);
    // PlayUntil does not call Act once its condition holds, so the match is noted here too.
    hasHadMatch_ = true;
}

void ScriptedPerson::PlayUntil(const std::function<bool()>& condition, Seconds limit) {
    // Act runs after a failed check, and the comma yields false so that RunUntil goes on to the
    // next frame.
    const auto actUntil = [&] { return condition() || (Act(), false); };
    if (!simulation_.RunUntil(actUntil, limit)) {
        throw std::runtime_error("The scripted person waited in vain");
    }
}

void ScriptedPerson::FinishMatch() {
    PlayUntil([this] { return IsDone(); });
}

std::vector<int> MapIds(Client& client, bool online) {
    std::vector<int> ids;
    for (const CoreEntity map : client.contexts().core.With<Map>()) {
        if ((map.Get<MapModeType>().value == MapGameModeType::Online) == online) {
            ids.push_back(map.Get<Map>().value);
        }
    }
    return ids;
}

}  // namespace zidu
