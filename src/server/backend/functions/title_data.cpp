/*
 * Loads the operator's title data and readies the answer for it in advance. FromFile parses the
 * file or the default text, turns each value into a text, and hands the result to the constructor,
 * which renders it once.
 */
#include "server/backend/functions/title_data.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "protocol/backend/functions.h"
#include "protocol/backend/json.h"

namespace zidu::server {

extern const char* const kDefaultTitleData;

namespace {

Json ReadFile(const std::string& file) {
    // On Linux a folder can open as a stream, and would then be reported as bad JSON.
    if (std::filesystem::is_directory(file)) {
        throw std::runtime_error(fmt::format("Cannot read --title-data {}: it is a folder", file));
    }
    std::ifstream stream(file);
    if (!stream) {
        throw std::runtime_error(
            fmt::format("Cannot read --title-data {}: {}", file, std::strerror(errno)));
    }
    try {
        return Json::parse(stream);
    } catch (const Json::parse_error& error) {
        throw std::runtime_error(
            fmt::format("--title-data {} is not JSON: {}", file, error.what()));
    }
}

}  // namespace

// Each member is built from the one before it, so their order in the class matters.
TitleData::TitleData(Json values)
    : values_(std::move(values)),
      text_(values_.dump()),
      answer_(api::Encode(api::FunctionAnswer{.id = std::string(kTitleDataFunction),
                                              .payload = {{}, Json(text_).dump()}})) {}

TitleData TitleData::FromFile(const std::string& file) {
    const Json read = file.empty() ? Json::parse(kDefaultTitleData) : ReadFile(file);
    if (!read.is_object()) {
        throw std::runtime_error(fmt::format("--title-data {} must be a JSON object", file));
    }
    Json values = Json::object();
    for (const auto& [key, value] : read.items()) {
        // A text keeps its content without quotes, while {"a": 1} becomes the text {"a":1}.
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return TitleData(std::move(values));
}

}  // namespace zidu::server
