// The home screen's set-up and touches.
#include "menus/hello_world.hpp"

#include "engine/actions.hpp"
#include "engine/log.hpp"
#include "engine/particles.hpp"
#include "engine/sprite.hpp"
#include "menus/level_screen.hpp"

namespace game {
namespace {

constexpr float kTitleDropSeconds = 1.5f;
constexpr float kTitleBreathSeconds = 2.0f;
constexpr double kTitleBreathFactor = 0.9;
constexpr float kTitleRockSeconds = 0.5f;
constexpr float kPlayPulseSeconds = 1.0f;
constexpr double kPlayPulseFactor = 1.1;

}  // namespace

bool HelloWorld::init() {
    // If the base set-up fails, nothing below runs and the sprite pointers keep their null
    // defaults.
    if (!Screen::init()) return false;
    readDesignGrid();

    backgroundSprite = addSprite("mainscreen_bg.png", rawCentre(), 0);

    starsParticle = eng::ParticleSystem::create("Back_Stars.plist");
    starsParticle->setPosition(design(384, 512));
    // The two screen factors are applied separately, so on a screen of another shape the star
    // field stretches with the layout instead of keeping its proportions.
    starsParticle->setScaleX(scaleX);
    starsParticle->setScaleY(scaleY);
    addChild(starsParticle, 0);

    characterSprite = addSprite("mainscreen_charector.png", design(430.922516, 413.162323), 3);

    // Starts above the top edge; the drop, the breathing and the rocking run together.
    titleSprite = addSprite("mainscreen_title.png", design(232, 1824), 4);
    // From y 1824 to 800 the title falls 1024 design units, one full design height. The back
    // easing overshoots at both ends: the title first draws up a little, then dips below 800
    // before it settles there.
    titleSprite->runAction(eng::EaseBackInOut::create(eng::MoveTo::create(kTitleDropSeconds, design(232, 800))));
    pulseHint(titleSprite, kTitleBreathSeconds, kTitleBreathFactor);
    wobble(titleSprite, kTitleRockSeconds);

    playButton = addSprite("mainscreen_play_btn.png", design(615, 288), 5);
    pulseHint(playButton, kPlayPulseSeconds, kPlayPulseFactor);

    registerTouchListener();
    return true;
}

bool HelloWorld::touchBegan(eng::Touch* touch, eng::Event*) {
    storeTouchPoint(touch);
    if (touchHit(playButton)) {
        PlaySound("Button.mp3");
        tapPulse(playButton);
        // Hands over the factory function itself, not a scene built here.
        fadeToScene(&Level_Screen::createScene);
    }
    // True for a miss as well, so the result does not tell whether the press hit the button.
    return true;
}

void HelloWorld::touchMoved(eng::Touch* touch, eng::Event*) { storeTouchPoint(touch); }

void HelloWorld::touchEnded(eng::Touch* touch, eng::Event*) {
    storeTouchPoint(touch);
    eng::log("x==>%f,y==>%f", touchPoint.x, touchPoint.y);
}

}  // namespace game
