// The runner's command line: frame size, mode, script, events and assets.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/math.hpp"

namespace desktop {

struct Options {
    std::optional<eng::Size> frameSize;   // --size WxH; absent: 768 × 1024 fitted to the screen
    bool headless = false;                // --headless
    std::string scriptFile;               // --script FILE
    std::string eventsFile;               // --events FILE
    std::string assetsFolder;             // --assets DIR
    bool help = false;
};

// The options, or the message that says what is wrong with them.
std::variant<Options, std::string> parseOptions(int argc, const char* const* argv);

// "WxH" with positive whole numbers up to 16384 each.
std::optional<eng::Size> parseFrameSize(const std::string& text);

extern const char* const kUsage;

}  // namespace desktop
