#include "platform/economy/catalog_family.h"

#include <fmt/core.h>

namespace zidu::economy {
namespace {

using nlohmann::json;

void Merge(json& target, const json& extra) {
    for (const auto& [name, value] : extra.items()) {
        json& field = target[name];
        if (field.is_array()) {
            field.insert(field.end(), value.begin(), value.end());
        } else if (field.is_object()) {
            field.update(value);
        } else {
            field = value;
        }
    }
}

json FillText(std::string text, const json& row) {
    for (size_t open = 0; (open = text.find('{', open)) != std::string::npos;) {
        const size_t length = text.find('}', open) + 1 - open;
        const json& value = row.at(text.substr(open + 1, length - 2));
        if (length == text.size()) {
            return value;
        }
        const std::string written = value.is_string() ? value.get<std::string>() : value.dump();
        text.replace(open, length, written);
        open += written.size();
    }
    return text;
}

// Most texts of a pattern have no field to fill, and are copied as they are.
bool HasField(const std::string& text) { return text.find('{') != std::string::npos; }

json Fill(const json& pattern, const json& row) {
    if (pattern.is_string()) {
        const auto& text = pattern.get_ref<const std::string&>();
        return HasField(text) ? FillText(text, row) : pattern;
    }
    if (pattern.is_primitive()) {
        return pattern;
    }
    json filled(pattern.type());
    if (pattern.is_array()) {
        filled.get_ref<json::array_t&>().reserve(pattern.size());
        for (const json& value : pattern) {
            filled.push_back(Fill(value, row));
        }
        return filled;
    }
    for (auto field = pattern.begin(); field != pattern.end(); ++field) {
        const std::string& name = field.key();
        filled[HasField(name) ? FillText(name, row).get<std::string>() : name] =
            Fill(field.value(), row);
    }
    return filled;
}

std::vector<json> Repetitions(const json& row) {
    if (!row.contains("n") || !row["n"].is_string()) {
        return std::vector<json>(1, row);
    }
    const std::string range = row["n"];
    const int first = std::stoi(range);
    const int count = std::stoi(range.substr(range.find("..") + 2)) - first + 1;
    std::vector<json> rows(count, row);
    for (const auto& [name, values] : row.items()) {
        if (values.is_array() && std::ssize(values) != count) {
            throw std::invalid_argument(fmt::format("\"{}\" needs {} values", name, count));
        }
        for (int index = 0; values.is_array() && index < count; ++index) {
            rows[index][name] = values[index];
        }
    }
    for (int index = 0; index < count; ++index) {
        rows[index]["n"] = first + index;
    }
    return rows;
}

}  // namespace

std::vector<json> ExpandFamily(const json& family) {
    static const json oneRow = json::array({json::object()});
    const auto rowsFound = family.find("rows");
    const json& rows = rowsFound != family.end() ? *rowsFound : oneRow;
    json common = family;
    common.erase("rows");
    std::vector<json> entries;
    for (const json& row : rows) {
        json pattern = common;
        Merge(pattern, row.value("also", json::object()));
        for (const json& values : Repetitions(row)) {
            entries.push_back(Fill(pattern, values));
        }
    }
    return entries;
}

}  // namespace zidu::economy
