// The screen base: design grid, touch listener, hit tests, feedback actions,
// bursts, the sound gate and scene changes, written once for every screen.
#include "chrome/screen.hpp"

#include <algorithm>

#include "app/program_state.hpp"
#include "engine/actions.hpp"
#include "engine/audio.hpp"
#include "engine/director.hpp"
#include "engine/particles.hpp"
#include "engine/sprite.hpp"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kTapPulseSeconds = 0.2f;
constexpr double kTapPulseFactor = 1.1;
constexpr float kWobbleDegrees = 2;
constexpr float kWobbleSecondLegSeconds = 0.5f;

// The page-arrow squash: six 0.1 s steps, as factors of (scaleX, scaleY).
// The fourth and fifth are alike, so the last squash holds a further 0.1 s.
struct SquashStep {
    double x, y;
};
constexpr float kSquashStepSeconds = 0.1f;
// The closing {1, 1} brings the node back to the layout scale; without it the node would stay
// squashed at 0.7 of its height.
constexpr SquashStep kSquashSteps[] = {{0.7, 1}, {1, 0.7}, {0.7, 1}, {1, 0.7}, {1, 0.7}, {1, 1}};

constexpr const char* kCelebrationStars = "Clean Stars.plist";
constexpr const char* kCelebrationBell = "Bell.mp3";
constexpr double kCelebrationX = 384;
constexpr double kCelebrationY = 490;

// Multiplies in double and narrows once at the end, so a factor such as 1.1 is not rounded to
// float before it is used.
float times(double factor, float scale) { return static_cast<float>(factor * scale); }

}  // namespace

// Returning true claims the touch. An override that needs touchPoint has to store it itself or
// call this one.
bool Screen::touchBegan(eng::Touch* touch, eng::Event*) {
    storeTouchPoint(touch);
    return true;
}

void Screen::touchMoved(eng::Touch* touch, eng::Event*) { storeTouchPoint(touch); }

void Screen::touchEnded(eng::Touch* touch, eng::Event*) { storeTouchPoint(touch); }

// Leaves touchPoint where the last began, moved or ended event put it.
void Screen::touchCancelled(eng::Touch*, eng::Event*) {}

// Has to run before design, addSprite or any feedback action: both scales start at 0, so positions
// would collapse to the origin and sprites to nothing. The axes scale separately; a visible size
// of 1536 x 1536 gives scaleX 2 and scaleY 1.5.
void Screen::readDesignGrid() {
    visibleSize = eng::Director::instance().visibleSize();
    scaleX = visibleSize.width / DESIGN_WIDTH;
    scaleY = visibleSize.height / DESIGN_HEIGHT;
}

// The float scale is promoted to double for the product and only the result is narrowed. With both
// scales at 2, design(384, 490) is (768, 980). Because it only multiplies, it also converts
// offsets, negative ones included.
eng::Vec2 Screen::design(double x, double y) const {
    return {static_cast<float>(x * scaleX), static_cast<float>(y * scaleY)};
}

eng::Vec2 Screen::rawCentre() const { return {visibleSize.width / 2, visibleSize.height / 2}; }

eng::Sprite* Screen::addSprite(const char* imageFile, eng::Vec2 position, int z) {
    eng::Sprite* sprite = eng::Sprite::create(imageFile);
    sprite->setPosition(position);
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
    addChild(sprite, z);
    return sprite;
}

// The lambdas call the virtual handlers through this, so a derived screen only overrides them and
// needs no listener of its own.
void Screen::registerTouchListener() {
    eng::TouchListener* listener = eng::TouchListener::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](eng::Touch* touch, eng::Event* event) { return touchBegan(touch, event); };
    listener->onTouchEnded = [this](eng::Touch* touch, eng::Event* event) { touchEnded(touch, event); };
    listener->onTouchMoved = [this](eng::Touch* touch, eng::Event* event) { touchMoved(touch, event); };
    listener->onTouchCancelled = [this](eng::Touch* touch, eng::Event* event) { touchCancelled(touch, event); };
    eng::Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(listener, this);
}

// Each step overwrites touchPoint with its own result, so the order matters. touchHit compares the
// final value with a node's bounding box without converting it again.
void Screen::storeTouchPoint(eng::Touch* touch) {
    touchPoint = touch->getLocationInView();
    touchPoint = eng::Director::instance().convertToGL(touchPoint);
    touchPoint = convertToNodeSpace(touchPoint);
}

// A null node counts as a miss, so a sprite that was not created can be passed in.
bool Screen::touchHit(const eng::Node* node) const {
    return node && node->getBoundingBox().containsPoint(touchPoint);
}

bool Screen::boxOverlap(const eng::Node* a, const eng::Node* b) {
    return a && b && a->getBoundingBox().intersectsRect(b->getBoundingBox());
}

