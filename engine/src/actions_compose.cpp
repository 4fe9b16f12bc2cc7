// Composition: sequences, endless repeats and instant function calls.
#include "actions_internal.hpp"
#include "engine/actions.hpp"

namespace eng {

using detail::autoreleased;

// --- sequence --------------------------------------------------------------------

Sequence* Sequence::create(std::vector<Action*> actions) { return autoreleased(new Sequence(std::move(actions))); }

Sequence::Sequence(std::vector<Action*> actions) {
    for (Action* action : actions) {
        // Null entries are dropped here, so the other methods can use every element of actions_
        // unchecked.
        if (!action) continue;
        // Keeps the child past the pool drain that would otherwise free a freshly created,
        // autoreleased action; the destructor gives this reference back.
        action->retain();
        actions_.push_back(action);
    }
}

Sequence::~Sequence() {
    for (Action* action : actions_) action->release();
}

// Starts only the first child. Each later one is started by advance() when its predecessor
// finishes.
void Sequence::start(Node* target) {
    Action::start(target);
    current_ = 0;
    done_ = false;
    if (!actions_.empty()) actions_.front()->start(target);
}

void Sequence::stop() {
    Action::stop();
    for (Action* action : actions_) action->stop();
}

// Returns the part of dt the sequence did not use. With children of 0.25 s and 0.5 s, advance(0.4)
// finishes the first with 0.15 left, gives that to the second and returns 0. An empty sequence is
// done at once and returns all of dt.
float Sequence::advance(float dt) {
    if (done_ || !target_) return dt;
    float remaining = dt;
    while (current_ < actions_.size()) {
        Action* child = actions_[current_];
        const float left = child->advance(remaining);
        if (!target_) return 0;   // stopped from inside the child (a call that stops the node's actions)
        if (!child->isDone()) return 0;
        // The finished child has written its end value; only now does the
        // next one capture its start values.
        if (++current_ < actions_.size()) actions_[current_]->start(target_);
        remaining = left;
    }
    done_ = true;
    return remaining;
}

// One child with a negative duration makes the total -1 instead of being added in.
float Sequence::duration() const {
    float total = 0;
    for (const Action* action : actions_) {
        const float d = action->duration();
        if (d < 0) return -1;
        total += d;
    }
    return total;
}

Action* Sequence::clone() const {
    std::vector<Action*> copies;
    copies.reserve(actions_.size());
    for (const Action* action : actions_) copies.push_back(action->clone());
    return Sequence::create(std::move(copies));
}

// --- repeat forever --------------------------------------------------------------

RepeatForever* RepeatForever::create(Action* inner) {
    return inner ? autoreleased(new RepeatForever(inner)) : nullptr;
}

RepeatForever::RepeatForever(Action* inner) : inner_(inner) { inner_->retain(); }

RepeatForever::~RepeatForever() { inner_->release(); }

void RepeatForever::start(Node* target) {
    Action::start(target);
    inner_->start(target);
}

void RepeatForever::stop() {
    Action::stop();
    inner_->stop();
}

// Carries leftover time into the next round: with an inner action of 0.5 s, advance(1.2) finishes
// two rounds and puts about 0.2 s into the third.
float RepeatForever::advance(float dt) {
    if (!target_) return 0;
    float remaining = dt;
    for (;;) {
        const float left = inner_->advance(remaining);
        if (!target_ || !inner_->isDone()) return 0;
        // Restarted even when no time is left, so the next advance finds the inner action ready
        // rather than done.
        inner_->start(target_);
        // A round that takes no time would spin forever on any leftover.
        if (left <= 0 || inner_->duration() <= detail::kTimeTolerance) return 0;
        remaining = left;
    }
}

Action* RepeatForever::clone() const { return RepeatForever::create(inner_->clone()); }

// --- call function ---------------------------------------------------------------

CallFunc* CallFunc::create(std::function<void()> fn) { return autoreleased(new CallFunc(std::move(fn))); }

void CallFunc::start(Node* target) {
    Action::start(target);
    done_ = false;
}

float CallFunc::advance(float dt) {
    if (done_ || !target_) return dt;
    // Set before the call, so the function counts as run even if it stops this action or advances
    // it again. The call takes no time, hence the whole dt goes back.
    done_ = true;
    if (fn_) fn_();
    return dt;
}

Action* CallFunc::clone() const { return CallFunc::create(fn_); }

}  // namespace eng
