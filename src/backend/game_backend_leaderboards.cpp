#include <QUrl>

#include "backend/game_backend.h"

namespace zidu {
namespace {

constexpr std::string_view kBoardsPath = "/v1/leaderboard/";

std::string Escaped(std::string_view text) {
    return QUrl::toPercentEncoding(QString::fromUtf8(text.data(), static_cast<int>(text.size())))
        .toStdString();
}

std::string OwnerQuery(const std::vector<std::string>& ownerIds) {
    std::string query;
    for (const std::string& id : ownerIds) {
        query += (query.empty() ? "&owner_ids=" : ",") + Escaped(id);
    }
    return query;
}

}  // namespace

Task GameBackend::ListBoard(std::string path, OnBoardRecords onSuccess, OnBoardError onError) {
    try {
        nlohmann::json answer;
        co_await Await([&](BackendDone done) { RequireClient().Send("GET", path, nullptr, done); },
                       answer);
        const BoardRecordList list = ReadBoardRecords(answer);
        if (isDebug) {
            for (const BoardRecordRef& record : list.records) {
                Log::Info("{}:{}", record->ownerId, record->score);
            }
        }
        if (onSuccess) {
            onSuccess(list);
        }
    } catch (const BackendFailure& failure) {
        if (onError) {
            onError(failure.error);
        }
    } catch (const std::exception& error) {
        if (onError) {
            onError(BackendError{error.what()});
        }
    }
}

Task GameBackend::ListLeaderboardRecordsAroundOwnerAsync(std::string leaderboardName, int limit,
                                                         OnBoardRecords onSuccess,
                                                         OnBoardError onError) {
    return ListBoard(fmt::format("{}{}/owner/{}?limit={}", kBoardsPath,
                                 Escaped(PrefixGameId(leaderboardName)), Escaped(UserId()), limit),
                     std::move(onSuccess), std::move(onError));
}

Task GameBackend::ListLeaderboardRecordsAsync(std::string leaderboardName,
                                              std::vector<std::string> ownerId, int limit,
                                              OnBoardRecords onSuccess, OnBoardError onError) {
    return ListBoard(
        fmt::format("{}{}?limit={}{}", kBoardsPath, Escaped(PrefixGameId(leaderboardName)), limit,
                    OwnerQuery(ownerId)),
        std::move(onSuccess), std::move(onError));
}

Task GameBackend::ListLeaderboardRecordsAsync(std::string leaderboardName,
                                              std::int64_t leaderboardExpiry,
                                              std::vector<std::string> ownerId, int limit,
                                              OnBoardRecords onSuccess, OnBoardError onError) {
    return ListBoard(fmt::format("{}{}?limit={}&expiry={}{}", kBoardsPath,
                                 Escaped(PrefixGameId(leaderboardName)), limit, leaderboardExpiry,
                                 OwnerQuery(ownerId)),
                     std::move(onSuccess), std::move(onError));
}

}  // namespace zidu
