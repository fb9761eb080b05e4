/*
 * Builds seat records as JSON, writes them into the room's properties and brings them from there
 * to the screen. The seating functions write a seat's user id and a record that repeats it.
 * SetSpotValues later finds the record by that id, finds the slot that shows the same id, and puts
 * the slot on an entity. The slot's userId and spotId must be set before that, or nothing is
 * shown.
 */
#include "rooms/seats/room_player_property_extension.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "rooms/room_server_service.h"
#include "rooms/seats/fake_online_service.h"
#include "rooms/seats/seating.h"
#include "shell/components/catalog.h"
#include "shell/components/players.h"
#include "shell/components/profile.h"
#include "shell/components/seats.h"
#include "shell/nickname.h"
#include "shell/zidu_view_service.h"

namespace zidu::RoomPlayerPropertyExtension {
namespace {

using Json = nlohmann::ordered_json;
using Record = RoomPlayerPropertyData;

// Both ToJson and FromJson go through this table, so a member missing here is neither written nor
// read. After a change of a JSON name, records already in a room would read as "" there.
constexpr std::pair<const char*, std::string Record::*> kMembers[]{{"avatar", &Record::avatar},
                                                                   {"frame", &Record::frame},
                                                                   {"bakCard", &Record::bakCard},
                                                                   {"name", &Record::name},
                                                                   {"userid", &Record::userid}};

std::string ToJson(const Record& record) {
    Json json;
    for (const auto& [name, member] : kMembers) {
        json[name] = record.*member;
    }
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A member that is null or absent reads as "".
std::optional<Record> FromJson(const std::string& text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    Record record;
    for (const auto& [name, member] : kMembers) {
        if (const auto value = json.find(name); value != json.end() && !value->is_null()) {
            // One member of another type, such as a number, rejects the whole record.
            if (!value->is_string()) {
                return std::nullopt;
            }
            record.*member = value->get<std::string>();
        }
    }
    return record;
}

// Nobody at the table has its name, unless the database has no other; nor, while it has others,
// its face.
BotData PickBot() {
    const std::vector<BotData>& all = FakeOnlineService::instance().database.bots;
    const PropertyTable& room = RoomServerService::instance().LatestRoomProperties();
    std::vector<BotData> newNames = all;
    std::vector<std::string> faces;
    for (const int seat : kSeatFillOrder) {
        const std::string* text = room.FindText(SeatRecordKey(seat).text());
        if (const auto record = text != nullptr ? FromJson(*text) : std::nullopt) {
            std::erase_if(newNames,
                          [&](const BotData& bot) { return bot.botName == record->name; });
            faces.push_back(record->avatar);
        }
    }
    std::vector<BotData> newFaces = newNames;
    std::erase_if(newFaces, [&](const BotData& bot) {
        return std::ranges::find(faces, bot.avatarKey) != faces.end();
    });
    Random& random = Engine::Current().random;
    // Say A and B share a face and C has another: with A seated, the names leave B and C, and the
    // faces leave only C. Without C in the database no face is left, and B is picked. The last
    // resort is not empty, since the service throws on an empty database.
    return random.Pick(!newFaces.empty() ? newFaces : !newNames.empty() ? newNames : all);
}

void WriteSeat(int seat, const std::string& userId, std::string record) {
    RoomServerService::instance().SetRoomProperties(SeatKey(seat), userId);
    RoomServerService::instance().SetRoomProperties(SeatRecordKey(seat), std::move(record));
}

}  // namespace

Record LocalRecord(std::string_view userId) {
    CoreContext& core = Contexts::SharedInstance().core;
    // These stay for each kind of item that is not equipped, and the name while there is no
    // NickName.
    Record record{"avatar_1", "frame_1", "backCard_1", std::string(kDefaultSeatName),
                  std::string(userId)};
    for (const CoreEntity equipped : core.With<GameEquippedItem, GameCatalogItem>()) {
        const auto& item = equipped.Get<GameCatalogItem>();
        if (item.HasTag("Avatar")) {
            record.avatar = item.key;
        } else if (item.HasTag("Frame")) {
            record.frame = item.key;
        } else if (item.HasTag("BackCard")) {
            record.bakCard = item.key;
        }
    }
    if (const NickName* nickname = core.Find<NickName>()) {
        record.name = nickname->value;
    }
    return record;
}

std::string GetPlayerPropertiesInRoomProperty(std::string_view userId) {
    return ToJson(LocalRecord(userId));
}

std::string GetNewBotPlayerPropertiesInRoomProperty(std::string_view userId) {
    const BotData bot = PickBot();
    return ToJson({bot.avatarKey, bot.frameKey, bot.backCardKey, bot.botName, std::string(userId)});
}

void SeatLocalPerson(int seat, const std::string& userId) {
    WriteSeat(seat, userId, GetPlayerPropertiesInRoomProperty(userId));
}

void SeatBot(int seat) {
    WriteSeat(seat, BotIdOf(seat), GetNewBotPlayerPropertiesInRoomProperty(BotIdOf(seat)));
}

// Goes by the userid within the record, not by the seat key. The search runs on after a match, so
// if seats 1 and 2 both carry the id, seat 2 wins, being later in the fill order.
std::optional<Record> FindSeatRecord(std::string_view userId) {
    const Room* room = RoomClient::instance().CurrentRoom();
    if (room == nullptr) {
        return std::nullopt;
    }
    std::optional<Record> found;
    for (const int seat : kSeatFillOrder) {
        if (const std::string* text = room->Find(SeatRecordKey(seat))) {
            if (auto record = FromJson(*text); !record) {
                Log::Warning("The record of seat {} is broken", seat);
            } else if (record->userid == userId) {
                found = std::move(record);
            }
        }
    }
    return found;
}

Seat* FindSeat(std::string_view userId) {
    for (Seat* seat : ZiduViewService::instance().Table().spots) {
        if (seat != nullptr && seat->userId == userId) {
            return seat;
        }
    }
    return nullptr;
}

void ShowProfile(Seat& seat, const Record& record) {
    seat.SetName(record.name);
    seat.SetAvatar(record.avatar);
    seat.SetFrame(record.frame);
    seat.SetBackCard(record.bakCard);
}

void SetSpotValues(std::string_view requestedUserId) {
    const auto record = FindSeatRecord(requestedUserId);
    // Asked for only when there is a record, because GetSpotEntity may create an entity. An entity
    // also means that a slot shows the user, so the seat below is not null.
    if (const GameEntity entity = record ? GetSpotEntity(requestedUserId) : GameEntity{}) {
        Seat* seat = FindSeat(requestedUserId);
        // The entity may have been a bot's player until now, so its bot mark goes.
        entity.Replace<Spot>(seat).Clear<BotPlayer>();
        ShowProfile(*seat, *record);
    }
}

GameEntity GetSpotEntity(std::string_view userid) {
    const Seat* seat = FindSeat(userid);
    if (seat == nullptr) {
        return {};
    }
    GameContext& game = Contexts::SharedInstance().game;
    // The slot's spotId is matched with the player's id. While "bot3" plays seat 3, a person shown
    // there gets that player's entity; if a person plays it, the answer is none.
    if (const GameEntity player = game.EntityWith<&Player::id>(seat->spotId)) {
        // A latecomer may have taken the seat from the bot that stood in for a leaver.
        return IsBotId(player.Get<Player>().userId) && !IsBotId(userid) ? player : GameEntity{};
    }
    // An entity that has this slot already is used again, so repeated calls do not create a second
    // one.
    for (const GameEntity bound : game.With<Spot>()) {
        if (bound.Get<Spot>().value == seat) {
            return bound;
        }
    }
    return game.Create();
}

}  // namespace zidu::RoomPlayerPropertyExtension
