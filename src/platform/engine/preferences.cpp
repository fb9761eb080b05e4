/*
 * Holds a map of texts that the constructor fills from a JSON file and Save writes back. Edits
 * only mark the map as changed, so many edits cost one write.
 */
#include "platform/engine/preferences.h"

#include <nlohmann/json.hpp>

#include "platform/engine/data_folder.h"
#include "platform/engine/log.h"

namespace zidu {
namespace {

constexpr std::string_view kFileName = "preferences.json";

}  // namespace

Preferences::Preferences(const DataFolder& folder) : folder_(folder) {
    const auto text = folder_.Read(kFileName);
    if (!text) {
        return;
    }
    try {
        // A value that is not a string throws as well, and values_ then stays empty.
        values_ = nlohmann::json::parse(*text).get<Values>();
    } catch (const nlohmann::json::exception&) {
        Log::Warning("The preferences are unreadable and were set aside as {}",
                     SetAside(folder_.Path(kFileName)).string());
    }
}

std::string Preferences::GetString(PreferenceKey key, std::string_view fallback) const {
    const auto found = values_.find(key.text());
    return found == values_.end() ? std::string(fallback) : found->second;
}

void Preferences::SetString(PreferenceKey key, std::string_view value) {
    // try_emplace leaves an existing entry alone, so the next line still compares with the old
    // value: writing "a" over "a" is no change.
    const auto [entry, added] = values_.try_emplace(key.str());
    changed_ |= added || entry->second != value;
    entry->second = value;
}

void Preferences::DeleteKey(PreferenceKey key) { changed_ |= values_.erase(key.str()) > 0; }

void Preferences::DeleteAll() {
    values_.clear();
    changed_ = true;
}

void Preferences::Save() {
    if (!std::exchange(changed_, false)) {
        return;
    }
    LogFailure("Saving the preferences", [this] {
        const nlohmann::json json = values_;
        // With `replace`, bytes that are not valid UTF-8 become U+FFFD, where the default handler
        // would throw.
        folder_.Replace(kFileName,
                        json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
    });
}

}  // namespace zidu
