// The fade transition: out to a colour over the old scene, in over the new.
#include <cmath>
#include <utility>

#include "engine/director.hpp"
#include "engine/render.hpp"
#include "frame_timing.hpp"

namespace eng {

// Shows the old scene under a thickening colour, then the new one as the colour thins, while both
// scenes keep running. The director calls begin() once, then tick() on each unpaused frame; once
// finished_ is set it takes both scenes out and disposes of the fade. The fade holds one reference
// to each scene until then, and the destructor releases whichever were not taken, as when a
// pending fade is dropped.
FadeTransition* FadeTransition::create(float duration, Scene* incoming, Color4B color) {
    return makeAutoreleased<FadeTransition>(duration, incoming, color);
}

bool FadeTransition::init(float duration, Scene* incoming, Color4B color) {
    if (!incoming || !Scene::init()) return false;
    incoming->retain();
    incoming_ = incoming;
    duration_ = duration > 0 ? duration : 0;
    color_ = color;
    return true;
}

FadeTransition::~FadeTransition() {
    if (outgoing_) outgoing_->release();
    if (incoming_) incoming_->release();
}

void FadeTransition::begin(Scene* outgoing) {
    // Takes over the caller's reference, hence no retain; null when the fade is the first scene,
    // so the first half draws only the colour.
    outgoing_ = outgoing;
    Scene::onEnter();
    // The new scene's actions and one-shots count from the next advance.
    incoming_->onEnter();
}

void FadeTransition::tick(float dt) {
    elapsed_ += dt;
    if (elapsed_ + detail::kTimeTolerance >= duration_) finished_ = true;
}

Scene* FadeTransition::takeIncoming() { return std::exchange(incoming_, nullptr); }

std::uint8_t FadeTransition::coverAlpha() const {
    // With duration 1, elapsed 0.25 gives cover 0.5 and alpha 128; elapsed 0.5 gives 255, just as
    // visit() switches scenes. A zero duration counts as complete.
    const double progress = duration_ > 0 ? std::fmin(1.0, elapsed_ / duration_) : 1.0;
    const double cover = progress < 0.5 ? progress * 2 : (1 - progress) * 2;
    return static_cast<std::uint8_t>(std::lround(std::fmax(0.0, cover) * 255));
}

void FadeTransition::onExit() {
    if (outgoing_ && outgoing_->isRunning()) outgoing_->onExit();
    if (incoming_ && incoming_->isRunning()) incoming_->onExit();
    Scene::onExit();
}

void FadeTransition::cleanup() {
    if (outgoing_) outgoing_->cleanup();
    if (incoming_) incoming_->cleanup();
    Scene::cleanup();
}

void FadeTransition::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    const bool firstHalf = duration_ > 0 && elapsed_ * 2 < duration_;
    if (Scene* shown = firstHalf ? outgoing_ : incoming_) shown->visit(renderer, parentToWorld);
    renderer.fillScreen({color_.r, color_.g, color_.b, coverAlpha()});
}

}  // namespace eng
