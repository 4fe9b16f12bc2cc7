// Frame animations: an image list shown on a sprite at a fixed delay.
#include <algorithm>
#include <cmath>

#include "actions_internal.hpp"
#include "engine/actions.hpp"
#include "engine/sprite.hpp"

namespace eng {

using detail::autoreleased;

Animation* Animation::create(std::vector<std::string> frameFiles, float delayPerFrame, unsigned loops) {
    return autoreleased(new Animation(std::move(frameFiles), std::max(0.0f, delayPerFrame), loops));
}

Animate* Animate::create(Animation* animation) { return animation ? autoreleased(new Animate(animation)) : nullptr; }

Animate::Animate(Animation* animation) : IntervalAction(animation->totalDuration()), animation_(animation) {
    animation_->retain();
}

Animate::~Animate() { animation_->release(); }

void Animate::start(Node* target) {
    IntervalAction::start(target);
    shownFrame_ = -1;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    const std::vector<std::string>& frames = animation_->frames();
    if (!sprite || frames.empty()) return;

    const std::size_t count = frames.size();
    std::size_t frame = count - 1;
    const double delay = animation_->delayPerFrame();
    if (t < 1 && delay > 0) {
        // Frame boundaries get the same tolerance as action ends, so frame i
        // shows from the advance in which i × delay is reached.
        const double time = static_cast<double>(t) * duration_;
        const double step = std::floor((time + detail::kTimeTolerance) / delay);
        const double lastStep = static_cast<double>(count) * animation_->loops() - 1;
        frame = static_cast<std::size_t>(std::clamp(step, 0.0, std::max(0.0, lastStep))) % count;
    }
    if (static_cast<int>(frame) == shownFrame_) return;
    shownFrame_ = static_cast<int>(frame);
    sprite->setTexture(frames[frame]);
}

Action* Animate::clone() const { return Animate::create(animation_); }

}  // namespace eng
