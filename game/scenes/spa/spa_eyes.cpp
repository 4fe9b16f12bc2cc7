// The eye treatments: cucumber slices and dark-spot creams laid on each eye,
// then five seconds on the watch with the scene's touches held, then the
// overlays slide away and the eyes open a second later.
#include "engine/actions.hpp"
#include "engine/sprite.hpp"
#include "scenes/spa/spa_node_slots.hpp"
#include "scenes/spa/spa_tools.hpp"

namespace game {
namespace {

constexpr float kWatchSeconds = 5.0f;
constexpr float kWatchTurnDegrees = 360;
constexpr float kEyesOpenAfter = 1.0f;
constexpr float kSlideAwaySeconds = 1.0f;
constexpr double kSlideAwayDesignY = -600;
const char* const kOpenEyeKey = "ShowOpenEye";

bool covered(const eng::Sprite* target) { return target->getOpacity() == 0; }

}  // namespace

// One eye treatment: its items and targets by side, the calls that lay an
// item on each eye and the one that starts the watch.
struct SpaEyeTreatment {
    bool closesEyesOnMove;   // the cucumbers leave that to the pick-up
    eng::Sprite* (SpaScene::*items)[3];
    eng::Sprite* (SpaScene::*targets)[3];
    void (SpaScene::*placeLeft)();
    void (SpaScene::*placeRight)();
    void (SpaScene::*startWatch)();
};

namespace {

constexpr SpaEyeTreatment kCucumbers{
    false, &SpaScene::cucumberSlices, &SpaScene::cucumberTargets,
    &SpaScene::flowerMethod1, &SpaScene::flowerMethod2, &SpaScene::clockMethod};
constexpr SpaEyeTreatment kDarkSpotCreams{
    true, &SpaScene::darkSpotCreams, &SpaScene::darkSpotTargets,
    &SpaScene::PouchMethod1, &SpaScene::PouchMethod2, &SpaScene::PouchclockMethod};

}  // namespace

void SpaScene::dragCucumber(int side) { dragEyeItem(kCucumbers, side); }
void SpaScene::dragDarkSpotCream(int side) { dragEyeItem(kDarkSpotCreams, side); }

void SpaScene::dragEyeItem(const SpaEyeTreatment& treatment, int side) {
    eng::Sprite* item = (this->*treatment.items)[side];
    eng::Sprite* const(&targets)[3] = this->*treatment.targets;
    item->setPosition(touchPoint);
    if (treatment.closesEyesOnMove) closedEyes->setVisible(true);
    if (boxOverlap(item, targets[side])) {
        (this->*(side == 1 ? treatment.placeLeft : treatment.placeRight))();
        item->setVisible(false);
        targets[side]->setOpacity(0);
    }
    if (covered(targets[1]) && covered(targets[2])) (this->*treatment.startWatch)();
}

void SpaScene::flowerMethod1() { placeOnEye(cucumberOnEyes[1], cucumberSlices[1]); }
void SpaScene::flowerMethod2() { placeOnEye(cucumberOnEyes[2], cucumberSlices[2]); }
void SpaScene::PouchMethod1() { placeOnEye(eyePouches[1], darkSpotCreams[1]); }
void SpaScene::PouchMethod2() { placeOnEye(eyePouches[2], darkSpotCreams[2]); }

void SpaScene::placeOnEye(eng::Sprite* overlay, eng::Sprite* item) {
    overlay->setVisible(true);
    // Nothing gives it its scale back: a laid item stays unseen and, with no
    // box, cannot be picked up again.
    item->setScale(0);
    item->setPosition(10000, 10000);
}

void SpaScene::clockMethod() { startWatch(&SpaScene::flowerRemove); }
void SpaScene::PouchclockMethod() { startWatch(&SpaScene::PouchRemove); }

void SpaScene::startWatch(void (SpaScene::*endCall)()) {
    // Only the layer's own listener: the settings menu keeps answering.
    pauseTouchListeners();
    watchFace->setVisible(true);
    watchHand->setVisible(true);
    watchCentre->setVisible(true);
    watchHand->runAction(eng::Sequence::create(eng::RotateBy::create(kWatchSeconds, kWatchTurnDegrees),
                                               eng::CallFunc::create([this, endCall] { (this->*endCall)(); })));
}

void SpaScene::flowerRemove() {
    endWatch();
    for (int side = 1; side <= 2; ++side) {
        eng::Sprite* overlay = cucumberOnEyes[side];
        overlay->runAction(eng::EaseSineIn::create(eng::MoveTo::create(
            kSlideAwaySeconds, {overlay->getPositionX(), static_cast<float>(kSlideAwayDesignY * scaleY)})));
    }
    parkEyeItems(cucumberSlices);
    cucumberDone = 1;
    activeTool = SpaTool::None;
}

void SpaScene::PouchRemove() {
    endWatch();
    // The left-eye and right-eye sprites slide down under their cucumber overlays' x.
    eng::Sprite* const slidesAway[] = {eyePouches[1], eyePouches[2], darkSpots[1], darkSpots[2]};
    const int sideOf[] = {1, 2, 1, 2};
    for (int i = 0; i < 4; ++i) {
        const float x = cucumberOnEyes[sideOf[i]]->getPositionX();
        slidesAway[i]->runAction(eng::EaseSineIn::create(
            eng::MoveTo::create(kSlideAwaySeconds, {x, static_cast<float>(kSlideAwayDesignY * scaleY)})));
    }
    parkEyeItems(darkSpotCreams);
    darkSpotDone = 1;
    activeTool = SpaTool::None;
}

void SpaScene::endWatch() {
    resumeTouchListeners();
    watchFace->setVisible(false);
    watchHand->setVisible(false);
    watchCentre->setVisible(false);
    scheduleOnce([this](float elapsed) { ShowOpenEye(elapsed); }, kEyesOpenAfter, kOpenEyeKey);
}

void SpaScene::parkEyeItems(eng::Sprite* const (&items)[3]) {
    // Shown, but still at scale 0; the 1000 below the grid is raw.
    items[1]->setVisible(true);
    items[2]->setVisible(true);
    items[1]->setPosition(static_cast<float>(215.0 * scaleX), static_cast<float>(100.0 * scaleY - 1000));
    items[2]->setPosition(static_cast<float>(245.0 * scaleX), static_cast<float>(80.0 * scaleY - 1000));
}

void SpaScene::ShowOpenEye(float) { closedEyes->setVisible(false); }

}  // namespace game
