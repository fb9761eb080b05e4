#pragma once

#include <string>
#include <string_view>

#include "platform/engine/data_folder.h"

namespace zidu {

// The sign-in's only credential and the last session's token. They are kept apart from the
// preferences, in a file of the player's folder that only its owner can read.
class BackendCredentials {
public:
    static constexpr std::string_view kFileName = "backend.json";
    static constexpr std::string_view kDeviceId = "deviceId";       // without the game-id prefix
    static constexpr std::string_view kSession = "nakama.session";  // the token

    explicit BackendCredentials(const DataFolder& folder) : folder_(folder) {}

    // Empty when absent. A file that cannot be understood is set aside, with a warning.
    std::string GetString(std::string_view key) const;
    // Written at once. Throws std::system_error.
    void SetString(std::string_view key, std::string_view value) const;

private:
    const DataFolder& folder_;
};

}  // namespace zidu
