// The particle presets (bursts, endless drifts, sprays, air, smoke) and
// their property-list text with a zlib-compressed embedded texture.
#include "particle_file.hpp"

#include <zlib.h>

#include <array>
#include <utility>
#include <cstdio>
#include <string_view>

#include "png_codec.hpp"

namespace stand_in {
namespace {

// Builds a particle file as property-list text from a named row of a preset table, a colour and a
// texture drawn in code. makeParticleFile looks up the row, writes its numbers under the format's
// keys, and adds start and finish colours. The texture goes in last: makeTexture paints it,
// encodePng encodes it, zlibCompress packs it and base64 makes it text. The shape comes from the
// preset and the tint from the caller, so one preset serves many colours.
enum class Texture { Star, Dot, Puff };

// The rows of kPresets fill these fields by position, so a field added or moved here needs the
// same change in each row.
struct Preset {
    std::string_view name;
    int maxParticles;
    float duration;  // -1: endless
    float angle, angleVariance, speed, speedVariance;
    float gravityX, gravityY;
    float radialAcceleration, tangentialAcceleration;
    float lifespan, lifespanVariance;
    float startSize, startSizeVariance, finishSize;
    float sourceVarianceX, sourceVarianceY;
    // A value above 0 also makes makeParticleFile give the starting rotation a variance of 180.
    float rotationEnd;
    // Particles fade from this alpha to 0, which makeParticleFile writes as the finish alpha for
    // each preset.
    float startAlpha;
    bool additive;
    Texture texture;
};

// Bursts last a fraction of a second and their particles about a second;
// the drifting stars, the finger-following water and air, and the steam go
// on until their node is parked or hidden.
constexpr std::array<Preset, 8> kPresets{{
    {"burst", 120, 0.3f, 90, 180, 220, 60, 0, -150, 0, 0, 1.0f, 0.3f, 30, 10, 6, 40, 40, 180, 1.0f, true, Texture::Star},
    {"earring", 40, 0.25f, 90, 180, 90, 30, 0, -40, 0, 0, 0.8f, 0.2f, 16, 6, 2, 6, 6, 120, 1.0f, true, Texture::Star},
    {"sparkle", 80, 0.4f, 90, 180, 120, 40, 0, -60, 0, 0, 1.0f, 0.3f, 22, 8, 4, 30, 20, 90, 1.0f, true, Texture::Star},
    {"ring", 60, 0.3f, 0, 180, 140, 30, 0, 0, 0, 40, 1.0f, 0.2f, 22, 6, 4, 10, 10, 90, 1.0f, true, Texture::Star},
    {"drift", 60, -1, 90, 30, 30, 15, 0, 0, 0, 0, 6.0f, 2.0f, 18, 8, 10, 384, 512, 60, 0.9f, true, Texture::Star},
    {"spray", 150, -1, 270, 12, 380, 60, 0, -400, 0, 0, 0.8f, 0.2f, 18, 6, 8, 15, 5, 0, 0.9f, false, Texture::Dot},
    {"air", 100, -1, 270, 20, 260, 50, 0, 0, 0, 0, 0.6f, 0.2f, 24, 8, 48, 12, 6, 0, 0.5f, false, Texture::Puff},
    {"smoke", 80, -1, 90, 15, 80, 20, 0, 20, 0, 0, 2.0f, 0.5f, 40, 10, 90, 20, 6, 0, 0.4f, false, Texture::Puff},
}};

// The pointer refers to the constant table, so it stays valid for the whole run and must not be
// freed.
const Preset* findPreset(std::string_view name) {
    for (const Preset& p : kPresets)
        if (p.name == name) return &p;
    return nullptr;
}

// A 32 × 32 white texture; the particle colours tint it.
Canvas makeTexture(Texture kind) {
    constexpr int size = 32, centre2 = size;  // doubled coordinates
    Canvas c(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Doubling puts the centre between the middle pixels while keeping integers: dx runs
            // over the odd values from -31 to 31, and r2 = 1024 is the doubled radius, 32,
            // squared.
            const int dx = 2 * x + 1 - centre2, dy = 2 * y + 1 - centre2;
            const int d2 = dx * dx + dy * dy;
            const int r2 = size * size;
            int alpha = 0;
            if (kind == Texture::Dot) {
                // Solid out to three quarters of the radius (d2 up to 576), then fading to 0 at
                // the rim. At d2 = 800 the alpha is 255 * 224 / 448 = 127.
                alpha = d2 <= r2 * 9 / 16 ? 255 : (d2 <= r2 ? 255 * (r2 - d2) / (r2 * 7 / 16) : 0);
            } else if (kind == Texture::Puff) {
                // Fades from just under 200 at the middle to 0 at the rim with no solid core; at
                // d2 = 512 the alpha is 100.
                alpha = d2 < r2 ? 200 * (r2 - d2) / r2 : 0;
            } else {
                // A four-pointed star: bright where |dx|·|dy| is small, fading outwards.
                const int adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
                // The product stays small near the axes and grows along the diagonals, which forms
                // the points. Offsets (1, 31) give 31 and are drawn faintly, with alpha 15; (9, 9)
                // gives 81 and stays clear.
                const int arm = adx * ady;
                if (d2 < r2 && arm < 60) alpha = 255 * (r2 - d2) / r2;
                // Lifts the core to full strength. Its pixels already pass the arm test, but at
                // offsets (7, 7) the fade alone would give 230.
                if (d2 < r2 / 10) alpha = 255;
            }
            c.setPixel(x, y, {255, 255, 255, static_cast<std::uint8_t>(alpha > 255 ? 255 : alpha)});
        }
    return c;
}

std::vector<std::uint8_t> zlibCompress(const std::vector<std::uint8_t>& bytes) {
    // compressBound is the worst case. compress2 replaces size with the length really written, and
    // the resize below cuts off the unused tail.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::vector<std::uint8_t> out(size);
    if (compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), 9) != Z_OK) return {};
    out.resize(size);
    return out;
}

