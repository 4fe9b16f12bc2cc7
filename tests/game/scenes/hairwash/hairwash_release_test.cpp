// The hair-wash release: every tool back to the panel or sliding off, its
// hint again, its loop stopped by id; and no loop outlives the scene.
#include <cstdio>

#include "app/program_state.hpp"
#include "engine/director.hpp"
#include "menus/hello_world.hpp"
#include "scenes/hairwash/hairwash_test.hpp"

namespace game {
namespace {

// Each test drags a tool and then ends the drag by a lift, a cancel or a change of scene, and
// checks what is left behind. An ended drag must clear activeTool, send the tool home and stop the
// loop it started, by that loop's id. The id is therefore read before the drag ends, and the audio
// record is cleared so that the sounds of the pick-up do not count. Showers return to their panel
// spot at once, while hands, dryer and towel take half a second to slide below the screen.
class HairwashReleaseTest : public testing::HairwashTest {};

TEST_P(HairwashReleaseTest, EveryToolGoesBackPulsesAgainAndStopsItsLoopByItsId) {
    // Pointers to members let one body run for all eight tools, as the scene and its sprites are
    // new after each start().
    struct Release {
        int step;
        eng::Sprite* HairwashScene::*follower;
        eng::ParticleSystem* HairwashScene::*particles;
        bool shower;   // comes back to the panel at once; the others slide off
        eng::Sprite* HairwashScene::*layer;
        bool loops;
    };
    // Row 8 rubs over dryHair and not over the head towel: reaching the head towel would finish
    // the step, and the pulse expected below would not come back.
    const Release releases[] = {
        {1, &HairwashScene::hand1, nullptr, false, &HairwashScene::lather1, true},
        {2, &HairwashScene::showerHead1, &HairwashScene::waterSpray1, true, &HairwashScene::lather1, true},
        {3, &HairwashScene::hand2, nullptr, false, &HairwashScene::lather2, true},
        {4, &HairwashScene::showerHead2, &HairwashScene::waterSpray2, true, &HairwashScene::lather2, true},
        {5, &HairwashScene::hand3, nullptr, false, &HairwashScene::conditionerCoat, true},
        {6, &HairwashScene::showerHead3, &HairwashScene::waterSpray3, true, &HairwashScene::conditionerCoat, true},
        {7, &HairwashScene::dryer, &HairwashScene::dryerAir, false, &HairwashScene::dryHair, true},
        {8, &HairwashScene::towelDrag, nullptr, false, &HairwashScene::dryHair, false},
    };
    // With MUSIC at 0 no loop starts, so the release must not send a stop for a loop that never
    // played.
    for (int music : {1, 0}) {
        for (const Release& row : releases) {
            SCOPED_TRACE("step " + std::to_string(row.step) + ", MUSIC " + std::to_string(music));
            MUSIC = music;
            start();
            makeCurrent(row.step);
            // Each rinse finds a layer to work (one found at 0 would be done at once).
            for (eng::Sprite* layer : {scene->lather1, scene->lather2, scene->conditionerCoat}) layer->setOpacity(200);
            pickUp(row.step);
            // Three moves keep every step unfinished: a rinse goes from 200 to 197, a lather from
            // 200 to 203 and the dry hair from 0 to 3.
            rub(scene->*row.layer, 3);
            audio().clear();
            const unsigned loopId = scene->toolLoop.loopEffectId;
            release();

            EXPECT_EQ(scene->activeTool, 0);
            EXPECT_FALSE(scene->closedEyes->isVisible());
            // The local variable hides the fixture's icon() from its own initializer on, so the
            // call needs this-> to compile.
            eng::Sprite* icon = this->icon(row.step);
            eng::Sprite* follower = scene->*row.follower;
            if (row.shower) {
                EXPECT_TRUE(icon->isVisible());
                expectAt(icon, at(540, 95), "the icon at its spot");
                EXPECT_FALSE(follower->isVisible());
                EXPECT_FALSE(scene->waterAnim->isVisible());
            } else {
                // The slide is sampled at half time, where the tool must be on its way, and again
                // at its end after 0.5 s.
                seconds(0.25);
                EXPECT_LT(follower->getPositionY(), scene->headTowel->getPositionY()) << "sliding";
                EXPECT_GT(follower->getPositionY(), -500);
                seconds(0.25);
                expectAt(follower, at(384, -500), "below the screen");
                EXPECT_TRUE(follower->isVisible()) << "not hidden";
            }
            // The particles' place is compared without at(), so it is the same in both frames and
            // does not scale with sx().
            if (row.particles) expectAt(scene->*row.particles, {2000, 2000}, "parked raw");
            EXPECT_EQ(icon->getNumberOfRunningActions(), 1u) << "its step is not done: it pulses again";

            const std::vector<eng::RecordingAudio::Call> stops = callsNamed("stopEffect");
            EXPECT_EQ(scene->toolLoop.loopEffectPlaying, 0);
            if (row.loops && music == 1) {
                // This has to be an ASSERT, since the next line reads stops[0].
                ASSERT_EQ(stops.size(), 1u);
                EXPECT_EQ(stops[0].id, loopId);
            } else {
                EXPECT_TRUE(stops.empty()) << "nothing plays, nothing stops";
            }
            EXPECT_TRUE(audio().loopingEffectsRunning().empty());
        }
    }
}

TEST_P(HairwashReleaseTest, AToolPickedUpAgainWhileItSlidesFollowsTheFingerAtOnce) {
    start();
    pickUp(1);
    rub(scene->lather1, 1);
    release();
    // A few frames let the slide get under way, so the new pick-up meets a hand that is still
    // being moved by it.
    frames(3);
    pressAt(scene->shampoo1->getPosition());
    const eng::Vec2 finger = scene->lather1->getPosition();
    moveTo(finger);
    expectAt(scene->hand1, finger);
    // No touch event comes in these frames, so a slide left running would show as a hand that has
    // left the finger.
    frames(10);
    expectAt(scene->hand1, finger, "the old slide no longer pulls it away");
}

TEST_P(HairwashReleaseTest, TheEndOfAnotherTouchOnlyLogsItsPoint) {
    start();
    log().clear();
    audio().clear();
    tapAt(at(600, 900));
    char expected[64];
    // Only x scales with the frame. With sx() at 1 the line reads X==>600.000000,Y==900.000000.
    // The 900.0 must stay a double, because %f with an int is undefined.
    std::snprintf(expected, sizeof expected, "X==>%f,Y==%f", 600 * sx(), 900.0);
    EXPECT_THAT(gameLog(), ::testing::ElementsAre(expected));
    EXPECT_EQ(scene->activeTool, 0);
    EXPECT_TRUE(audio().calls().empty());
}

TEST_P(HairwashReleaseTest, ACancelledDryerDragStopsItsLoopInTheCancelsFrameAndItsDoneIconStaysStill) {
    start();
    makeCurrent(7);
    pickUp(7);
    // The 245th move brings the hair to 245 and makes step 8 ready; the 246th finds it done, sets
    // 255 and marks stepDone[7].
    rub(scene->dryHair, 246);   // completed, then found done
    ASSERT_TRUE(scene->stepReady[8]);
    ASSERT_EQ(scene->stepDone[7], 1);
    const unsigned loopId = scene->toolLoop.loopEffectId;
    audio().clear();

    cancelAt(scene->touchPoint);   // one frame
    expectSentHome(7);
    expectLoopStopped(loopId);
    EXPECT_EQ(scene->dryerDesk->getNumberOfRunningActions(), 0u) << "a done tool stays still";
    EXPECT_EQ(scene->dryHair->getOpacity(), 255);
    seconds(0.5);
    expectAt(scene->dryer, at(384, -500), "slid off");

    audio().clear();
    // There is no makeCurrent(8) here: the towel can be picked up because the drying itself opened
    // its step.
    pickUp(8);
    ASSERT_EQ(scene->activeTool, 8);
    rub(scene->dryHair, 2);
    release();
    EXPECT_TRUE(callsNamed("playEffect", true).empty()) << "the towel plays no loop";
    // Had the cancel left the dryer's loop marked as playing, the towel's release would stop it a
    // second time and show up here.
    EXPECT_TRUE(callsNamed("stopEffect").empty()) << "and nothing was left to stop";
}

TEST_P(HairwashReleaseTest, AfterACancelledDragTheNextTouchHoldsNothingUntilItPicksAToolUp) {
    start();
    pickUp(1);
    rub(scene->lather1, 3);
    const unsigned loopId = scene->toolLoop.loopEffectId;
    audio().clear();
    cancelAt(scene->touchPoint);
    expectSentHome(1);
    expectLoopStopped(loopId);
    EXPECT_EQ(scene->shampoo1->getNumberOfRunningActions(), 1u) << "its hint again";

    audio().clear();
    pressAt(at(700, 1010));   // on no tool and no arrow
    EXPECT_EQ(scene->activeTool, 0);
    rub(scene->lather1, 2);
    // The first drag's three moves gave 3, and the two moves with nothing held must add nothing.
    EXPECT_EQ(scene->lather1->getOpacity(), 3) << "nothing held works the lather";
    EXPECT_FALSE(scene->closedEyes->isVisible());
    seconds(0.5);
    expectAt(scene->hand1, at(384, -500), "the hand slid off and stays there");
    release();
    // The record was cleared before the press, so this covers the press, both moves, the wait and
    // the lift.
    EXPECT_TRUE(audio().calls().empty()) << "no loop starts and none is stopped";

    pickUp(1);
    ASSERT_EQ(scene->activeTool, 1);
    rub(scene->lather1, 2);
    // The new drag carries on from the lather already there: 3 and two more moves make 5.
    EXPECT_EQ(scene->lather1->getOpacity(), 5);
    expectFollowing(1, scene->lather1->getPosition());
    const unsigned nextLoopId = scene->toolLoop.loopEffectId;
    audio().clear();
    release();
    expectLoopStopped(nextLoopId);
}

TEST_P(HairwashReleaseTest, LeavingTheSceneMidDragStopsTheLoop) {
    start();
    pickUp(1);
    rub(scene->lather1, 2);
    ASSERT_EQ(audio().loopingEffectsRunning().size(), 1u);
    // The finger is never lifted or cancelled, so the stop has to come from the scene being left.
    eng::Director::instance().replaceScene(HelloWorld::createScene());
    frames(2);
    EXPECT_TRUE(audio().loopingEffectsRunning().empty());
}

ON_BOTH_FRAMES(HairwashReleaseTest);

}  // namespace
}  // namespace game
