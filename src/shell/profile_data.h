#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/singleton.h"

namespace zidu {

// A player's public profile. It travels as the JSON text of the account's avatar URL, so that
// whoever reads another player's account has their profile too.
struct ZiduProfileData {
    using Text = std::optional<std::string>;  // none is written as JSON null

    ZiduProfileData() = default;
    ZiduProfileData(Text displayName, Text avatarItemKey,
                    std::map<std::string, std::string> metaData = {})
        : displayName(std::move(displayName)),
          avatarItemKey(std::move(avatarItemKey)),
          metaData(std::move(metaData)) {}

    Text id;
    Text displayName;
    Text userName;  // writers put the user id here
    Text avatarItemKey;
    Text borderItemKey;
    std::map<std::string, std::string> metaData;

    // One compact JSON object, members in the order above.
    std::string ToString() const;
    // None for a text that is not such an object. A missing member reads as no value.
    static std::optional<ZiduProfileData> FromJson(std::string_view text);
    // Another player writes this text, so one that is not a profile gives the default profile,
    // with a warning, as empty text does without one.
    static ZiduProfileData ParseZiduProfileData(std::string_view text);

    bool operator==(const ZiduProfileData&) const = default;
};

// The configuration asset "ProfileConfig".
struct ProfileAsset {
    ZiduProfileData defaultProfileData;
};

// Holds the profile that a player who never saved one shows.
class ProfileService : public Singleton<ProfileService> {
public:
    // Throws when "ProfileConfig" is missing or broken.
    ProfileService();

    const ProfileAsset& configs() const { return configs_; }

private:
    ProfileAsset configs_;
};

}  // namespace zidu
