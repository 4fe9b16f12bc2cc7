// Parses the runner's command line.
#include "options.hpp"

#include <charconv>
#include <string_view>

namespace desktop {
namespace {

// Turns the command line into an Options value, or into a message about the first thing wrong with
// it. Flags and --size are matched by name; the options that take plain text go through a table
// pairing each name with the member it fills, so another of that kind needs only a member, a row
// and a usage line. The rule that ties two options together is checked after the loop, so their
// order does not matter.
constexpr int kMaxFrameSide = 16384;

std::optional<int> parseSide(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, as in "768px"; from_chars itself reports empty
    // text, a leading plus or space, and numbers too large for int.
    if (error != std::errc() || end != text.data() + text.size() || value <= 0 || value > kMaxFrameSide)
        return std::nullopt;
    return value;
}

// The options that take one value, and where the value goes.
struct ValueOption {
    std::string_view name;
    // A pointer to member: it names a string field of Options without needing an object, and is
    // applied to the real one with `.*` in parseOptions.
    std::string Options::*field;
};
constexpr ValueOption kValueOptions[] = {
    {"--script", &Options::scriptFile},
    {"--events", &Options::eventsFile},
    {"--assets", &Options::assetsFolder},
};

}  // namespace

const char* const kUsage =
    "usage: makeover [--size WxH] [--assets DIR] [--headless] [--script FILE] [--events FILE]\n"
    "  --size WxH      the frame in pixels (default 768x1024, scaled to fit the screen)\n"
    "  --assets DIR    a folder looked through before the asset pack\n"
    "  --headless      no window and no sound card; needs --script\n"
    "  --script FILE   runs the script's lines, then exits\n"
    "  --events FILE   writes log lines, audio calls and scene starts as JSON lines\n";

std::optional<eng::Size> parseFrameSize(const std::string& text) {
    // Splits at the first x, so "768x1024" gives 768 and 1024, while "1x2x3" leaves "2x3" for the
    // height, which parseSide refuses.
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto width = parseSide(std::string_view(text).substr(0, x));
    const auto height = parseSide(std::string_view(text).substr(x + 1));
    if (!width || !height) return std::nullopt;
    return eng::Size(static_cast<float>(*width), static_cast<float>(*height));
}

std::variant<Options, std::string> parseOptions(int argc, const char* const* argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--size") {
            if (!hasValue) return std::string("--size needs a value WxH");
            options.frameSize = parseFrameSize(argv[++i]);
            if (!options.frameSize)
                return "--size: '" + std::string(argv[i]) + "' is not WxH with sides from 1 to 16384";
        } else {
            const ValueOption* match = nullptr;
            for (const ValueOption& option : kValueOptions)
                if (option.name == arg) match = &option;
            // Tested before the missing value, so an unknown last argument is reported as unknown
            // and not as lacking a value.
            if (!match) return "unknown argument '" + std::string(arg) + "'";
            if (!hasValue) return std::string(arg) + " needs a value";
            options.*(match->field) = argv[++i];
            // An empty string in Options stands for an option that was not given, so an explicit
            // empty value has to be refused here.
            if ((options.*(match->field)).empty()) return std::string(arg) + " needs a non-empty value";
        }
    }
    if (options.headless && options.scriptFile.empty() && !options.help)
        return std::string("--headless needs --script FILE");
    return options;
}

}  // namespace desktop
