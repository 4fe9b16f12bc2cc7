// Reading particle files: the property-list shape, the key table with its
// limits, and the embedded image (base64 of gzip or zlib data).
#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <pugixml.hpp>

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/particles.hpp"

namespace eng {
namespace {

// --- the key table ------------------------------------------------------------------

// How a key's number is checked once it has been read.
enum class Check {
    Clamp,        // out of [lo, hi]: clamped, with a warning
    Choice,       // a whole number in [lo, hi]; anything else keeps the default, with a warning
    BlendFactor,  // one of the GL blend-factor enums; anything else keeps the default, with a warning
};

// One row of the table: how a key is spelled in the file, how its number is checked and where it
// goes.
struct NumberKey {
    std::string_view name;
    Check check;
    // Both ends are allowed values. BlendFactor rows do not use them and carry zeros.
    double lo, hi;
    // Gets the number after its check has passed, so the store functions convert without testing
    // again. Each is a template instance for one member, which lets plain function pointers fill a
    // constexpr table.
    void (*store)(ParticleConfig&, double);
};

template <auto Member>
void storeFloat(ParticleConfig& config, double value) {
    config.*Member = static_cast<float>(value);
}
template <auto Member, auto Field>
void storeField(ParticleConfig& config, double value) {
    (config.*Member).*Field = static_cast<float>(value);
}
template <auto Member>
void storeInt(ParticleConfig& config, double value) {
    // Drops any fraction: a maxParticles of 12.9 is stored as 12. The range check must come first,
    // because converting a double that does not fit an int is undefined.
    config.*Member = static_cast<int>(value);
}
template <auto Field>
void storeBlend(ParticleConfig& config, double value) {
    // isBlendFactor() has let through just small whole numbers, so the conversion is exact.
    config.blend.*Field = static_cast<unsigned>(value);
}

constexpr double kMag = kMaxParticleMagnitude;

using C = ParticleConfig;
// A new numeric key needs a row here and a member in ParticleConfig. Keys missing from a file
// leave the member at its default. The lower bound of duration is -1 because the simulation treats
// a negative duration as endless: a file's -5 becomes -1 and still never times out.
constexpr NumberKey kNumberKeys[] = {
    {"maxParticles", Check::Clamp, 0, kMaxParticles, storeInt<&C::maxParticles>},
    {"duration", Check::Clamp, -1, kMag, storeFloat<&C::duration>},
    {"emitterType", Check::Choice, 0, 1, storeInt<&C::emitterType>},
    {"angle", Check::Clamp, -kMag, kMag, storeFloat<&C::angle>},
    {"angleVariance", Check::Clamp, -kMag, kMag, storeFloat<&C::angleVariance>},
    {"speed", Check::Clamp, -kMag, kMag, storeFloat<&C::speed>},
    {"speedVariance", Check::Clamp, -kMag, kMag, storeFloat<&C::speedVariance>},
    {"gravityx", Check::Clamp, -kMag, kMag, storeField<&C::gravity, &Vec2::x>},
    {"gravityy", Check::Clamp, -kMag, kMag, storeField<&C::gravity, &Vec2::y>},
    {"radialAcceleration", Check::Clamp, -kMag, kMag, storeFloat<&C::radialAcceleration>},
    {"radialAccelVariance", Check::Clamp, -kMag, kMag, storeFloat<&C::radialAccelVariance>},
    {"tangentialAcceleration", Check::Clamp, -kMag, kMag, storeFloat<&C::tangentialAcceleration>},
    {"tangentialAccelVariance", Check::Clamp, -kMag, kMag, storeFloat<&C::tangentialAccelVariance>},
    {"particleLifespan", Check::Clamp, 0, kMag, storeFloat<&C::particleLifespan>},
    {"particleLifespanVariance", Check::Clamp, 0, kMag, storeFloat<&C::particleLifespanVariance>},
    {"startParticleSize", Check::Clamp, 0, kMag, storeFloat<&C::startParticleSize>},
    {"startParticleSizeVariance", Check::Clamp, 0, kMag, storeFloat<&C::startParticleSizeVariance>},
    {"finishParticleSize", Check::Clamp, 0, kMag, storeFloat<&C::finishParticleSize>},
    {"finishParticleSizeVariance", Check::Clamp, 0, kMag, storeFloat<&C::finishParticleSizeVariance>},
    {"rotationStart", Check::Clamp, -kMag, kMag, storeFloat<&C::rotationStart>},
    {"rotationStartVariance", Check::Clamp, -kMag, kMag, storeFloat<&C::rotationStartVariance>},
    {"rotationEnd", Check::Clamp, -kMag, kMag, storeFloat<&C::rotationEnd>},
    {"rotationEndVariance", Check::Clamp, -kMag, kMag, storeFloat<&C::rotationEndVariance>},
    {"sourcePositionVariancex", Check::Clamp, -kMag, kMag, storeField<&C::sourcePositionVariance, &Vec2::x>},
    {"sourcePositionVariancey", Check::Clamp, -kMag, kMag, storeField<&C::sourcePositionVariance, &Vec2::y>},
    {"maxRadius", Check::Clamp, -kMag, kMag, storeFloat<&C::maxRadius>},
    {"maxRadiusVariance", Check::Clamp, -kMag, kMag, storeFloat<&C::maxRadiusVariance>},
    {"minRadius", Check::Clamp, -kMag, kMag, storeFloat<&C::minRadius>},
    {"minRadiusVariance", Check::Clamp, -kMag, kMag, storeFloat<&C::minRadiusVariance>},
    {"rotatePerSecond", Check::Clamp, -kMag, kMag, storeFloat<&C::rotatePerSecond>},
    {"rotatePerSecondVariance", Check::Clamp, -kMag, kMag, storeFloat<&C::rotatePerSecondVariance>},
    {"startColorRed", Check::Clamp, 0, 1, storeField<&C::startColor, &Color4F::r>},
    {"startColorGreen", Check::Clamp, 0, 1, storeField<&C::startColor, &Color4F::g>},
    {"startColorBlue", Check::Clamp, 0, 1, storeField<&C::startColor, &Color4F::b>},
    {"startColorAlpha", Check::Clamp, 0, 1, storeField<&C::startColor, &Color4F::a>},
    {"startColorVarianceRed", Check::Clamp, 0, 1, storeField<&C::startColorVariance, &Color4F::r>},
    {"startColorVarianceGreen", Check::Clamp, 0, 1, storeField<&C::startColorVariance, &Color4F::g>},
    {"startColorVarianceBlue", Check::Clamp, 0, 1, storeField<&C::startColorVariance, &Color4F::b>},
    {"startColorVarianceAlpha", Check::Clamp, 0, 1, storeField<&C::startColorVariance, &Color4F::a>},
    {"finishColorRed", Check::Clamp, 0, 1, storeField<&C::finishColor, &Color4F::r>},
    {"finishColorGreen", Check::Clamp, 0, 1, storeField<&C::finishColor, &Color4F::g>},
    {"finishColorBlue", Check::Clamp, 0, 1, storeField<&C::finishColor, &Color4F::b>},
    {"finishColorAlpha", Check::Clamp, 0, 1, storeField<&C::finishColor, &Color4F::a>},
    {"finishColorVarianceRed", Check::Clamp, 0, 1, storeField<&C::finishColorVariance, &Color4F::r>},
    {"finishColorVarianceGreen", Check::Clamp, 0, 1, storeField<&C::finishColorVariance, &Color4F::g>},
    {"finishColorVarianceBlue", Check::Clamp, 0, 1, storeField<&C::finishColorVariance, &Color4F::b>},
    {"finishColorVarianceAlpha", Check::Clamp, 0, 1, storeField<&C::finishColorVariance, &Color4F::a>},
    {"blendFuncSource", Check::BlendFactor, 0, 0, storeBlend<&BlendFunc::source>},
    {"blendFuncDestination", Check::BlendFactor, 0, 0, storeBlend<&BlendFunc::destination>},
};

// The two texture keys hold text rather than numbers, so they stay out of the table and
// parseParticleFile() handles them itself.
constexpr std::string_view kTextureFileNameKey = "textureFileName";
constexpr std::string_view kTextureImageDataKey = "textureImageData";

// GL_ZERO, GL_ONE and GL_SRC_COLOR (0x300) … GL_SRC_ALPHA_SATURATE (0x308).
bool isBlendFactor(double value) {
    // The range covers 768 to 776 and the floor test drops fractions: 770 passes, while 770.5 and
    // 2 do not.
    return value == 0 || value == 1 || (value >= 0x300 && value <= 0x308 && value == std::floor(value));
}

// The match is exact, case included. Null sends parseParticleFile() on to the texture keys, and
// past those the key is ignored.
const NumberKey* findNumberKey(std::string_view name) {
    for (const NumberKey& key : kNumberKeys)
        if (key.name == name) return &key;
    return nullptr;
}

// --- reading values -------------------------------------------------------------------

constexpr std::array<std::string_view, 9> kPlistValueElements = {"real",  "integer", "string", "true", "false",
                                                                  "data", "date",    "array",  "dict"};

// Asked for unknown keys too, so an editor's extra may hold an array or a dict but must still have
// some value element.
bool isPlistValueElement(std::string_view name) {
    return std::find(kPlistValueElements.begin(), kPlistValueElements.end(), name) != kPlistValueElements.end();
}

// The result is a view into the caller's text and is valid just as long as that text is.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const auto first = text.find_first_not_of(kSpace);
    // Text of nothing but whitespace has no first character to keep. Past this test the search
    // from the end must find something: for " 12\n" first is 1, the last is 2 and the length is 2.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// A decimal number taking the whole text; nullopt for anything else,
// infinities, NaN and numbers beyond double's range included.
std::optional<double> parseNumber(std::string_view text) {
    // std::from_chars takes a minus sign but no plus, so "+5" would otherwise be refused.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing text: "12px" parses as 12 but stops before the p. The finite
    // test is needed because from_chars accepts "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Opens no file: it carries the file's name into the log lines and applies number values to a
// config.
class FileReader {
public:
    explicit FileReader(const std::string& fileName) : fileName_(fileName) {}

    void warn(std::string_view key, const char* what, std::string_view text) const {
        // A string_view need not end in a zero byte, so the key is printed with an explicit length
        // and the text is copied into a string. The cut to 32 characters keeps a long value from
        // flooding the log.
        logWarning("particle file \"%s\": key \"%.*s\": %s \"%.32s\"", fileName_.c_str(), static_cast<int>(key.size()),
                   key.data(), what, std::string(text.substr(0, 32)).c_str());
    }

    // Applies one number key's value element to the config.
    void readNumber(const NumberKey& key, const pugi::xml_node& value, ParticleConfig& config) const {
        const std::string_view type = value.name();
        double number = 0;
        // A boolean becomes 1 or 0 and then passes the same check as a written number, so <true/>
        // for emitterType means 1.
        if (type == "true" || type == "false") {
            number = type == "true" ? 1 : 0;
        } else if (type == "real" || type == "integer" || type == "string") {
            const std::string_view text = trimmed(value.text().get());
            if (text.empty()) return;   // an empty value keeps the default
            const auto parsed = parseNumber(text);
            // Returning here skips the store, which is what leaves the default in place.
            if (!parsed) return warn(key.name, "not a finite number, using the default:", text);
            number = *parsed;
        } else {
            return warn(key.name, "not a number, using the default:", type);
        }

        switch (key.check) {
            case Check::Clamp:
                // For example, a startColorRed of 1.5 is logged and becomes 1. NaN would slip
                // through both comparisons, so it matters that parseNumber() has refused it
                // already.
                if (number < key.lo || number > key.hi) {
                    const double clamped = std::clamp(number, key.lo, key.hi);
                    logWarning("particle file \"%s\": key \"%.*s\": %g is out of range, clamped to %g",
                               fileName_.c_str(), static_cast<int>(key.name.size()), key.name.data(), number,
                               clamped);
                    number = clamped;
                }
                break;
            case Check::Choice:
                // There is no clamping here: an emitterType of 2 fails the range and 0.5 fails the
                // floor test, and both keep the default.
                if (number < key.lo || number > key.hi || number != std::floor(number))
                    return warn(key.name, "not a known value, using the default:", value.text().get());
                break;
            case Check::BlendFactor:
                if (!isBlendFactor(number))
                    return warn(key.name, "not a GL blend factor, using the default:", value.text().get());
                break;
        }
        key.store(config, number);
    }

    // Just logs; the caller decides whether the file is lost. A refused texture name is reported
    // this way while parsing still succeeds.
    void error(const std::string& reason) const {
        logError("bad particle file \"%s\": %s", fileName_.c_str(), reason.c_str());
    }

    const std::string& fileName() const { return fileName_; }

private:
    // A reference, not a copy: the string passed to the constructor must outlive the reader.
    // parseParticleFile() meets this by keeping the reader on its own stack.
    const std::string& fileName_;
};

// --- the embedded image -----------------------------------------------------------------

int base64Value(char c) {
    // Maps A to Z onto 0 to 25, a to z onto 26 to 51 and the digits onto 52 to 61. The padding
    // sign gets -1 like any foreign character, so decodeBase64() has to deal with it first.
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Standard base64; whitespace anywhere is skipped, padding is optional but
// nothing may follow it.
std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text) {
    std::vector<std::uint8_t> out;
    // Four symbols give three bytes, and the extra 3 covers an unfinished group. Whitespace and
    // padding make this an overestimate, never too little.
    out.reserve(text.size() / 4 * 3 + 3);
    std::uint32_t bits = 0;
    int bitCount = 0;
    std::size_t symbols = 0;
    std::size_t padding = 0;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int value = base64Value(c);
        // Any symbol after a padding sign is refused, so two padded texts joined together do not
        // decode.
        if (value < 0 || padding > 0) return std::nullopt;
        ++symbols;
        // Bits collect at the low end until a byte is ready. For "TW" the values 19 and 22 make 12
        // bits, 010011010110: the top eight are pushed as 0x4D and 0110 stays for the next symbol.
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            out.push_back(static_cast<std::uint8_t>(bits >> bitCount));
            bits &= (1u << bitCount) - 1;
        }
    }
    // One symbol over a multiple of four holds six bits, too few for a byte. Padding, when
    // present, must fill the group exactly: "TQ" and "TQ==" pass, "TQ=" does not. The limit of two
    // catches "TQ======", whose length is a multiple of four.
    if (symbols % 4 == 1 || padding > 2 || (padding > 0 && (symbols + padding) % 4 != 0)) return std::nullopt;
    return out;
}

// NotCompressed also stands for corrupt or cut-off data and for a failed zlib setup, not just for
// a wrong header.
enum class Inflate { Ok, NotCompressed, TooLarge };

// Inflates gzip or zlib data (told apart by their headers), refusing output
// past `cap` bytes so that a small bomb cannot take the memory.
Inflate inflateCapped(const std::vector<std::uint8_t>& in, std::size_t cap, std::vector<std::uint8_t>& out) {
    // The braces zero the struct, and null allocator fields make zlib use its default ones.
    z_stream stream{};
    // 15 allows the largest window, 32 KiB, and adding 32 turns on the detection of gzip and zlib
    // headers.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) return Inflate::NotCompressed;
    // zlib declares the input pointer without const, but inflate() only reads through it.
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    std::array<std::uint8_t, 64 * 1024> chunk;
    // Starts as the failure, so the break on bad or unfinished data needs no assignment of its
    // own.
    Inflate result = Inflate::NotCompressed;
    for (;;) {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        const int status = inflate(&stream, Z_NO_FLUSH);
        const std::size_t produced = chunk.size() - stream.avail_out;
        // Tested before the append, so `out` never grows past `cap` and at most one chunk is
        // inflated in vain. Output of exactly `cap` bytes is accepted.
        if (out.size() + produced > cap) {
            result = Inflate::TooLarge;
            break;
        }
        out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(produced));
        // Stops at the end of the first stream; input bytes after it are ignored.
        if (status == Z_STREAM_END) {
            result = Inflate::Ok;
            break;
        }
        // Corrupt data, or input that ends before the stream does.
        if (status != Z_OK || (stream.avail_in == 0 && produced == 0)) break;
    }
    // Each way out of the loop is a break, so zlib's state is released on failure too.
    inflateEnd(&stream);
    return result;
}

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