void addNumber(std::string& text, std::string_view key, double value) {
    char number[32];
    // "%g" keeps six significant digits and drops trailing zeros, so the float 0.3f is written as
    // 0.3. The decimal point follows the C locale setting, which must keep a dot for the file to
    // stay readable.
    std::snprintf(number, sizeof number, "%g", value);
    text += "\t<key>";
    text += key;
    text += "</key>\n\t<real>";
    text += number;
    text += "</real>\n";
}

void addInteger(std::string& text, std::string_view key, int value) {
    text += "\t<key>";
    text += key;
    text += "</key>\n\t<integer>" + std::to_string(value) + "</integer>\n";
}

// Channels are scaled from 0..255 to 0..1. The alpha argument is already in that range and is used
// in place of colour.a.
void addColour(std::string& text, std::string_view prefix, Rgba colour, float alpha) {
    addNumber(text, std::string(prefix) + "Red", colour.r / 255.0);
    addNumber(text, std::string(prefix) + "Green", colour.g / 255.0);
    addNumber(text, std::string(prefix) + "Blue", colour.b / 255.0);
    addNumber(text, std::string(prefix) + "Alpha", alpha);
}

}  // namespace

std::string base64(const std::vector<std::uint8_t>& bytes) {
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Each started group of three bytes becomes four characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // Bytes past the end count as zero bits, and '=' takes the place of the digits they would
        // fill. A single byte 77 gives the digits 19 and 16, so the result is "TQ==".
        const std::uint32_t n = (bytes[i] << 16) | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                                (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += kDigits[(n >> 18) & 63];
        out += kDigits[(n >> 12) & 63];
        out += i + 1 < bytes.size() ? kDigits[(n >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[n & 63] : '=';
    }
    return out;
}

bool isKnownParticlePreset(const std::string& preset) { return findPreset(preset) != nullptr; }

std::optional<std::string> makeParticleFile(const std::string& presetName, Rgba colour) {
    const Preset* p = findPreset(presetName);
    if (!p) return std::nullopt;
    std::string t =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<plist version=\"1.0\">\n<dict>\n";
    addInteger(t, "maxParticles", p->maxParticles);
    addInteger(t, "emitterType", 0);
    // Keys with no matching preset field are written as fixed zeros, so each file carries the same
    // set of keys.
    const std::pair<std::string_view, double> numbers[] = {
        {"duration", p->duration},
        {"angle", p->angle},
        {"angleVariance", p->angleVariance},
        {"speed", p->speed},
        {"speedVariance", p->speedVariance},
        {"gravityx", p->gravityX},
        {"gravityy", p->gravityY},
        {"radialAcceleration", p->radialAcceleration},
        {"radialAccelVariance", 0},
        {"tangentialAcceleration", p->tangentialAcceleration},
        {"tangentialAccelVariance", 0},
        {"particleLifespan", p->lifespan},
        {"particleLifespanVariance", p->lifespanVariance},
        {"startParticleSize", p->startSize},
        {"startParticleSizeVariance", p->startSizeVariance},
        {"finishParticleSize", p->finishSize},
        {"finishParticleSizeVariance", 0},
        {"rotationStart", 0},
        {"rotationStartVariance", p->rotationEnd > 0 ? 180 : 0},
        {"rotationEnd", p->rotationEnd},
        {"rotationEndVariance", 0},
        {"sourcePositionVariancex", p->sourceVarianceX},
        {"sourcePositionVariancey", p->sourceVarianceY},
        {"maxRadius", 0},
        {"maxRadiusVariance", 0},
        {"minRadius", 0},
        {"minRadiusVariance", 0},
        {"rotatePerSecond", 0},
        {"rotatePerSecondVariance", 0},
    };
    for (const auto& [key, value] : numbers) addNumber(t, key, value);
    addColour(t, "startColor", colour, p->startAlpha);
    // Lets each colour channel vary by 25 / 255, about 0.1, while alpha stays exact.
    addColour(t, "startColorVariance", {25, 25, 25, 0}, 0);
    addColour(t, "finishColor", colour, 0);
    addColour(t, "finishColorVariance", {0, 0, 0, 0}, 0);
    addInteger(t, "blendFuncSource", 770);
    // Only this destination factor separates additive presets from the others; the source factor
    // is the same for both.
    addInteger(t, "blendFuncDestination", p->additive ? 1 : 771);
    // A reader has to undo these steps in reverse: base64, then zlib, then PNG.
    t += "\t<key>textureImageData</key>\n\t<string>" + base64(zlibCompress(encodePng(makeTexture(p->texture)))) +
         "</string>\n";
    t += "</dict>\n</plist>\n";
    return t;
}

}  // namespace stand_in
