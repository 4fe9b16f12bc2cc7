// The timed property actions: move, scale, rotate and fade.
#include <algorithm>
#include <cmath>

#include "actions_internal.hpp"
#include "engine/actions.hpp"
#include "engine/node.hpp"

namespace eng {

using detail::autoreleased;
using detail::lerp;

// The target is not retained here. A null target_ also marks a stopped action, which advance()
// tests.
void Action::start(Node* target) { target_ = target; }

void Action::stop() { target_ = nullptr; }

void IntervalAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    done_ = false;
}

// Returns the time left after the end, so a sequence can pass it on: at 0.4 s of 0.5 s, a dt of
// 0.25 returns about 0.15.
float IntervalAction::advance(float dt) {
    if (done_ || !target_) return dt;
    elapsed_ += dt;
    if (elapsed_ + detail::kTimeTolerance >= duration_) {
        done_ = true;
        // Writes the exact end value, whatever the last step was.
        update(1.0f);
        // Ending within the tolerance can leave elapsed_ just below duration_; the max keeps the
        // leftover from going negative.
        return static_cast<float>(std::max(0.0, elapsed_ - duration_));
    }
    // A zero duration never reaches this division, since the test above already ends it.
    update(static_cast<float>(elapsed_ / duration_));
    return 0;
}

// --- move ------------------------------------------------------------------------

MoveTo* MoveTo::create(float duration, const Vec2& target) { return autoreleased(new MoveTo(duration, target)); }

void MoveTo::start(Node* target) {
    IntervalAction::start(target);
    // Read at start, not at creation, so a move inside a sequence begins where the previous child
    // left the node.
    from_ = target->getPosition();
}

void MoveTo::update(float t) { target_->setPosition(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t)); }

Action* MoveTo::clone() const { return MoveTo::create(duration_, to_); }

// --- scale -----------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return autoreleased(new ScaleTo(duration, scaleX, scaleY));
}

void ScaleTo::start(Node* target) {
    IntervalAction::start(target);
    fromX_ = target->getScaleX();
    fromY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    target_->setScaleX(lerp(fromX_, toX_, t));
    target_->setScaleY(lerp(fromY_, toY_, t));
}

Action* ScaleTo::clone() const { return ScaleTo::create(duration_, toX_, toY_); }

// --- rotate ----------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) { return autoreleased(new RotateTo(duration, degrees)); }

void RotateTo::start(Node* target) {
    IntervalAction::start(target);
    from_ = target->getRotation();
}

// Interpolates the plain numbers and does not look for the shorter way round: from 350 to 10
// passes through 180.
void RotateTo::update(float t) { target_->setRotation(lerp(from_, to_, t)); }

Action* RotateTo::clone() const { return RotateTo::create(duration_, to_); }

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    return autoreleased(new RotateBy(duration, deltaDegrees));
}

void RotateBy::start(Node* target) {
    IntervalAction::start(target);
    from_ = target->getRotation();
}

void RotateBy::update(float t) {
    // Computed from the start angle each time rather than added step by step, so rounding errors
    // do not build up. From 30 with a delta of 90, t = 0.5 gives 75.
    target_->setRotation(static_cast<float>(static_cast<double>(from_) + static_cast<double>(delta_) * t));
}

Action* RotateBy::clone() const { return RotateBy::create(duration_, delta_); }

// --- fade ------------------------------------------------------------------------

FadeOut* FadeOut::create(float duration) { return autoreleased(new FadeOut(duration)); }

void FadeOut::start(Node* target) {
    IntervalAction::start(target);
    from_ = target->getOpacity();
}

void FadeOut::update(float t) {
    // Scales the opacity found at start: 255 at t = 0.5 gives 127.5, rounded to 128. The clamp
    // keeps the cast in range when an easing curve passes a t below 0 or above 1.
    const double value = std::clamp(std::round(static_cast<double>(from_) * (1.0 - t)), 0.0, 255.0);
    target_->setOpacity(static_cast<std::uint8_t>(value));
}

Action* FadeOut::clone() const { return FadeOut::create(duration_); }

}  // namespace eng