std::uint32_t bigEndian32(const std::uint8_t* p) {
    // The casts come before the shifts: a plain byte is promoted to int, and 0x80 or more shifted
    // by 24 would not fit. Bytes 0, 0, 1, 0 give 256.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Reads the embedded image into config.textureImage; false (after one error
// line) when it is not usable.
bool readEmbeddedImage(const FileReader& reader, std::string_view base64, ParticleConfig& config) {
    const auto compressed = decodeBase64(base64);
    if (!compressed) {
        reader.error("textureImageData is not valid base64");
        return false;
    }
    // Must start empty, because inflateCapped() appends and counts what is already there against
    // the cap.
    std::vector<std::uint8_t> png;
    switch (inflateCapped(*compressed, kMaxEmbeddedImageBytes, png)) {
        case Inflate::Ok: break;
        case Inflate::NotCompressed:
            reader.error("textureImageData is not complete gzip or zlib data");
            return false;
        case Inflate::TooLarge:
            reader.error("textureImageData inflates past " + std::to_string(kMaxEmbeddedImageBytes) + " bytes");
            return false;
    }
    // Signature, then the IHDR chunk: length, type, width, height.
    if (png.size() < 24 || std::memcmp(png.data(), kPngSignature, sizeof kPngSignature) != 0) {
        reader.error("the image in textureImageData is not a PNG");
        return false;
    }
    // Eight signature bytes, four of length and four of type put the width at 16 and the height at
    // 20. The height ends at byte 24, hence the minimum size tested above.
    const std::uint32_t width = bigEndian32(&png[16]);
    const std::uint32_t height = bigEndian32(&png[20]);
    // The sides are read from the header, so an oversized image is turned away before anything
    // decodes its pixels.
    if (width > kMaxEmbeddedImageSide || height > kMaxEmbeddedImageSide) {
        reader.error("the image in textureImageData is larger than " + std::to_string(kMaxEmbeddedImageSide) +
                     " pixels a side");
        return false;
    }
    // The config is touched only on success. What it keeps is the PNG file itself, still to be
    // decoded when the texture is made.
    config.textureImage = std::move(png);
    return true;
}

}  // namespace

