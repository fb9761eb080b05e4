/*
 * Turns the text of single title data keys into typed values, giving an empty optional instead of
 * an exception when a text does not fit. The structured parsers first get a JSON object from
 * `ParseObject`, then fill a local value through the `Read` overload that matches each field's
 * type. The calls are chained with `&&`, so the first mismatch stops the reading, and the
 * half-filled value is dropped. Members that no parser asks for are ignored, except in the fee
 * map, where each member is an entry.
 */
#include "backend/title_data/title_data_values.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "shell/stored_text.h"

namespace zidu {
namespace {

using nlohmann::json;

std::optional<json> ParseObject(std::string_view text) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which fails
    // the object test just as an array or a number does.
    json value = json::parse(text, nullptr, false);
    if (!value.is_object()) {
        return std::nullopt;
    }
    return value;
}

// Each reads the member if it is there; false when it is there with another type.
bool Read(const json& object, const char* name, std::string& field) {
    const auto found = object.find(name);
    if (found == object.end()) {
        return true;
    }
    if (!found->is_string()) {
        return false;
    }
    field = found->get<std::string>();
    return true;
}

// Only JSON true and false pass; 1 or "true" counts as another type.
bool Read(const json& object, const char* name, bool& field) {
    const auto found = object.find(name);
    if (found == object.end()) {
        return true;
    }
    if (!found->is_boolean()) {
        return false;
    }
    field = found->get<bool>();
    return true;
}

bool IsInt32(const json& value) {
    // The unsigned case goes first because nlohmann's integer test accepts unsigned numbers too.
    // Without it 18446744073709551615 would turn into -1 as a signed number and pass. Here
    // 2147483647 passes and 2147483648 does not.
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <=
               std::uint64_t{std::numeric_limits<std::int32_t>::max()};
    }
    // Fractional types stop here, so even 5.0 is refused.
    if (!value.is_number_integer()) {
        return false;
    }
    const auto number = value.get<std::int64_t>();
    return number >= std::numeric_limits<std::int32_t>::min() &&
           number <= std::numeric_limits<std::int32_t>::max();
}

bool Read(const json& object, const char* name, std::int32_t& field) {
    const auto found = object.find(name);
    if (found == object.end()) {
        return true;
    }
    // The range is checked before the conversion, as `get` would narrow a larger number without an
    // error.
    if (!IsInt32(*found)) {
        return false;
    }
    field = found->get<std::int32_t>();
    return true;
}

}  // namespace

std::optional<RoomServerSettingSchema> ParseRoomServerSetting(std::string_view text) {
    const auto object = ParseObject(text);
    RoomServerSettingSchema setting;
    // `object` is tested first, which guards each dereference after it. An empty object {} reads
    // successfully and gives all the defaults.
    if (object && Read(*object, "serverAddress", setting.serverAddress) &&
        Read(*object, "port", setting.port) && Read(*object, "protocol", setting.protocol) &&
        Read(*object, "appId", setting.appId) && Read(*object, "useCloud", setting.useCloud)) {
        return setting;
    }
    return std::nullopt;
}

std::optional<VerifyPurchaseLegacyData> ParseVerifyPurchase(std::string_view text) {
    const auto object = ParseObject(text);
    VerifyPurchaseLegacyData data;
    // The port is text here, unlike the room server's: "443" in quotes reads, the bare number 443
    // makes the whole value fail.
    if (object && Read(*object, "isEnable", data.isEnable) &&
        Read(*object, "serverAddress", data.serverAddress) && Read(*object, "port", data.port)) {
        return data;
    }
    return std::nullopt;
}

std::optional<PrizeTableTitleData> ParsePrizeTable(std::string_view text) {
    const auto object = ParseObject(text);
    if (!object) {
        return std::nullopt;
    }
    PrizeTableTitleData table;
    const auto rows = object->find("PrizeContent");
    // No "PrizeContent" is a valid empty table, while one that is not an array is a failure.
    if (rows == object->end()) {
        return table;
    }
    if (!rows->is_array()) {
        return std::nullopt;
    }
    for (const json& row : *rows) {
        PrizeContentRecord record;
        // One bad row rejects the table, including the rows already collected. A row without
        // "From" is not bad; it starts at 0.
        if (!row.is_object() || !Read(row, "From", record.from) || !Read(row, "To", record.to) ||
            !Read(row, "ItemName", record.itemName)) {
            return std::nullopt;
        }
        table.prizeContent.push_back(std::move(record));
    }
    return table;
}

std::optional<std::map<std::string, std::int32_t>> ParseMarketPurchaseFee(std::string_view text) {
    const auto object = ParseObject(text);
    if (!object) {
        return std::nullopt;
    }
    std::map<std::string, std::int32_t> fees;
    // The keys are not known beforehand, so every member must be an integer: {"a": 5, "b": "6"}
    // gives nothing, and {} gives an empty map.
    for (const auto& [key, value] : object->items()) {
        if (!IsInt32(value)) {
            return std::nullopt;
        }
        fees[key] = value.get<std::int32_t>();
    }
    return fees;
}

std::optional<OnlineGameValue> ParseOnlineGame(std::string_view text) {
    const auto object = ParseObject(text);
    OnlineGameValue value;
    // With {} this succeeds as not enabled with an empty version, so callers cannot tell missing
    // members from those defaults.
    if (object && Read(*object, "isEnable", value.isEnable) &&
        Read(*object, "version", value.version)) {
        return value;
    }
    return std::nullopt;
}

std::optional<std::int32_t> ParseTitleDataInteger(std::string_view text) {
    return FromStoredText<std::int32_t>(text);
}

}  // namespace zidu
