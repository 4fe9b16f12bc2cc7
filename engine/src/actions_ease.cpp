// Easing wrappers: back-in-out and sine-in.
#include <cmath>
#include <numbers>

#include "actions_internal.hpp"
#include "engine/actions.hpp"

namespace eng {

using detail::autoreleased;

// The wrapper takes over the inner action's duration, read before anything checks the pointer, so
// the create functions turn null away first.
EaseAction::EaseAction(IntervalAction* inner) : IntervalAction(inner->duration()), inner_(inner) { inner_->retain(); }

EaseAction::~EaseAction() { inner_->release(); }

void EaseAction::start(Node* target) {
    IntervalAction::start(target);
    // Gives the inner action its target and lets it capture its start values.
    inner_->start(target);
}

void EaseAction::stop() {
    IntervalAction::stop();
    inner_->stop();
}

EaseBackInOut* EaseBackInOut::create(IntervalAction* inner) {
    return inner ? autoreleased(new EaseBackInOut(inner)) : nullptr;
}

// Overshoots at both ends: t = 0.25 gives about -0.1 and t = 0.75 about 1.1, while 0, 0.5 and 1
// map to themselves. Updates driven by it must accept values outside 0 to 1.
float EaseBackInOut::curve(float t) {
    constexpr double s = 1.70158 * 1.525;
    double u = 2.0 * t;
    if (u < 1) return static_cast<float>(u * u * ((s + 1) * u - s) / 2);
    u -= 2;
    return static_cast<float>((u * u * ((s + 1) * u + s) + 2) / 2);
}

Action* EaseBackInOut::clone() const {
    // The cast is unchecked and relies on an interval action's clone() being an interval action
    // too.
    return EaseBackInOut::create(static_cast<IntervalAction*>(inner_->clone()));
}

EaseSineIn* EaseSineIn::create(IntervalAction* inner) { return inner ? autoreleased(new EaseSineIn(inner)) : nullptr; }

float EaseSineIn::curve(float t) {
    if (t >= 1) return 1;   // cos(π/2) is not quite 0 in floating point
    return static_cast<float>(1.0 - std::cos(t * std::numbers::pi / 2));
}

Action* EaseSineIn::clone() const { return EaseSineIn::create(static_cast<IntervalAction*>(inner_->clone())); }

}  // namespace eng
