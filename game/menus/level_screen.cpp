// The activity select's set-up, touches and links.
#include "menus/level_screen.hpp"

#include "app/admob_helper.hpp"
#include "app/build_settings.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "menus/hello_world.hpp"

namespace game {
namespace {

// The buttons, tested one by one in this order: a touch where two boxes
// overlap runs both, and the later scene change is the one shown.
struct ButtonLink {
    // A pointer to member, not to a sprite: the table is a compile-time constant, while the
    // sprites exist only once init has run. touchBegan resolves it against its own screen at each
    // press.
    eng::Sprite* Level_Screen::*button;
    // A plain function pointer, so the lambdas in the table cannot capture anything; the screen
    // reaches them as the argument.
    void (*open)(Level_Screen&);
};
constexpr ButtonLink kButtonLinks[] = {
    {&Level_Screen::backButton, [](Level_Screen& s) { s.Home(); }},
    {&Level_Screen::hairSalonButton,
     [](Level_Screen& s) {
         // This activity has no method of its own, so its entry does the pulse and the fade that
         // the other entries leave to theirs.
         s.tapPulse(s.hairSalonButton);
         Screen::fadeToScene(sceneFactory(SceneId::HairWash));
     }},
    {&Level_Screen::spaButton, [](Level_Screen& s) { s.Spa_Scene(); }},
    {&Level_Screen::makeupButton, [](Level_Screen& s) { s.MakeUp_Scene(); }},
    {&Level_Screen::dressupButton, [](Level_Screen& s) { s.DressUp_Scene(); }},
};

struct ActivityButton {
    // Where init stores the sprite it makes. A new activity needs a row here and one in
    // kButtonLinks; with only this row its button would rock but not answer a press.
    eng::Sprite* Level_Screen::*member;
    const char* image;
    double x, y;
    float rockSeconds;
};
constexpr int kActivityButtonZ = 2;
constexpr ActivityButton kActivityButtons[] = {
    {&Level_Screen::hairSalonButton, "hair_salon.png", 206, 689, 0.8f},
    {&Level_Screen::spaButton, "spa.png", 556, 513, 0.5f},
    {&Level_Screen::makeupButton, "makeup.png", 210, 324, 0.7f},
    {&Level_Screen::dressupButton, "dressup.png", 556, 138, 0.6f},
};

}  // namespace

bool Level_Screen::init() {
    if (!Screen::init()) return false;
    AdmobHelper::getInstance()->openURL(kAdUnitId);
    readDesignGrid();

    backgroundSprite = addSprite("Level_bg.png", rawCentre(), 0);
    backButton = addSprite("back.png", design(70, 865), 0);
    levelsBanner = addSprite("Levels.png", design(384, 880), 0);
    for (const ActivityButton& button : kActivityButtons) {
        eng::Sprite* sprite = addSprite(button.image, design(button.x, button.y), kActivityButtonZ);
        // The four times differ (0.8, 0.5, 0.7 and 0.6 s), so the buttons do not rock in step.
        wobble(sprite, button.rockSeconds);
        this->*button.member = sprite;
    }

    // Comes after the loop because touchBegan reads the button members that the loop fills.
    registerTouchListener();
    return true;
}

bool Level_Screen::touchBegan(eng::Touch* touch, eng::Event*) {
    storeTouchPoint(touch);
    for (const ButtonLink& link : kButtonLinks) {
        // A miss moves on to the next link, and so does a hit once its link has opened; each
        // button hit also plays the sound again.
        if (!touchHit(this->*link.button)) continue;
        PlaySound("Button.mp3");
        link.open(*this);
    }
    return true;
}

void Level_Screen::touchMoved(eng::Touch* touch, eng::Event*) { storeTouchPoint(touch); }

void Level_Screen::touchEnded(eng::Touch* touch, eng::Event*) {
    storeTouchPoint(touch);
    eng::log("x==>%f,y==>%f", touchPoint.x, touchPoint.y);
}

void Level_Screen::Home() {
    tapPulse(backButton);
    fadeToScene(&HelloWorld::createScene);
}

void Level_Screen::Spa_Scene() {
    tapPulse(spaButton);
    fadeToScene(sceneFactory(SceneId::Spa));
}

void Level_Screen::MakeUp_Scene() {
    tapPulse(makeupButton);
    fadeToScene(sceneFactory(SceneId::MakeUp));
}

void Level_Screen::DressUp_Scene() {
    tapPulse(dressupButton);
    fadeToScene(sceneFactory(SceneId::DressUp));
}

}  // namespace game
