// A recursive-descent JSON parser, strict enough to catch malformed output.
#include "support/json_reader.hpp"

#include <cstdlib>
#include <stdexcept>

namespace desktop::testing {
namespace {

// Each parsing method starts at pos_ and leaves it just past what it consumed. Failures throw, so
// callers never see a partial value. The text is held by reference and must outlive the parser.
class Parser {
public:
    explicit Parser(const std::string& text) : text_(text) {}

    // value() leaves trailing whitespace unread, so it is skipped before the end check. For "1 2"
    // the number ends at offset 1, the space moves pos_ to 2, and the leftover digit fails there.
    JsonValue document() {
        JsonValue v = value();
        skipSpace();
        if (pos_ != text_.size()) fail("text after the value");
        return v;
    }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("JSON: " + what + " at offset " + std::to_string(pos_));
    }
    void skipSpace() {
        while (pos_ < text_.size() && std::string_view(" \t\r\n").find(text_[pos_]) != std::string_view::npos) ++pos_;
    }
    // Whitespace is consumed even when the character does not match, so a false result can still
    // move pos_ to the next visible character.
    bool take(char c) {
        skipSpace();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    void expect(char c) {
        if (!take(c)) fail(std::string("expected '") + c + "'");
    }
    // Moves pos_ only on a match; compare() clamps to the remaining text, so a short tail is
    // merely unequal. Only a prefix is checked: "truex" yields true and leaves the x for the
    // caller to reject.
    bool word(const char* w) {
        const std::string_view view(w);
        if (text_.compare(pos_, view.size(), view) != 0) return false;
        pos_ += view.size();
        return true;
    }

    std::string string() {
        expect('"');
        std::string out;
        // Stops at a closing quote or at the end of the text; the expect() after the loop tells
        // the two apart.
        while (pos_ < text_.size() && text_[pos_] != '"') {
            char c = text_[pos_++];
            // Tested before escapes are decoded, so a raw newline is refused while the escape \n
            // may still produce one.
            if (static_cast<unsigned char>(c) < 0x20) fail("control character in a string");
            if (c == '\\') {
                if (pos_ >= text_.size()) fail("unfinished escape");
                const char e = text_[pos_++];
                switch (e) {
                    case 'n': c = '\n'; break;
                    case 't': c = '\t'; break;
                    case 'r': c = '\r'; break;
                    case 'u':
                        if (pos_ + 4 > text_.size()) fail("short \\u escape");
                        c = static_cast<char>(std::stoi(text_.substr(pos_, 4), nullptr, 16));
                        pos_ += 4;
                        break;
                    case '"': case '\\': case '/': c = e; break;
                    default: fail("unknown escape");
                }
            }
            out += c;
        }
        expect('"');
        return out;
    }

    JsonValue value() {
        skipSpace();
        if (pos_ >= text_.size()) fail("no value");
        const char c = text_[pos_];
        if (c == '{') {
            ++pos_;
            auto object = std::make_shared<JsonObject>();
            // The empty object is settled here because the loop insists on a key, which also makes
            // {"a":1,} fail. A repeated key keeps its last value.
            if (!take('}')) {
                do {
                    skipSpace();
                    std::string key = string();
                    expect(':');
                    (*object)[key] = value();
                } while (take(','));
                expect('}');
            }
            return {object};
        }
        if (c == '[') {
            ++pos_;
            auto array = std::make_shared<JsonArray>();
            // As with objects, a trailing comma fails: in [1,] value() meets the bracket and finds
            // nothing to parse.
            if (!take(']')) {
                do array->push_back(value());
                while (take(','));
                expect(']');
            }
            return {array};
        }
        if (c == '"') return {string()};
        if (word("true")) return {true};
        if (word("false")) return {false};
        if (word("null")) return {nullptr};
        char* end = nullptr;
        // strtod reports through end where it stopped. For "12.5," that is four characters on, at
        // the comma; an unmoved end means no number was there.
        const double number = std::strtod(text_.c_str() + pos_, &end);
        if (end == text_.c_str() + pos_) fail("not a value");
        pos_ = static_cast<std::size_t>(end - text_.c_str());
        return {number};
    }

    const std::string& text_;
    std::size_t pos_ = 0;
};

}  // namespace

JsonValue parseJson(const std::string& text) { return Parser(text).document(); }

}  // namespace desktop::testing
