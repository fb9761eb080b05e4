#include "backend/accounts/backend_accounts.h"

namespace zidu {
namespace {

// Runs a call of the backend that throws, and writes how it ended into `result`.
template <class Answer, class Call>
Task Outcome(BackendOutcome<Answer>& result, Call call) {
    try {
        co_await call([&result](const Answer& answer) { result.value = answer; });
    } catch (const BackendFailure& failure) {
        result.error = failure.error;
    } catch (const std::exception& error) {
        result.error = BackendError{error.what()};
    }
}

}  // namespace

Task BackendAccounts::AvatarUrl(std::string userId,
                                BackendOutcome<std::optional<std::string>>& result) {
    co_await Outcome(result, [&](auto answer) {
        return backend_.GetAvatarUrlAsync(std::move(userId), std::move(answer));
    });
}

Task BackendAccounts::AvatarUrls(
    std::vector<std::string> userIds,
    BackendOutcome<std::map<std::string, std::optional<std::string>>>& result) {
    co_await Outcome(result, [&](auto answer) {
        return backend_.GetAvatarUrlAsync(std::move(userIds), std::move(answer));
    });
}

}  // namespace zidu
