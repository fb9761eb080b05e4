/*
 * Stores string values in one JSON object, which is read anew from the file on every get and set,
 * so no values are held in memory.
 */
#include "backend/backend_credentials.h"

#include <nlohmann/json.hpp>

#include "platform/engine/log.h"

namespace zidu {
namespace {

nlohmann::json ReadAll(const DataFolder& folder) {
    const auto text = folder.Read(BackendCredentials::kFileName);
    if (!text) {
        return nlohmann::json::object();
    }
    // With exceptions off, malformed text gives a discarded value, which is not an object either,
    // so one check covers both cases.
    auto values = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!values.is_object()) {
        SetAside(folder.Path(BackendCredentials::kFileName));
        Log::Warning("The backend's sign-in file was unreadable and is set aside");
        return nlohmann::json::object();
    }
    return values;
}

}  // namespace

std::string BackendCredentials::GetString(std::string_view key) const {
    const nlohmann::json values = ReadAll(folder_);
    const auto found = values.find(key);
    return found != values.end() && found->is_string() ? found->get<std::string>() : "";
}

void BackendCredentials::SetString(std::string_view key, std::string_view value) const {
    // The whole object is read first so that writing one key keeps the others.
    nlohmann::json values = ReadAll(folder_);
    values[std::string(key)] = value;
    folder_.Replace(kFileName, values.dump());
}

}  // namespace zidu
