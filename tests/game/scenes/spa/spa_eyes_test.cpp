// The eye treatments: items laid on each eye, the five-second watch with the
// scene's touches held, the overlays sliding away and the eyes opening.
#include "scenes/spa/spa_fixture.hpp"

namespace game::testing {
namespace {

// One treatment, told by its members.
struct EyeTreatment {
    // Lets the cucumbers and the creams share the same checks. The captureless lambdas become
    // plain function pointers that fetch a sprite by side, and done names the scene's flag to
    // read.
    const char* name;
    int page;
    // Indexed by side, which runs from 1 to 2, so entry 0 is only a filler.
    int codes[3];
    eng::Sprite* (*item)(const SpaScene&, int side);
    eng::Sprite* (*target)(const SpaScene&, int side);
    eng::Sprite* (*overlay)(const SpaScene&, int side);
    int SpaScene::*done;
};

const EyeTreatment kCucumbers{
    "cucumbers", 6, {0, 11, 12},
    [](const SpaScene& s, int side) { return s.cucumberSlices[side]; },
    [](const SpaScene& s, int side) { return s.cucumberTargets[side]; },
    [](const SpaScene& s, int side) { return s.cucumberOnEyes[side]; },
    &SpaScene::cucumberDone};
// Same shape as the cucumbers, but what shows on the eyes here is the pouches, and the finished
// flag is a separate one.
const EyeTreatment kCreams{
    "dark-spot creams", 7, {0, 14, 15},
    [](const SpaScene& s, int side) { return s.darkSpotCreams[side]; },
    [](const SpaScene& s, int side) { return s.darkSpotTargets[side]; },
    [](const SpaScene& s, int side) { return s.eyePouches[side]; },
    &SpaScene::darkSpotDone};

class SpaEyesTest : public SpaTest {
protected:
    // Drags the item of `side` onto its own eye and lets go there.
    void layOnEye(const EyeTreatment& treatment, int side) {
        // The finger stays down on the eye after the move. Callers lift it after the first item,
        // and leave it down after the second so that the watch check can try a lift during the
        // hold.
        pickUp(treatment.item(*scene, side));
        ASSERT_EQ(scene->activeTool, treatment.codes[side]);
        moveTo(treatment.target(*scene, side)->getPosition());
    }
    bool watchShown() const {
        return scene->watchFace->isVisible() && scene->watchHand->isVisible() && scene->watchCentre->isVisible();
    }
    // The five seconds of the watch, from the move that covers the second eye.
    void expectTheWatch(const EyeTreatment& treatment) {
        EXPECT_TRUE(watchShown());
        // The hand's angles are checked relative to where it starts, so the test does not depend
        // on its resting rotation.
        const float startAngle = scene->watchHand->getRotation();
        // Touches are held: a move and the lift reach nothing, the settings
        // menu still answers.
        const eng::Vec2 itemAt = treatment.item(*scene, 2)->getPosition();
        moveTo(at(600, 800));
        releaseAt(at(600, 800));
        EXPECT_EQ(treatment.item(*scene, 2)->getPosition(), itemAt);
        // The lift was not delivered, so the second item still counts as held until the watch
        // ends.
        EXPECT_EQ(scene->activeTool, treatment.codes[2]);
        tapNode(scene->settingsItem);
        EXPECT_FALSE(scene->settingsClosed);
        // The move, the lift and the menu tap above already ran four frames. With these 146 that
        // makes 150, or 2.5 of the 5 seconds, so the hand has turned 180 degrees.
        frames(146);   // 150 frames: halfway round
        EXPECT_NEAR(scene->watchHand->getRotation(), startAngle + 180, 1e-2);
        // Frame 299, the last one before the end: the watch still shows and the treatment is not
        // yet done.
        frames(149);
        EXPECT_TRUE(watchShown());
        EXPECT_EQ(scene->*treatment.done, 0);
        frames(1);   // 5 s
        EXPECT_FALSE(watchShown());
        EXPECT_NEAR(scene->watchHand->getRotation(), startAngle + 360, 1e-3);
        EXPECT_EQ(scene->*treatment.done, 1);
        EXPECT_EQ(scene->activeTool, 0);
        for (int side = 1; side <= 2; ++side) {
            eng::Sprite* item = treatment.item(*scene, side);
            EXPECT_TRUE(item->isVisible());
            // The items are visible again but at scale 0, so they cannot be seen.
            EXPECT_FLOAT_EQ(item->getScaleX(), 0);
        }
        EXPECT_NEAR(treatment.item(*scene, 1)->getPositionX(), 215 * scene->scaleX, 1e-3);
        // The 1000 is taken off in raw points after scaling, so this place cannot be written
        // through at() and each coordinate is checked by itself.
        EXPECT_NEAR(treatment.item(*scene, 1)->getPositionY(), 100 * scene->scaleY - 1000, 1e-3);
        EXPECT_NEAR(treatment.item(*scene, 2)->getPositionX(), 245 * scene->scaleX, 1e-3);
        EXPECT_NEAR(treatment.item(*scene, 2)->getPositionY(), 80 * scene->scaleY - 1000, 1e-3);
        // The eyes open one second later.
        EXPECT_TRUE(scene->closedEyes->isVisible());
        // 58 frames is just short of the second, and the two after it complete the 60. The closed
        // eyes must last through the first check and be gone at the next.
        frames(58);
        EXPECT_TRUE(scene->closedEyes->isVisible());
        frames(2);
        EXPECT_FALSE(scene->closedEyes->isVisible());
        EXPECT_NEAR(treatment.overlay(*scene, 1)->getPositionY(), -600 * scene->scaleY, 1e-3);
        EXPECT_NEAR(treatment.overlay(*scene, 2)->getPositionY(), -600 * scene->scaleY, 1e-3);
    }
};

TEST_P(SpaEyesTest, TheCucumbersRestFiveSecondsOnTheWatchThenTheEyesOpen) {
    turnToPage(6);
    layOnEye(kCucumbers, 1);
    EXPECT_TRUE(scene->cucumberOnEyes[1]->isVisible());
    EXPECT_FALSE(scene->cucumberSlices[1]->isVisible());
    EXPECT_FLOAT_EQ(scene->cucumberSlices[1]->getScaleX(), 0);
    // The target's opacity at 0 is what shows that the eye is covered; an uncovered one stays at
    // 255.
    EXPECT_EQ(scene->cucumberTargets[1]->getOpacity(), 0);
    EXPECT_FALSE(watchShown());
    releaseAt(scene->touchPoint);
    // Back by the tray, shown, and still unseen at scale 0.
    EXPECT_EQ(scene->cucumberSlices[1]->getPosition(), at(180, 80));
    EXPECT_TRUE(scene->cucumberSlices[1]->isVisible());
    EXPECT_TRUE(scene->closedEyes->isVisible());
    // A laid slice has no box: a touch where it lies picks nothing up.
    pressAt(at(180, 80));
    // At scale 0 the slice's box is empty, so no touch can land in it even though the slice is
    // visible at that very spot.
    EXPECT_EQ(scene->activeTool, 0);
    releaseAt(at(180, 80));

    // The finger is not lifted after this, and covering the second eye starts the watch.
    layOnEye(kCucumbers, 2);
    expectTheWatch(kCucumbers);
    EXPECT_NEAR(scene->cucumberOnEyes[1]->getPositionX(), 304.129974 * scene->scaleX, 1e-3);
    EXPECT_NEAR(scene->cucumberOnEyes[2]->getPositionX(), 459.875458 * scene->scaleX, 1e-3);
}

// The dark spots leave together with the pouches, ending at the same X on each side and at the
// same height below the screen. The X values match the ones checked for the cucumbers.
TEST_P(SpaEyesTest, TheDarkSpotCreamsFirstTakeTheSpotsAwayUnderTheCucumbersX) {
    turnToPage(7);
    layOnEye(kCreams, 1);
    releaseAt(scene->touchPoint);
    layOnEye(kCreams, 2);
    expectTheWatch(kCreams);
    EXPECT_NEAR(scene->eyePouches[1]->getPositionX(), 304.129974 * scene->scaleX, 1e-3);
    EXPECT_NEAR(scene->darkSpots[1]->getPositionX(), 304.129974 * scene->scaleX, 1e-3);
    EXPECT_NEAR(scene->eyePouches[2]->getPositionX(), 459.875458 * scene->scaleX, 1e-3);
    EXPECT_NEAR(scene->darkSpots[2]->getPositionX(), 459.875458 * scene->scaleX, 1e-3);
    EXPECT_NEAR(scene->darkSpots[2]->getPositionY(), -600 * scene->scaleY, 1e-3);
    // Finishing the creams must not mark the cucumbers as done.
    EXPECT_EQ(scene->cucumberDone, 0);
}

// The finger is never lifted here, so the cream keeps following it after being laid, at scale 0.
// Coming back over its eye lays it a second time, which must not count as covering the other eye.
TEST_P(SpaEyesTest, ALaidItemFollowsTheFingerUnseenAndIsLaidAgainOverItsEye) {
    turnToPage(7);
    layOnEye(kCreams, 1);
    const eng::Vec2 away = at(600, 800);
    moveTo(away);
    EXPECT_EQ(scene->darkSpotCreams[1]->getPosition(), away);
    EXPECT_FLOAT_EQ(scene->darkSpotCreams[1]->getScaleX(), 0);
    moveTo(scene->darkSpotTargets[1]->getPosition());
    // Laid again: parked out of reach, the pouch still on the eye, no watch yet.
    EXPECT_EQ(scene->darkSpotCreams[1]->getPosition(), eng::Vec2(10000, 10000));
    EXPECT_TRUE(scene->eyePouches[1]->isVisible());
    EXPECT_EQ(scene->darkSpotTargets[1]->getOpacity(), 0);
    EXPECT_FALSE(watchShown());
}

// Slice 1 passes over eye 2 only, and both targets keep their full opacity. On release it returns
// to the tray at its normal scale, unlike a slice that has been laid.
TEST_P(SpaEyesTest, AnItemOnTheOtherEyeOrOffItsEyeCoversNothing) {
    turnToPage(6);
    pickUp(scene->cucumberSlices[1]);
    moveTo(scene->cucumberTargets[2]->getPosition());
    moveTo(at(600, 800));
    EXPECT_EQ(scene->cucumberTargets[1]->getOpacity(), 255);
    EXPECT_EQ(scene->cucumberTargets[2]->getOpacity(), 255);
    EXPECT_FALSE(scene->cucumberOnEyes[2]->isVisible());
    releaseAt(at(600, 800));
    EXPECT_EQ(scene->cucumberSlices[1]->getPosition(), at(180, 80));
    EXPECT_FLOAT_EQ(scene->cucumberSlices[1]->getScaleX(), scene->scaleX);
}

TEST_P(SpaEyesTest, OneCoveredEyeWaitsForTheOther) {
    turnToPage(7);
    layOnEye(kCreams, 2);
    releaseAt(scene->touchPoint);
    // Longer than the five seconds of a watch, so one started by a single eye would have finished
    // and set the flag by now.
    seconds(6);
    EXPECT_FALSE(watchShown());
    EXPECT_EQ(scene->darkSpotDone, 0);
    EXPECT_TRUE(scene->darkSpots[1]->isVisible());
    pickUp(scene->darkSpotCreams[1]);
    // The other cream can still be picked up, so one covered eye does not hold the touches.
    EXPECT_EQ(scene->activeTool, 14);
}

ON_BOTH_FRAMES(SpaEyesTest);

}  // namespace
}  // namespace game::testing
