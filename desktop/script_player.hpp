// Plays script commands against a running game, frame by frame.
#pragma once

#include <string>
#include <vector>

#include "engine/math.hpp"
#include "script.hpp"

namespace desktop {

// What the script drives: the host's frames, touches, hooks and outputs.
class ScriptTarget {
public:
    virtual ~ScriptTarget() = default;
    // Runs one frame; false when the player closed the window (stop playing).
    virtual bool frame() = 0;
    virtual double frameInterval() const = 0;
    // Frame pixels, origin top-left, to the view.
    virtual void touch(Verb phase, int id, eng::Vec2 pixel) = 0;
    virtual void background() = 0;
    virtual void foreground() = 0;
    // False with `error` set when the file cannot be written.
    virtual bool screenshot(const std::string& file, std::string& error) = 0;
    virtual bool dump(const std::string& file, std::string& error) = 0;
};

// The frames `seconds` take at `interval`, rounded to whole frames.
int framesFor(double seconds, double interval);

// Runs the commands in order. Returns "" when the script ran to its end (or
// the window was closed), else "FILE:LINE: what went wrong".
std::string playScript(const std::vector<Command>& commands, const std::string& scriptFile, ScriptTarget& target);

}  // namespace desktop
