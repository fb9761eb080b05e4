#include "server/backend/functions/title_data.h"

#include <fmt/core.h>

#include <fstream>

namespace zidu::server {

extern const char* const kDefaultTitleData;

TitleData TitleData::FromFile(const std::string& file) {
    std::ifstream stream(file);
    const Json read = file.empty() ? Json::parse(kDefaultTitleData)
                                   : Json::parse(stream, nullptr, /*allow_exceptions=*/false);
    if (!read.is_object()) {
        throw std::runtime_error(fmt::format("--title-data {} must be a JSON object", file));
    }
    Json values = Json::object();
    for (const auto& [key, value] : read.items()) {
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return TitleData(std::move(values));
}

}  // namespace zidu::server
