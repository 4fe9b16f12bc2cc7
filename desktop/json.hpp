// Just enough JSON writing for dumps and event lines.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace desktop::json {

// A quoted, escaped string.
std::string quote(std::string_view text);
// A number with float precision; NaN and infinities (which JSON lacks) as null.
std::string number(double value);
inline std::string boolean(bool value) { return value ? "true" : "false"; }
inline constexpr std::string_view null = "null";
// [a, b, ...] from values already written as JSON.
std::string array(std::initializer_list<std::string> values);

// An object built field by field, in order; values are already JSON.
class Object {
public:
    Object& add(std::string_view key, std::string_view value);
    Object& add(std::string_view key, const std::string& value) { return add(key, std::string_view(value)); }
    Object& add(std::string_view key, const char* value) = delete;   // say quote() or a raw value
    std::string str() const { return "{" + fields_ + "}"; }

private:
    std::string fields_;
};

}  // namespace desktop::json
