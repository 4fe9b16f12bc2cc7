// The moves a tool scene starts on its tools by itself (a page slide, the
// ease of a release), kept so that a pick-up can end them: a tool in the
// hand stays under its finger, while its other actions (an animation, say)
// play on.
#pragma once

#include <vector>

namespace eng {
class IntervalAction;
class Node;
}  // namespace eng

namespace game {

class ToolMoves {
public:
    ToolMoves() = default;
    ToolMoves(const ToolMoves&) = delete;
    ToolMoves& operator=(const ToolMoves&) = delete;
    ~ToolMoves();

    // Runs `move` on `tool` as runAction would, and keeps it while it runs.
    void run(eng::Node* tool, eng::IntervalAction* move);
    // Ends every kept move of `tool` at once, where the tool now stands.
    void stopFor(const eng::Node* tool);

private:
    class Stoppable;
    void forgetEnded();

    std::vector<Stoppable*> running_;   // each retained until it is forgotten
};

}  // namespace game
