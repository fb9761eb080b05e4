#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/engine/key.h"

namespace zidu {

class DataFolder;
class Preferences;

using PreferenceKey = Key<Preferences>;

// Small texts that stay on this device. The engine saves them after each frame that changed them,
// and after the pause and quit handlers.
class Preferences {
public:
    explicit Preferences(const DataFolder& folder);

    bool HasKey(PreferenceKey key) const { return values_.contains(key.text()); }
    std::string GetString(PreferenceKey key, std::string_view fallback = {}) const;
    void SetString(PreferenceKey key, std::string_view value);
    void DeleteKey(PreferenceKey key);
    void DeleteAll();

    void Save();

private:
    using Values = std::map<std::string, std::string, std::less<>>;

    const DataFolder& folder_;
    Values values_;
    bool changed_ = false;
};

}  // namespace zidu
