#include "platform/backend/board_record.h"

namespace zidu {
namespace {

std::vector<BoardRecordRef> ReadList(const nlohmann::json& list) {
    std::vector<BoardRecordRef> records;
    for (const nlohmann::json& record : list) {
        records.push_back(std::make_shared<const BoardRecord>(BoardRecord{
            .leaderboardId = record.at("leaderboard_id").get<std::string>(),
            .ownerId = record.at("owner_id").get<std::string>(),
            .score = record.at("score").get<std::string>(),
            .subscore = record.value("subscore", "0"),
            .rank = record.at("rank").get<std::string>(),
            .expiryTime = record.at("expiry_time").get<std::string>(),
        }));
    }
    return records;
}

}  // namespace

BoardRecordList ReadBoardRecords(const nlohmann::json& answer) {
    BoardRecordList list{ReadList(answer.at("records")),
                         ReadList(answer.value("owner_records", nlohmann::json::array())), "",
                         std::nullopt};
    const auto expiry = answer.find("expiry_time");
    if (expiry != answer.end() && expiry->is_string()) {
        list.expiryTime = expiry->get<std::string>();
    } else if (!list.records.empty()) {
        list.expiryTime = list.records.front()->expiryTime;
    }
    if (const auto now = answer.find("server_time_ms");
        now != answer.end() && now->is_number_integer()) {
        list.serverTimeMs = now->get<std::int64_t>();
    }
    return list;
}

}  // namespace zidu
