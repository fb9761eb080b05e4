/*
 * Writes a property table as the text of one JSON object and reads such text back.
 */
#include "rooms/saved_room.h"

#include <nlohmann/json.hpp>

namespace zidu {

using Json = nlohmann::ordered_json;

std::string SavedRoomText(const PropertyTable& properties) {
    Json json = Json::object();
    for (const auto& [key, value] : properties) {
        json[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

PropertyTable ParseSavedRoom(std::string_view text) {
    // Malformed text throws nothing here and gives a value that is no object.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return {};
    }
    PropertyTable properties;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            properties.Set(key, value.get<std::string>());
        } else if (value.is_number_integer()) {
            properties.Set(key, value.get<std::int32_t>());
        } else {
            // One value such as 1.5 or true drops all that was read before.
            return {};
        }
    }
    return properties;
}

}  // namespace zidu
