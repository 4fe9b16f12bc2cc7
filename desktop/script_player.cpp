// Turns each script command into touches, frames and outputs.
#include "script_player.hpp"

#include <algorithm>
#include <cmath>

namespace desktop {

int framesFor(double seconds, double interval) {
    if (!(interval > 0)) return 0;
    return static_cast<int>(std::lround(seconds / interval));
}

namespace {

// One command; false when the window closed or an output failed (`error` set then).
bool play(const Command& c, ScriptTarget& target, std::string& error) {
    const auto touchAndFrame = [&](Verb phase, int id, eng::Vec2 at) {
        target.touch(phase, id, at);
        return target.frame();
    };
    switch (c.verb) {
        case Verb::Tap:
            return touchAndFrame(Verb::Down, 0, c.from) && touchAndFrame(Verb::Up, 0, c.from);
        case Verb::Down:
        case Verb::Move:
        case Verb::Up:
            return touchAndFrame(c.verb, c.touchId, c.from);
        case Verb::Drag: {
            if (!touchAndFrame(Verb::Down, 0, c.from)) return false;
            const int steps = std::max(1, framesFor(c.seconds, target.frameInterval()));
            for (int i = 1; i <= steps; ++i) {
                const float t = static_cast<float>(i) / static_cast<float>(steps);
                if (!touchAndFrame(Verb::Move, 0, c.from + (c.to - c.from) * t)) return false;
            }
            return touchAndFrame(Verb::Up, 0, c.to);
        }
        case Verb::Wait:
            for (int i = framesFor(c.seconds, target.frameInterval()); i > 0; --i)
                if (!target.frame()) return false;
            return true;
        case Verb::Background:
            target.background();
            return true;
        case Verb::Foreground:
            target.foreground();
            return true;
        case Verb::Screenshot:
            return target.screenshot(c.file, error);
        case Verb::Dump:
            return target.dump(c.file, error);
    }
    return true;
}

}  // namespace

std::string playScript(const std::vector<Command>& commands, const std::string& scriptFile, ScriptTarget& target) {
    for (const Command& command : commands) {
        std::string error;
        if (play(command, target, error)) continue;
        if (error.empty()) return "";   // the window was closed
        return scriptFile + ":" + std::to_string(command.line) + ": " + error;
    }
    return "";
}

}  // namespace desktop