// A broken structure or an unusable embedded image costs the whole file and gives nullopt. A bad
// number costs just that key, which is clamped or left at its default.
std::optional<ParticleConfig> parseParticleFile(std::string_view text, const std::string& fileName) {
    const FileReader reader(fileName);
    if (text.size() > kMaxParticleFileBytes) {
        reader.error("larger than " + std::to_string(kMaxParticleFileBytes) + " bytes");
        return std::nullopt;
    }

    pugi::xml_document document;
    // pugixml parses its own copy of the buffer. The names and texts read below are views into
    // `document`, so it must live until the embedded image has been decoded.
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    if (!parsed) {
        reader.error(std::string("not well-formed XML (") + parsed.description() + " at byte " +
                     std::to_string(parsed.offset) + ")");
        return std::nullopt;
    }
    // With the default parse options pugixml drops the XML declaration, doctype, comments and
    // whitespace between elements, so the first child is the root element itself.
    const pugi::xml_node plist = document.first_child();
    const pugi::xml_node dict = plist.first_child();
    if (plist.type() != pugi::node_element || plist.next_sibling() || std::string_view(plist.name()) != "plist" ||
        dict.type() != pugi::node_element ||
        std::string_view(dict.name()) != "dict" || dict.next_sibling()) {
        reader.error("not a property list of one <dict> in <plist>");
        return std::nullopt;
    }

    ParticleConfig config;
    std::string_view textureImageData;
    // Keys and values are siblings in turn. The body moves `key` onto its value and the loop's own
    // step then moves past it. A key given twice takes its last accepted value.
    for (pugi::xml_node key = dict.first_child(); key; key = key.next_sibling()) {
        if (key.type() != pugi::node_element || std::string_view(key.name()) != "key") {
            const std::string found =
                key.type() == pugi::node_element ? "<" + std::string(key.name()).substr(0, 64) + ">" : "text";
            reader.error(found + " where a <key> should be");
            return std::nullopt;
        }
        const std::string_view name = trimmed(key.text().get());
        const pugi::xml_node value = key.next_sibling();
        // Also catches a key followed directly by another key, since "key" is not among the value
        // elements.
        if (!value || value.type() != pugi::node_element || !isPlistValueElement(value.name())) {
            reader.error("key \"" + std::string(name.substr(0, 64)) + "\" has no value");
            return std::nullopt;
        }
        // Done before the value is looked at, so that the `continue` below still steps to the next
        // key.
        key = value;

        if (const NumberKey* numberKey = findNumberKey(name)) {
            reader.readNumber(*numberKey, value, config);
        } else if (name == kTextureFileNameKey || name == kTextureImageDataKey) {
            const std::string_view type = value.name();
            // Editors write the image as <string>; <data> is the list's own base64 type.
            if (type != "string" && !(type == "data" && name == kTextureImageDataKey)) {
                reader.warn(name, "not a string, ignored:", type);
                continue;
            }
            const std::string_view content = trimmed(value.text().get());
            if (name == kTextureFileNameKey)
                config.textureFileName = std::string(content);
            else
                textureImageData = content;
        }
        // Any other key belongs to some editor's extras and is ignored.
    }

    // Decoded after the loop, so the order of the keys does not matter and a repeated image is
    // decoded just once. Empty image data counts as none.
    if (!textureImageData.empty() && !readEmbeddedImage(reader, textureImageData, config)) return std::nullopt;
    // The name is looked up only when there is no embedded image.
    if (config.textureImage.empty() && !config.textureFileName.empty() &&
        !AssetFiles::isBareName(config.textureFileName)) {
        reader.error("textureFileName \"" + config.textureFileName.substr(0, 128) +
                     "\" is not a bare file name; refused, drawing the placeholder");
        config.textureFileName.clear();
        // Tells a refused name from an absent one, as both leave textureFileName empty:
        // textureFor() draws the placeholder for the first and the built-in dot for the second.
        config.textureFileNameRefused = true;
    }
    return config;
}

}  // namespace eng
