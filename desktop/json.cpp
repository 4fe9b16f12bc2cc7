// JSON strings, numbers and objects for the runner's output files.
#include "json.hpp"

#include <cmath>
#include <cstdio>

namespace desktop::json {

std::string quote(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Where char is signed, bytes from 0x80 up are negative; without the cast they
                // would be taken for control characters.
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                    out += escaped;
                } else {
                    out += c;
                }
        }
    }
    return out + "\"";
}

std::string number(double value) {
    if (!std::isfinite(value)) return std::string(null);
    char text[32];
    // Nine significant digits are enough to restore any float exactly: 0.1f is written as
    // 0.100000001.
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

std::string array(std::initializer_list<std::string> values) {
    std::string out = "[";
    for (const std::string& value : values) {
        if (out.size() > 1) out += ",";
        out += value;
    }
    return out + "]";
}

Object& Object::add(std::string_view key, std::string_view value) {
    if (!fields_.empty()) fields_ += ",";
    fields_ += quote(key);
    fields_ += ":";
    fields_ += value;
    return *this;
}

}  // namespace desktop::json
