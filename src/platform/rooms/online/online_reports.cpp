/*
 * Applies the room server's reports to the session and raises the events the game hears. ApplyAny
 * picks the overload: some reports stand alone, while the others need a room and are dropped
 * without one. A redirect spans several reports: Redirect opens the other address, Welcome there
 * asks for the room by name, and Joined or Refused settles it. A report that names an unknown
 * actor throws wire::Violation from PlayerOf, and OnlineSession::Read then gives up the
 * connection.
 */
#include <algorithm>

#include "platform/rooms/online/identity_file.h"
#include "platform/rooms/online/online_session.h"

// A listener may leave the room, so each report changes the room first and hands out copies.
namespace zidu {
namespace {

RoomPlayer& PlayerOf(Room& room, int actor) {
    const auto found = std::ranges::find(room.players, actor, &RoomPlayer::actorNumber);
    if (found == room.players.end()) {
        throw wire::Violation("unknown actor");
    }
    return *found;
}

// Unlike PlayerOf, accepts an actor who is not listed, which PlayerEntered relies on for
// newcomers.
void RemovePlayer(Room& room, int actor) {
    std::erase_if(room.players, [=](const RoomPlayer& each) { return each.actorNumber == actor; });
}

}  // namespace

void OnlineSession::ApplyAny(const wire::Report& report) {
    std::visit(
        [this](const auto& held) {
            // Tests at compile time for an overload that takes the report alone. A report type
            // with neither form of Apply does not compile.
            if constexpr (requires { this->Apply(held); }) {
                this->Apply(held);
            } else if (room_) {  // else it was on its way when the room was left
                this->Apply(*room_, held);
            }
        },
        report);
}

void OnlineSession::Apply(const wire::Welcome& welcome) {
    state_ = State::Connected;
    player_.userId = welcome.userId;
    // Writes the file only when the stored secret differs, so a returning user normally costs no
    // write.
    if (HelloFor(transport_->Address(), welcome.userId).secret != welcome.secret) {
        LogFailure("Keeping the user id", [&] { KeepIdentity(transport_->Address(), welcome); });
    }
    // The game asked for a room, not for a connection: it hears of the room.
    if (following_) {
        // Any other redirected request, such as JoinRandom, goes on as a Join, since the redirect
        // already names the room.
        if (following_->request == NameOf(wire::Rejoin{})) {
            Ask(wire::Rejoin{following_->name});
        } else {
            Ask(wire::Join{following_->name});
        }
        return;
    }
    events_.onConnectedToMaster.Raise();
}

void OnlineSession::Apply(const wire::Redirect& redirect) {
    // The secret goes along, so never from wss down to ws, where it would travel in the clear.
    const bool secure = transport_->Address().starts_with("wss://");
    if (following_ ||
        !(redirect.url.starts_with("wss://") || (!secure && redirect.url.starts_with("ws://")))) {
        Log::Warning("The room server sent a room to {}, which is not followed", redirect.url);
        // Takes the usual path for refusals, so the game hears that its own request failed and
        // following_ is cleared.
        Apply(wire::Refused{redirect.request, "redirected"});
        return;
    }
    following_ = Following{redirect.request, redirect.name};
    // What was queued was meant for the server being left. Until the greeting, Ask drops new
    // requests too.
    unsent_ = {};
    state_ = State::Opening;
    // That process's clock is another.
    clock_ = {};
    // Silence is counted from here, so the new connection gets the full allowance.
    lastHeard_ = transport_->Now();
    transport_->OpenAt(redirect.url);
}

void OnlineSession::Apply(const wire::Pong& pong) {
    // lastHeard_ is when this message arrived, not when it is handled, so waiting for the frame
    // does not distort the sample.
    clock_.AddSample(Seconds(pong.sent), Seconds(pong.time), lastHeard_);
}

void OnlineSession::Apply(const wire::Joined& joined) {
    following_.reset();
    player_.actorNumber = joined.actor;
    room_ = Room{.name = joined.name,
                 .properties = joined.properties,
                 .players = joined.players,
                 .masterActorNumber = joined.master,
                 .maxPlayers = joined.maxPlayers,
                 .isOpen = joined.open};
    if (joined.created) {
        events_.onCreatedRoom.Raise();
    }
    events_.onJoinedRoom.Raise();
}

void OnlineSession::Apply(const wire::Left& /*left*/) {
    leaving_ = false;
    events_.onLeftRoom.Raise();
    // A listener to onLeftRoom may have disconnected, so the state is read only now.
    if (state_ == State::Connected) {
        events_.onConnectedToMaster.Raise();
    }
}

void OnlineSession::Apply(const wire::Refused& refused) {
    // A room that was found elsewhere answers the request that found it.
    std::string request = refused.request;
    // Translates the answer back: if a JoinRandom was redirected and the Join that followed is
    // refused, the game hears onJoinRandomFailed, not onJoinRoomFailed.
    if (following_ && (request == NameOf(wire::Join{}) || request == NameOf(wire::Rejoin{}) ||
                       request == following_->request)) {
        request = std::exchange(following_, std::nullopt)->request;
    }
    const auto answers = [&](const wire::Request& kind) { return NameOf(kind) == request; };
    if (answers(wire::JoinRandom{})) {
        events_.onJoinRandomFailed.Raise(refused.reason);
    } else if (answers(wire::Create{})) {
        events_.onCreateRoomFailed.Raise(refused.reason);
    } else if (answers(wire::Join{}) || answers(wire::Rejoin{})) {
        events_.onJoinRoomFailed.Raise(refused.reason);
    } else {
        Log::Warning("The room server refused {}: {}", refused.request, refused.reason);
    }
}

void OnlineSession::Apply(const wire::Error& error) {
    Lose(error.reason == wire::kSilentTooLong ? DisconnectCause::ServerTimeout
                                              : DisconnectCause::DisconnectByServerLogic,
         error.reason);
}

void OnlineSession::Apply(Room& room, const wire::PlayerEntered& entered) {
    // A returning player may still be listed as inactive; without this the list would hold the
    // actor twice.
    RemovePlayer(room, entered.player.actorNumber);
    room.players.push_back(entered.player);
    std::ranges::sort(room.players, {}, &RoomPlayer::actorNumber);
    events_.onPlayerEnteredRoom.Raise(entered.player);
}

void OnlineSession::Apply(Room& room, const wire::PlayerLeft& left) {
    RoomPlayer& listed = PlayerOf(room, left.actor);
    listed.isInactive = left.inactive;
    // Copied before the removal, which invalidates `listed`. An inactive player stays in the list,
    // until SlotExpired or a return replaces the entry.
    const RoomPlayer leaver = listed;
    if (!left.inactive) {
        RemovePlayer(room, left.actor);
    }
    events_.onPlayerLeftRoom.Raise(leaver);
}

void OnlineSession::Apply(Room& room, const wire::SlotExpired& expired) {
    RemovePlayer(room, expired.actor);
}

void OnlineSession::Apply(Room& room, const wire::MasterChanged& changed) {
    // Looked up first, so an unknown actor throws before the master changes.
    const RoomPlayer master = PlayerOf(room, changed.actor);
    room.masterActorNumber = changed.actor;
    events_.onMasterClientSwitched.Raise(master);
}

void OnlineSession::Apply(Room& room, const wire::RoomChanged& changed) {
    room.properties.Merge(changed.properties);
    events_.onRoomPropertiesChanged.Raise(changed.properties);
}

void OnlineSession::Apply(Room& room, const wire::PlayerChanged& changed) {
    RoomPlayer& listed = PlayerOf(room, changed.actor);
    listed.properties.Merge(changed.properties);
    events_.onPlayerPropertiesChanged.Raise(RoomPlayer(listed), changed.properties);
}

void OnlineSession::Apply(Room& room, const wire::RoomClosed& /*closed*/) { room.isOpen = false; }

// The room goes unused, but asking for it makes ApplyAny drop events that arrive after leaving.
void OnlineSession::Apply(Room& /*room*/, const wire::Raised& raised) {
    events_.onRoomEvent.Raise(raised.code, raised.text, raised.sender);
}

}  // namespace zidu
