/*
 * Turns a player's profile into JSON text and back. ToString writes it and FromJson reads it by
 * the same member names, which must change together. ParseZiduProfileData falls back on the
 * default profile, which ProfileService loads from its asset when it is made and which goes
 * through FromJson too.
 */
#include "shell/profile_data.h"

#include <nlohmann/json.hpp>

#include "platform/engine/log.h"
#include "shell/config/package_config.h"

namespace zidu {
namespace {

using Json = nlohmann::ordered_json;

Json TextJson(const ZiduProfileData::Text& text) { return text ? Json(*text) : Json(nullptr); }

// Throws for a member that is there and neither text nor null.
ZiduProfileData::Text ReadText(const Json& record, const char* name) {
    const auto found = record.find(name);
    if (found == record.end() || found->is_null()) {
        return std::nullopt;
    }
    return found->get<std::string>();
}

ZiduProfileData Read(const Json& record) {
    ZiduProfileData profile(ReadText(record, "DisplayName"), ReadText(record, "AvatarItemKey"));
    profile.id = ReadText(record, "id");
    profile.userName = ReadText(record, "UserName");
    profile.borderItemKey = ReadText(record, "borderItemKey");
    if (const auto found = record.find("MetaData"); found != record.end() && !found->is_null()) {
        // A value in the map that is not text throws, and FromJson then refuses the whole record.
        profile.metaData = found->get<std::map<std::string, std::string>>();
    }
    return profile;
}

}  // namespace

std::string ZiduProfileData::ToString() const {
    // The ordered JSON type keeps the members as listed here; the plain one would sort them by
    // name.
    return Json{{"id", TextJson(id)},
                {"DisplayName", TextJson(displayName)},
                {"UserName", TextJson(userName)},
                {"AvatarItemKey", TextJson(avatarItemKey)},
                {"borderItemKey", TextJson(borderItemKey)},
                {"MetaData", metaData}}
        .dump();
}

std::optional<ZiduProfileData> ZiduProfileData::FromJson(std::string_view text) {
    // Broken text gives a discarded value instead of an exception, and that is no object either,
    // so the one test below covers it along with text such as [].
    const Json record = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!record.is_object()) {
        return std::nullopt;
    }
    try {
        return Read(record);
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

ZiduProfileData ZiduProfileData::ParseZiduProfileData(std::string_view text) {
    if (!text.empty()) {
        if (auto profile = FromJson(text)) {
            return std::move(*profile);
        }
        Log::Warning("A player's profile is not a profile record; the default one stands in");
    }
    return ProfileService::instance().configs().defaultProfileData;
}

void from_json(const nlohmann::json& json, ProfileAsset& config) {
    // Goes back to text so that FromJson reads this record as it reads a player's. A missing
    // member throws in at(), and ConfigAssets reports that, like the throw below, as a broken
    // asset.
    const auto profile = ZiduProfileData::FromJson(json.at("defulatProfileData").dump());
    if (!profile) {
        throw std::invalid_argument("\"defulatProfileData\" is not a profile record");
    }
    config.defaultProfileData = *profile;
}

ProfileService::ProfileService() : configs_(ConfigAssets::Load<ProfileAsset>("ProfileConfig")) {}

}  // namespace zidu
