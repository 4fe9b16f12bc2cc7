// The hair-wash pick-up: only the current step's tool, its pulse stopped
// where it stands, and the water overlay of a shower.
#include "app/program_state.hpp"
#include "scenes/hairwash/hairwash_test.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test presses a tool of the panel in a running scene and reads what the pick-up did from
// activeTool, the tool's running actions, the recorded sounds and, for a shower, the water
// overlay. A tool is taken only when its step is current and it stands under the finger, so the
// tests call makeCurrent() and pageTo() before the press where the set-up state is not enough.
// Recorders are cleared just before the action under test, which keeps sounds and log lines of the
// set-up out of the expectations.
class HairwashPickUpTest : public testing::HairwashTest {};

TEST_P(HairwashPickUpTest, OnlyTheCurrentStepsToolCanBePickedUp) {
    for (int current = 1; current <= 8; ++current) {
        start();
        makeCurrent(current);
        for (int step = 1; step <= 8; ++step) {
            SCOPED_TRACE("current " + std::to_string(current) + ", pressed " + std::to_string(step));
            pageTo(testing::pageOfStep(step));
            audio().clear();
            pressAt(icon(step)->getPosition());
            if (step == current) {
                EXPECT_EQ(scene->activeTool, step);
                // The audio was cleared after the page change, so the first effect recorded here
                // belongs to the press.
                EXPECT_EQ(effectsPlayed()[0], "Button.mp3");
            } else {
                EXPECT_EQ(scene->activeTool, 0);
                EXPECT_THAT(effectsPlayed(), IsEmpty());
            }
            // One scene serves all eight presses of a round, so the held tool has to be let go
            // before the next press can be judged.
            release();
        }
    }
}

TEST_P(HairwashPickUpTest, APressOnAToolOfAnotherStepLeavesItsPulseRunning) {
    start();
    makeCurrent(2);   // the first shampoo still pulses from the set-up
    pressAt(scene->shampoo1->getPosition());
    EXPECT_EQ(scene->activeTool, 0);
    // The one action left is the pulse; a press that stopped pulses before checking the step would
    // leave 0.
    EXPECT_EQ(scene->shampoo1->getNumberOfRunningActions(), 1u);
}

TEST_P(HairwashPickUpTest, ACurrentToolWaitingOffScreenIsPickedUpOnlyOnceItsPageIsShown) {
    start();
    makeCurrent(3);   // the second shampoo, on page 2
    // The same panel point is pressed three times while shampoo2 stands first at x -230, then at
    // 1500 and last at 230, so only the page decides the outcome.
    const eng::Vec2 leftSlot = at(230, 140);
    pressAt(leftSlot);
    EXPECT_EQ(scene->activeTool, 0) << "page 1: only the first shampoo stands there";
    release();

    pageTo(2);
    pageTo(1);   // it now waits off the right edge
    expectAt(scene->shampoo2, at(1500, 140));
    pressAt(leftSlot);
    EXPECT_EQ(scene->activeTool, 0);
    release();

    pageTo(2);
    pressAt(leftSlot);
    EXPECT_EQ(scene->activeTool, 3);
}

TEST_P(HairwashPickUpTest, ThePickUpStopsThePulseWhereItStands) {
    start();
    seconds(0.15);   // half-way up the first leg
    pressAt(scene->shampoo1->getPosition());
    EXPECT_EQ(scene->shampoo1->getNumberOfRunningActions(), 0u);
    const float scaleX = scene->shampoo1->getScaleX();
    // The lower bound lies above the resting scale sx(), so a pick-up that set the tool back to
    // its normal size would fail here.
    EXPECT_GT(scaleX, sx() * 1.01);
    EXPECT_LT(scaleX, sx() * 1.09);
    seconds(1);
    EXPECT_EQ(scene->shampoo1->getScaleX(), scaleX) << "it keeps part of the pulse";
}

TEST_P(HairwashPickUpTest, WithTheSoundOffThePickUpIsSilent) {
    MUSIC = 0;
    start();
    pressAt(scene->shampoo1->getPosition());
    // The tool is held, which shows that the silence comes from MUSIC being 0 and not from a press
    // that missed.
    EXPECT_EQ(scene->activeTool, 1);
    EXPECT_THAT(effectsPlayed(), IsEmpty());
}

