// A small JSON reader for the runner's dumps and event lines in tests.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace desktop::testing {

struct JsonValue;
using JsonArray = std::vector<JsonValue>;
using JsonObject = std::map<std::string, JsonValue>;

struct JsonValue {
    std::variant<std::nullptr_t, bool, double, std::string, std::shared_ptr<JsonArray>, std::shared_ptr<JsonObject>>
        value;

    bool isNull() const { return std::holds_alternative<std::nullptr_t>(value); }
    bool boolean() const { return std::get<bool>(value); }
    double number() const { return std::get<double>(value); }
    const std::string& string() const { return std::get<std::string>(value); }
    const JsonArray& array() const { return *std::get<std::shared_ptr<JsonArray>>(value); }
    const JsonObject& object() const { return *std::get<std::shared_ptr<JsonObject>>(value); }
    bool has(const std::string& key) const { return object().count(key) != 0; }
    // A member of an object; throws when absent.
    const JsonValue& operator[](const std::string& key) const { return object().at(key); }
};

// Throws std::runtime_error on text that is not one JSON value.
JsonValue parseJson(const std::string& text);

}  // namespace desktop::testing
