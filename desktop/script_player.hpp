// Plays script commands against a running game, frame by frame.
#pragma once

#include <string>
#include <vector>

#include "engine/events.hpp"
#include "engine/math.hpp"
#include "script.hpp"

namespace desktop {

// What the script drives: the host's frames, touches, hooks and outputs.
class ScriptTarget {
public:
    virtual ~ScriptTarget() = default;
    // Runs one frame; false when the run must stop (the window closed, or a
    // stop signal came).
    virtual bool frame() = 0;
    virtual double frameInterval() const = 0;
    // Frame pixels, origin top-left, to the view.
    virtual void touch(eng::TouchPhase phase, int id, eng::Vec2 pixel) = 0;
    virtual void background() = 0;
    virtual void foreground() = 0;
    // Whether the game is in the background now, by the script or the window.
    virtual bool inBackground() const = 0;
    // False with `error` set when the file cannot be written.
    virtual bool screenshot(const std::string& file, std::string& error) = 0;
    virtual bool dump(const std::string& file, std::string& error) = 0;
    // "FILE:LINE: warning: ..." about a line that was skipped; the run goes on.
    virtual void warn(const std::string& message) = 0;
};

// The frames `seconds` take at `interval`, rounded to whole frames.
int framesFor(double seconds, double interval);

// Runs the commands in order. Returns "" when the script ran to its end (or
// the run was stopped), else "FILE:LINE: what went wrong". A touch line that
// cannot apply (a finger that is not down; any touch while the game is in
// the background) sends nothing, is warned about, and still takes its frames.
std::string playScript(const std::vector<Command>& commands, const std::string& scriptFile, ScriptTarget& target);

}  // namespace desktop