// Both targets are absolute, built from the layout scale and not from the node's present one. A
// node that should rest at another scale would end at (scaleX, scaleY).
void Screen::tapPulse(eng::Node* node) {
    node->runAction(eng::Sequence::create(
        eng::ScaleTo::create(kTapPulseSeconds, times(kTapPulseFactor, scaleX), times(kTapPulseFactor, scaleY)),
        eng::ScaleTo::create(kTapPulseSeconds, scaleX, scaleY)));
}

// One full pulse lasts twice halfPeriod. The action has no end of its own, so whoever starts it
// must stop it when the hint is no longer wanted.
void Screen::pulseHint(eng::Node* node, float halfPeriod, double factor) {
    node->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(halfPeriod, times(factor, scaleX), times(factor, scaleY)),
                              eng::ScaleTo::create(halfPeriod, scaleX, scaleY))));
}

// The angles are absolute, so after the first leg the node swings the full 4 degrees between +2
// and -2 and never rests at 0. Only the leg towards +2 takes its time from the caller.
void Screen::wobble(eng::Node* node, float firstLegSeconds) {
    node->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::RotateTo::create(firstLegSeconds, kWobbleDegrees),
                              eng::RotateTo::create(kWobbleSecondLegSeconds, -kWobbleDegrees))));
}

// The whole bounce lasts 0.6 s. With both scales at 2, the first step narrows x to 1.4 while y is
// 2, the second brings x back to 2 while y drops to 1.4, and the last restores 2 by 2.
void Screen::squashBounce(eng::Node* node) {
    std::vector<eng::Action*> steps;
    for (const SquashStep& step : kSquashSteps)
        steps.push_back(eng::ScaleTo::create(kSquashStepSeconds, times(step.x, scaleX), times(step.y, scaleY)));
    node->runAction(eng::Sequence::create(std::move(steps)));
}

eng::ParticleSystem* Screen::placeParticle(const char* plistFile, eng::Vec2 position, double k, int z) {
    eng::ParticleSystem* system = eng::ParticleSystem::create(plistFile);
    system->setPosition(position);
    // Both calls are part of the look: the second one is the scale that stays.
    system->setScale(times(k, scaleX));
    system->setScale(times(k, scaleY));
    addChild(system, z);
    return system;
}

// The stars are placed whatever the bell says; Bell::None matches neither test and stays silent.
// The bell goes through PlaySound, so it also depends on MUSIC.
eng::ParticleSystem* Screen::celebrationBurst(Bell bell, int z) {
    if (bell == Bell::BeforeStars) PlaySound(kCelebrationBell);
    eng::ParticleSystem* stars = placeParticle(kCelebrationStars, design(kCelebrationX, kCelebrationY), 1, z);
    if (bell == Bell::AfterStars) PlaySound(kCelebrationBell);
    return stars;
}

void Screen::PlaySound(const char* soundFile) {
    if (MUSIC == 1) eng::AudioEngine::instance().playEffect(soundFile, false, 1, 0, 1);
}

// Can be called on every move of a drag: the playing flag turns repeated calls into no-ops until
// stopLoopingSound clears it.
void Screen::startLoopingSound(const char* soundFile, LoopingSound& pair) {
    if (MUSIC != 1 || pair.loopEffectPlaying != 0) return;
    pair.loopEffectPlaying = 1;
    pair.loopEffectId = eng::AudioEngine::instance().playEffect(soundFile, true, 1, 0, 1);
    // Keeps the address, not a copy, so the LoopingSound must live until this screen has exited. A
    // pair is entered once however often it is restarted.
    if (std::find(loops_.begin(), loops_.end(), &pair) == loops_.end()) loops_.push_back(&pair);
}

// MUSIC is left out of the test so that a loop started while sound was on can still be stopped
// after it is switched off. Clearing the flag makes a second stop harmless, which lets onExit go
// through every registered pair.
void Screen::stopLoopingSound(LoopingSound& pair) {
    if (pair.loopEffectPlaying != 1) return;
    pair.loopEffectPlaying = 0;
    eng::AudioEngine::instance().stopEffect(pair.loopEffectId);
}

void Screen::fadeToScene(SceneFactory sceneFactory) {
    // An empty factory is treated like one that returns null.
    eng::Scene* scene = sceneFactory ? sceneFactory() : nullptr;
    // A screen that cannot be built leaves the player where they are.
    if (!scene) return;
    eng::Director::instance().replaceScene(eng::FadeTransition::create(kFadeSeconds, scene));
}

// An override in a derived screen must call this one, or its loops are not stopped.
void Screen::onExit() {
    // A loop whose drag never ended (the scene was left mid-drag) would
    // otherwise play on in the next scene.
    for (LoopingSound* loop : loops_) stopLoopingSound(*loop);
    eng::Layer::onExit();
}

}  // namespace game