TEST_P(HairwashPickUpTest, EachShowerPickUpAddsANewWaterOverlayWhoseFramesChangeEveryFourTenths) {
    start();
    makeCurrent(2);
    pressAt(scene->shower1->getPosition());
    eng::Sprite* first = scene->waterAnim;
    ASSERT_NE(first, nullptr) << "at once, before any move";
    EXPECT_EQ(first->getParent(), scene);
    EXPECT_TRUE(first->isVisible());
    expectAt(first, at(373.011047, 543.947571));
    EXPECT_EQ(first->getLocalZOrder(), 20);
    EXPECT_FLOAT_EQ(first->getScaleX(), sx());
    EXPECT_FLOAT_EQ(first->getScaleY(), 1);

    // Three frames of 0.4 s, twice, repeated forever; sampled mid-frame.
    const char* const frames[] = {"waterAnim_01.png", "waterAnim_02.png", "waterAnim_03.png"};
    // Samples fall at 0.2 s, 0.6 s, 1.0 s and so on, away from the frame changes. Two rounds of
    // three frames end at 2.4 s, so the seventh sample, at 2.6 s, is the first to show that the
    // animation repeats.
    seconds(0.2);
    for (int shown = 0; shown < 9; ++shown) {
        SCOPED_TRACE(shown);
        EXPECT_EQ(first->imageFile(), frames[shown % 3]);
        seconds(0.4);
    }

    release();
    EXPECT_FALSE(first->isVisible()) << "the release hides it";
    pressAt(scene->shower1->getPosition());
    eng::Sprite* second = scene->waterAnim;
    // Comparing addresses is sound because the first overlay is still a child of the scene, so its
    // memory cannot have been reused.
    ASSERT_NE(second, first);
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(first->getParent(), scene) << "the old one stays, hidden";
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(second->imageFile(), "waterAnim_01.png");
}

TEST_P(HairwashPickUpTest, ACancelledShowerDragPutsTheShowerBackAndHidesItsWaterInTheCancelsFrame) {
    start();
    makeCurrent(2);
    // The rinse needs lather to work on: the single move below takes 200 to 199, and the cancel
    // must leave it there.
    scene->lather1->setOpacity(200);
    pressAt(scene->shower1->getPosition());
    const eng::Vec2 onTheHead = at(372, 543);
    moveTo(onTheHead);
    eng::Sprite* first = scene->waterAnim;
    ASSERT_NE(first, nullptr);
    // The id is read while the loop plays, after the move that starts it, so the stop can be
    // matched to this very loop.
    const unsigned loopId = scene->toolLoop.loopEffectId;
    ASSERT_NE(loopId, 0u);
    audio().clear();
    log().clear();

    cancelAt(onTheHead);   // one frame
    expectSentHome(2);
    EXPECT_EQ(scene->waterAnim, first);
    EXPECT_FALSE(first->isVisible()) << "hidden by the cancel, not by the next pick-up";
    expectLoopStopped(loopId);
    EXPECT_EQ(scene->shower1->getNumberOfRunningActions(), 1u) << "its step is not done: it pulses again";
    EXPECT_EQ(scene->lather1->getOpacity(), 199) << "the cancel applies nothing";
    EXPECT_THAT(gameLog(), IsEmpty()) << "a cancel logs nothing";

    // The press goes to the fixed panel spot and not to the icon's own position, so it also proves
    // that the cancel put the shower back there.
    pressAt(at(540, 95));
    EXPECT_EQ(scene->activeTool, 2) << "picked up anew";
    ASSERT_NE(scene->waterAnim, first);
    EXPECT_TRUE(scene->waterAnim->isVisible());
    EXPECT_FALSE(first->isVisible());
}

// The hand, the closed eyes, the loop and the layer's change all wait for a move, so a press and a
// lift leave just the click behind.
TEST_P(HairwashPickUpTest, APickUpAndAReleaseWithoutMovesChangeNoLayerAndPlayOnlyTheClick) {
    start();
    pressAt(scene->shampoo1->getPosition());
    release();
    EXPECT_EQ(scene->lather1->getOpacity(), 0);
    EXPECT_FALSE(scene->hand1->isVisible());
    EXPECT_FALSE(scene->closedEyes->isVisible());
    EXPECT_THAT(effectsPlayed(), ElementsAre("Button.mp3"));
    EXPECT_EQ(scene->shampoo1->getNumberOfRunningActions(), 1u) << "the release restarts the pulse";
    EXPECT_TRUE(scene->stepReady[1]);
}

ON_BOTH_FRAMES(HairwashPickUpTest);

}  // namespace
}  // namespace game
