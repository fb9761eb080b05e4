#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/engine/engine.h"

namespace zidu {

// The configuration assets: assets/config/<name>.json, read by the type's from_json(). Load them
// when their service is made, so that a broken one stops the start-up with a clear message.
struct ConfigAssets {
    // Nothing when there is no such asset; it is never created. A broken one throws.
    template <class T>
    static std::optional<T> LoadOrCreate(std::string_view name) {
        const auto text = Engine::Current().assets.Read(fmt::format("config/{}.json", name));
        try {
            return text ? std::optional(nlohmann::json::parse(*text).get<T>()) : std::nullopt;
        } catch (const std::exception& error) {
            throw std::runtime_error(
                fmt::format("the configuration asset \"{}\" is broken: {}", name, error.what()));
        }
    }

    template <class T>
    static T Load(std::string_view name) {
        if (auto config = LoadOrCreate<T>(name)) {
            return std::move(*config);
        }
        throw std::runtime_error(fmt::format("the configuration asset \"{}\" is missing", name));
    }
};

}  // namespace zidu
