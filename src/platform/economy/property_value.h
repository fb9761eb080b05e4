#pragma once

#include <cstdint>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <variant>

namespace zidu::economy {

// A typed value of a catalog entry or an owned item. Reading it as another type throws, except
// that a whole number also reads as a double.
class Property {
public:
    using Value = std::variant<bool, std::int64_t, double, std::string>;

    Property(bool value) : value_(value) {}
    Property(int value) : value_(std::int64_t{value}) {}
    Property(std::int64_t value) : value_(value) {}
    Property(double value) : value_(value) {}
    Property(std::string value) : value_(std::move(value)) {}
    Property(const char* value) : value_(std::string(value)) {}

    // Throws for anything but a boolean, a number or a text.
    static Property FromJson(const nlohmann::json& json);
    nlohmann::ordered_json ToJson() const;

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    double AsDouble() const;
    // A picture's address is its key, as Art takes it.
    const std::string& AsString() const;

    // This value in the type of `model`.
    Property As(const Property& model) const;

    bool operator==(const Property&) const = default;

private:
    Value value_;
};

using Properties = std::map<std::string, Property, std::less<>>;

}  // namespace zidu::economy
