// Turns each script command into touches, frames and outputs, keeping count
// of the script's fingers that are down.
#include "script_player.hpp"

#include <algorithm>
#include <cmath>
#include <map>

namespace desktop {

int framesFor(double seconds, double interval) {
    if (!(interval > 0)) return 0;
    return static_cast<int>(std::lround(seconds / interval));
}

namespace {

using eng::TouchPhase;

struct FingerVerb {
    Verb verb;
    TouchPhase phase;
};
constexpr FingerVerb kFingerVerbs[] = {
    {Verb::Down, TouchPhase::Began},
    {Verb::Move, TouchPhase::Moved},
    {Verb::Up, TouchPhase::Ended},
    {Verb::Cancel, TouchPhase::Cancelled},
};

TouchPhase phaseOf(Verb verb) {
    for (const FingerVerb& entry : kFingerVerbs)
        if (entry.verb == verb) return entry.phase;
    return TouchPhase::Began;
}

class Player {
public:
    Player(ScriptTarget& target, const std::string& scriptFile) : target_(target), file_(scriptFile) {}

    // One command; false when the run stopped or an output failed (`error` set then).
    bool play(const Command& c, std::string& error);

private:
    // Whether the line's touches can reach the game; says why not when they cannot.
    bool applies(const Command& line);
    void sendIfApplies(const Command& line);
    void send(TouchPhase phase, int id, eng::Vec2 at);
    // Tap and drag: finger 0 over several frames.
    bool playFingerZero(const Command& c);
    // A backgrounded app holds no fingers: the window may have sent it there.
    void cancelHeld();
    void warn(const Command& line, const std::string& what) {
        target_.warn(file_ + ":" + std::to_string(line.line) + ": warning: " + what);
    }

    ScriptTarget& target_;
    const std::string& file_;
    std::map<int, eng::Vec2> held_;   // the fingers down, by id, where each last was
};

bool Player::applies(const Command& line) {
    const std::string verb(verbName(line.verb));
    if (target_.inBackground()) {
        warn(line, verb + " skipped: the game is in the background and gets no touches");
        return false;
    }
    const bool needsFingerDown = line.verb == Verb::Move || line.verb == Verb::Up || line.verb == Verb::Cancel;
    if (needsFingerDown && !held_.count(line.touchId)) {
        warn(line, verb + " skipped: finger " + std::to_string(line.touchId) + " is not down");
        return false;
    }
    return true;
}

void Player::send(TouchPhase phase, int id, eng::Vec2 at) {
    target_.touch(phase, id, at);
    if (phase == TouchPhase::Began || phase == TouchPhase::Moved)
        held_[id] = at;
    else
        held_.erase(id);
}

void Player::cancelHeld() {
    for (const auto& [id, at] : held_) target_.touch(TouchPhase::Cancelled, id, at);
    held_.clear();
}

void Player::sendIfApplies(const Command& line) {
    if (applies(line)) send(phaseOf(line.verb), line.touchId, line.from);
}

bool Player::playFingerZero(const Command& c) {
    // Each step sends its touch, unless the line cannot apply or the window
    // went to the background meanwhile, then runs a frame.
    const bool live = applies(c);
    const auto step = [&](TouchPhase phase, eng::Vec2 at) {
        if (live && !target_.inBackground()) send(phase, 0, at);
        return target_.frame();
    };
    if (c.verb == Verb::Tap) return step(TouchPhase::Began, c.from) && step(TouchPhase::Ended, c.from);
    if (!step(TouchPhase::Began, c.from)) return false;
    const int steps = std::max(1, framesFor(c.seconds, target_.frameInterval()));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        if (!step(TouchPhase::Moved, c.from + (c.to - c.from) * t)) return false;
    }
    return step(TouchPhase::Ended, c.to);
}

bool Player::play(const Command& c, std::string& error) {
    if (target_.inBackground()) cancelHeld();
    switch (c.verb) {
        case Verb::Tap:
        case Verb::Drag:
            return playFingerZero(c);
        case Verb::Down:
        case Verb::Move:
        case Verb::Up:
        case Verb::Cancel:
            sendIfApplies(c);
            return target_.frame();
        case Verb::Together:
            for (const Command& line : c.touches) sendIfApplies(line);
            return target_.frame();
        case Verb::Wait:
            for (int i = framesFor(c.seconds, target_.frameInterval()); i > 0; --i)
                if (!target_.frame()) return false;
            return true;
        case Verb::Background:
            cancelHeld();
            target_.background();
            return true;
        case Verb::Foreground:
            target_.foreground();
            return true;
        case Verb::Screenshot:
            return target_.screenshot(c.file, error);
        case Verb::Dump:
            return target_.dump(c.file, error);
        case Verb::End:
            return true;
    }
    return true;
}

}  // namespace

std::string playScript(const std::vector<Command>& commands, const std::string& scriptFile, ScriptTarget& target) {
    Player player(target, scriptFile);
    for (const Command& command : commands) {
        std::string error;
        if (player.play(command, error)) continue;
        if (error.empty()) return "";   // the run was stopped
        return scriptFile + ":" + std::to_string(command.line) + ": " + error;
    }
    return "";
}

}  // namespace desktop
