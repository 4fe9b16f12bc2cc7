// A kept move runs inside a wrapper that drives it with the same time and
// can be ended early; an ended wrapper writes nothing more and leaves the
// action runner at its next pass.
#include "chrome/tool_moves.hpp"

#include <algorithm>

#include "engine/actions.hpp"
#include "engine/node.hpp"

namespace game {

class ToolMoves::Stoppable final : public eng::IntervalAction {
public:
    explicit Stoppable(eng::IntervalAction* move) : IntervalAction(move->duration()), move_(move) { move_->retain(); }
    ~Stoppable() override { move_->release(); }

    void start(eng::Node* target) override {
        IntervalAction::start(target);
        move_->start(target);
    }
    void stop() override {
        IntervalAction::stop();
        move_->stop();
    }
    void update(float t) override { move_->update(t); }
    eng::Action* clone() const override {
        auto* copy = new Stoppable(static_cast<eng::IntervalAction*>(move_->clone()));
        copy->autorelease();
        return copy;
    }

    void end() { done_ = true; }
    // Finished, ended, or dropped with its node.
    bool over() const { return isDone() || target() == nullptr; }

private:
    eng::IntervalAction* move_;
};

ToolMoves::~ToolMoves() {
    for (Stoppable* move : running_) move->release();
}

void ToolMoves::run(eng::Node* tool, eng::IntervalAction* move) {
    if (!tool || !move) return;
    forgetEnded();
    auto* kept = new Stoppable(move);   // the list's own reference
    running_.push_back(kept);
    tool->runAction(kept);
}

void ToolMoves::stopFor(const eng::Node* tool) {
    for (Stoppable* move : running_)
        if (move->target() == tool) move->end();
    forgetEnded();
}

void ToolMoves::forgetEnded() {
    std::erase_if(running_, [](Stoppable* move) {
        if (!move->over()) return false;
        move->release();
        return true;
    });
}

}  // namespace game
