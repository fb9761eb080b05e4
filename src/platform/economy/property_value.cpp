/*
 * Converts typed values to and from JSON and reads them by type. The readers go through Require,
 * which throws on a mismatch; only AsDouble widens a whole number, and As builds on that to fit a
 * value to a property's type.
 */
#include "platform/economy/property_value.h"

#include <fmt/core.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

namespace zidu::economy {
namespace {

template <class T>
const T& Require(const Property::Value& value, std::string_view type) {
    if (const T* found = std::get_if<T>(&value)) {
        return *found;
    }
    throw std::invalid_argument(fmt::format("the value is not {}", type));
}

}  // namespace

Property Property::FromJson(const nlohmann::json& json) {
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    // Must come before is_number, which is true for whole numbers too: 3 is kept as std::int64_t,
    // 3.0 as double.
    if (json.is_number_integer()) {
        return json.get<std::int64_t>();
    }
    if (json.is_number()) {
        return json.get<double>();
    }
    // Null, arrays and objects end up here, where get throws a json exception.
    return json.get<std::string>();
}

nlohmann::ordered_json Property::ToJson() const {
    return std::visit([](const auto& value) { return nlohmann::ordered_json(value); }, value_);
}

bool Property::AsBool() const { return Require<bool>(value_, "a boolean"); }

int Property::AsInt() const {
    if (!std::in_range<int>(AsLong())) {
        throw std::out_of_range("the value does not fit 32 bits");
    }
    return static_cast<int>(AsLong());
}

std::int64_t Property::AsLong() const { return Require<std::int64_t>(value_, "a whole number"); }

double Property::AsDouble() const {
    const auto* whole = std::get_if<std::int64_t>(&value_);
    return whole != nullptr ? static_cast<double>(*whole) : Require<double>(value_, "a number");
}

const std::string& Property::AsString() const { return Require<std::string>(value_, "a text"); }

Property Property::As(const Property& model) const {
    // A whole 3 becomes 3.0 here. The reverse is refused below: 3.0 does not fit a whole-number
    // property.
    if (std::holds_alternative<double>(model.value_)) {
        // JSON cannot express NaN or infinity, so such a value could not be read back from a
        // record.
        if (!std::isfinite(AsDouble())) {
            throw std::invalid_argument("the value is not a number that can be saved");
        }
        return AsDouble();
    }
    if (value_.index() != model.value_.index()) {
        throw std::invalid_argument("the value is not of the property's type");
    }
    return *this;
}

}  // namespace zidu::economy
