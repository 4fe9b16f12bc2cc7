// The headless script: its lines, parsed and checked before anything runs.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math.hpp"

namespace desktop {

enum class Verb {
    Tap, Down, Move, Up, Cancel, Drag, Wait, Background, Foreground, Screenshot, Dump,
    Together,   // a block of finger lines delivered in one frame
    End,        // closes a together block; never reaches the player
};

struct Command {
    Verb verb;
    int line = 0;           // 1-based, for messages
    eng::Vec2 from;         // frame pixels, origin top-left (tap, down, move, up, cancel, drag)
    eng::Vec2 to;           // drag's end
    int touchId = 0;
    double seconds = 0;     // wait, drag
    std::string file;       // screenshot, dump
    std::vector<Command> touches;   // together: its down, move, up and cancel lines, in order
};

// The commands, or "FILE:LINE: what is wrong". Points must lie in the frame.
std::variant<std::vector<Command>, std::string> parseScript(const std::string& text, const std::string& fileName,
                                                           eng::Size frameSize);

// The same for a file on disk; a file that cannot be read is an error too.
std::variant<std::vector<Command>, std::string> loadScript(const std::string& fileName, eng::Size frameSize);

// The word that names the verb in a script: "cancel".
std::string_view verbName(Verb verb);

// Every verb with its arguments and what it does, a line each, for --help.
std::string scriptReference();

}  // namespace desktop
