// Parsing of the manifest text into entries, with a message per bad line.
#include "manifest.hpp"

#include <charconv>
#include <fstream>
#include <set>
#include <sstream>

namespace stand_in {
namespace {

// Turns manifest text into entries plus error messages, so one bad line does not stop the others
// from being read. parseManifest cuts the text into lines, splitFields cuts a line at its bars,
// and parseLine applies the rules of the kind named in the first field. The small value parsers
// just return false and leave the wording to parseLine. Fields are views into the caller's text,
// so whatever an entry keeps is copied into its own strings.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::vector<std::string_view> splitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    // Empty fields are kept so that positions hold: "a||b" gives three fields, and a trailing bar
    // adds an empty last one.
    while (true) {
        const std::size_t bar = line.find('|', start);
        fields.push_back(trim(line.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start)));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return fields;
}

bool parseInt(std::string_view s, int& out) {
    // Trimming again allows spaces around the separators inside a field, as in "64 x 32" or "1, 2,
    // 3, 4".
    s = trim(s);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be used up, so "12px" fails even though out has already been set to 12.
    // Callers must not use out after a false return.
    return ec == std::errc() && end == s.data() + s.size();
}

bool parseSize(std::string_view s, int& w, int& h) {
    const std::size_t x = s.find('x');
    return x != std::string_view::npos && parseInt(s.substr(0, x), w) && parseInt(s.substr(x + 1), h) && w > 0 &&
           h > 0 && w <= 4096 && h <= 4096;
}

bool parseColour(std::string_view s, Rgba& out) {
    // from_chars would accept shorter text, so the length is checked first.
    if (s.size() != 6) return false;
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 16);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    // The casts keep the low eight bits of each shift: FF8000 gives 255, then 0xFF80 cut to 128,
    // then 0.
    out = {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
           static_cast<std::uint8_t>(value), 255};
    return true;
}

bool parsePatch(std::string_view s, PatchRect& out) {
    int* parts[] = {&out.x, &out.y, &out.w, &out.h};
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = s.find(',');
        // A comma must follow each of the first three numbers and must not follow the fourth, so
        // both "1,2,3" and "1,2,3,4,5" are rejected.
        if ((comma == std::string_view::npos) != (i == 3)) return false;
        if (!parseInt(s.substr(0, comma), *parts[i])) return false;
        if (i < 3) s.remove_prefix(comma + 1);
    }
    // Only the size has to be positive; x and y may be negative.
    return out.w > 0 && out.h > 0;
}

// A pack file name must stay a plain name inside the pack folder.
bool isPlainFileName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name != "." && name != "..";
}

std::optional<ManifestEntry> parseLine(const std::vector<std::string_view>& f, std::string& error) {
    ManifestEntry e;
    // The count is tested first because f[1] exists only with two or more fields.
    if (f.size() < 2 || !isPlainFileName(f[1])) {
        error = "expected a kind and a plain file name";
        return std::nullopt;
    }
    e.fileName = std::string(f[1]);
    if (f[0] == "image") {
        e.kind = EntryKind::Image;
        if (f.size() != 7 && f.size() != 8) {
            error = "an image line has 7 or 8 fields";
            return std::nullopt;
        }
        if (!parseSize(f[2], e.width, e.height) || !parseColour(f[3], e.colour)) {
            error = "bad size or colour";
            return std::nullopt;
        }
        e.style = std::string(f[4]);
        e.label = std::string(f[5]);
        e.screen = std::string(f[6]);
        if (f.size() == 8) {
            PatchRect patch;
            if (!parsePatch(f[7], patch)) {
                error = "bad patch rectangle";
                return std::nullopt;
            }
            e.patch = patch;
        }
        return e;
    }
    if (f[0] == "particle") {
        e.kind = EntryKind::Particle;
        if (f.size() != 5 || !parseColour(f[3], e.colour)) {
            error = "a particle line is: particle | name | preset | RRGGBB | screen";
            return std::nullopt;
        }
        e.style = std::string(f[2]);
        e.screen = std::string(f[4]);
        return e;
    }
    if (f[0] == "sound") {
        e.kind = EntryKind::Sound;
        if (f.size() != 3) {
            error = "a sound line is: sound | name | screen";
            return std::nullopt;
        }
        e.screen = std::string(f[2]);
        return e;
    }
    error = "unknown kind";
    return std::nullopt;
}

}  // namespace

Manifest parseManifest(std::string_view text) {
    Manifest manifest;
    std::set<std::string> seen;
    int lineNumber = 0;
    std::size_t start = 0;
    // Using <= lets the text after the last newline, even if empty, pass through once; setting
    // start to size + 1 then ends the loop.
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line =
            trim(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        // Counted before blank and comment lines are skipped, so the numbers in messages match the
        // file.
        ++lineNumber;
        start = end == std::string_view::npos ? text.size() + 1 : end + 1;
        if (line.empty() || line.front() == '#') continue;
        std::string error;
        auto entry = parseLine(splitFields(line), error);
        // Only a line that parsed claims its name, so a rejected line does not block a later
        // correct one. Among valid duplicates the first wins.
        if (entry && !seen.insert(entry->fileName).second) error = "duplicate file name", entry.reset();
        if (!entry) {
            manifest.errors.push_back("line " + std::to_string(lineNumber) + ": " + error);
            continue;
        }
        entry->line = lineNumber;
        manifest.entries.push_back(std::move(*entry));
    }
    return manifest;
}

std::optional<Manifest> readManifestFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // nullopt means the file could not be opened; malformed lines are reported through the
    // manifest's errors instead.
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return parseManifest(text.str());
}

}  // namespace stand_in
