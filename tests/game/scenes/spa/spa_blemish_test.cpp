// The blemish treatments: the tweezers' pluck and snap, the pimple remover's
// three-second timed removal with the scene's touches held, and the powder.
#include <algorithm>

#include "engine/particles.hpp"
#include "scenes/spa/spa_fixture.hpp"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

// Helpers shared by the tweezers, pimple remover and powder tests. A tool's tip sits at an offset
// from the finger, so the tests choose the node to hit and work back to the touch point.
class SpaBlemishTest : public SpaTest {
protected:
    // The finger point that puts a tool's tip, at `tipOffset` (design), on a node.
    eng::Vec2 fingerFor(const eng::Node* target, double dx, double dy) const {
        // The tip is the finger plus the offset, so the finger is the target minus it. With the
        // remover's offset of (120, -10), the finger goes 120 design units left of the shadow and
        // 10 above it.
        return target->getPosition() - at(dx, dy);
    }
    // Counts only direct children of the scene. The cast gives null for a node that is not a
    // particle system, so the file name is read only after that check.
    int starBursts() const {
        return static_cast<int>(std::count_if(scene->getChildren().begin(), scene->getChildren().end(), [](eng::Node* n) {
            auto* system = dynamic_cast<eng::ParticleSystem*>(n);
            return system && system->plistFile() == "star_earring.plist";
        }));
    }
    // Holds the remover and brings its tip onto acne shadow k.
    void startRemoval(int k) {
        // Order matters here: the remover is picked up with page 5 showing, and only then is its
        // tip brought onto the shadow. The finger stays down, so each test decides whether and
        // when to lift it.
        turnToPage(5);
        pickUp(scene->pimpleRemoverDesk);
        moveTo(fingerFor(scene->acneShadows[k], 120, -10));
    }
};

// Follows one hair through the whole pluck. Hair 7 is recorded first, to show that a hair away
// from the tip is left alone.
TEST_P(SpaBlemishTest, TheTweezersPluckAHairWithASnapAndItFliesAway) {
    turnToPage(5);
    pickUp(scene->tweezers);
    const eng::Vec2 neighbour = scene->strayHairs[7]->getPosition();
    moveTo(fingerFor(scene->strayHairs[5], -130, 45));
    EXPECT_EQ(scene->toolPage(), 5);
    EXPECT_EQ(scene->tweezers->getPosition(), scene->touchPoint + at(-50, 20));
    EXPECT_TRUE(scene->closedEyes->isVisible());
    EXPECT_THAT(effectsPlayed(), ElementsAre("Twizzer.mp3"));
    EXPECT_NE(scene->tweezersAnimate, nullptr);
    // The flight and the spin run as two separate actions, whose end values are checked after the
    // release.
    EXPECT_EQ(scene->strayHairs[5]->getNumberOfRunningActions(), 2u);
    frames(3);
    EXPECT_EQ(scene->tweezers->imageFile(), "spasection_twizzer_close.png");
    releaseAt(scene->touchPoint);
    seconds(1.5);
    // The end point is in raw points, not scaled through at(), so it is the same on both frames.
    EXPECT_EQ(scene->strayHairs[5]->getPosition(), eng::Vec2(200, -500));
    EXPECT_FLOAT_EQ(scene->strayHairs[5]->getRotation(), 500);
    EXPECT_EQ(scene->tweezers->imageFile(), "spasection_twizzer_open.png");
    EXPECT_EQ(scene->strayHairs[7]->getPosition(), neighbour);
}

// Two hairs lie under the tip and two moves meet them, so the snap plays 2 x 2 = 4 times. A hair
// already flying away still counts as met by the second move.
TEST_P(SpaBlemishTest, EveryHairUnderTheTipSnapsOnEveryMoveThatMeetsIt) {
    turnToPage(5);
    pickUp(scene->tweezers);
    scene->strayHairs[3]->setPosition(scene->strayHairs[1]->getPosition());
    audio().clear();
    // Two moves in one frame, both with the tip on the two hairs.
    const eng::Vec2 view = viewPointOf(fingerFor(scene->strayHairs[1], -130, 45));
    // The moves go straight to the driver so that both arrive before a single frame runs. The
    // second is shifted by a quarter of a view point, which makes it a different position while
    // the tip stays on the hairs.
    driver->touchMove(view.x, view.y, 0);
    driver->touchMove(view.x + 0.25f, view.y, 0);
    frames(1);
    EXPECT_EQ(countEffect("Twizzer.mp3"), 4);
    releaseAt(scene->touchPoint);
    seconds(1.5);
    EXPECT_EQ(scene->strayHairs[1]->getPosition(), eng::Vec2(200, -500));
    EXPECT_EQ(scene->strayHairs[3]->getPosition(), eng::Vec2(200, -500));
}

// The scene never hears the lift, because its touches are held by then. The remover must therefore
// be put back by the end of the removal itself, not by the release.
TEST_P(SpaBlemishTest, ALiftDuringASilentRemovalReachesNothingAndTheRemoverStillGoesBack) {
    MUSIC = 0;
    startRemoval(1);
    frames(1);   // t = 0: the touches are held
    // Cleared after the removal has begun, so that anything logged from here on could only come
    // from the lift.
    log().clear();
    releaseAt(scene->touchPoint);
    EXPECT_THAT(gameLog(), ::testing::IsEmpty());
    EXPECT_EQ(scene->activeTool, 100);
    seconds(3);
    EXPECT_EQ(scene->activeTool, 0);
    EXPECT_TRUE(scene->pimpleRemoverDesk->isVisible());
    EXPECT_EQ(scene->pimpleHand->getPosition(), at(5000, 5000));
    EXPECT_EQ(scene->pimples[1]->getPosition(), at(2000, 2000));
    EXPECT_EQ(scene->pimples[1]->imageFile(), "pimple_05.png");
    EXPECT_THAT(effectsPlayed(), ::testing::IsEmpty());
}

// Walks the removal by frame number at 60 frames a second: the magnifier is full at frame 60 and
// everything is put back at frame 180. Most changes are checked on the frame before as well, which
// pins the moment they happen.
TEST_P(SpaBlemishTest, ThePimpleRemovalRunsItsThreeSecondTimeline) {
    startRemoval(3);
    EXPECT_EQ(scene->pimpleStarted[3], 1);
    EXPECT_EQ(scene->currentPimple, 3);
    EXPECT_FALSE(scene->pimpleRemoverDesk->isVisible());
    EXPECT_EQ(scene->pimpleHand->getPosition(), scene->touchPoint + at(60, 10));
    EXPECT_EQ(scene->magnifier, nullptr);   // the removal starts on the next frame
    // Saved before the removal starts, since the hand is moved during it and the magnifier must
    // open where the tip was.
    const eng::Vec2 tip = scene->removerTip->getPosition();

    // Frames counted from the advance that runs the removal (t = 0).
    int elapsed = 0;
    // Takes an absolute frame and runs only the difference. With 3 frames elapsed, until(59) runs
    // 56 and until(60) then runs 1. The argument must not go below the frame already reached.
    const auto until = [&](int frame) {
        frames(frame - elapsed);
        elapsed = frame;
    };
    frames(1);   // t = 0
    ASSERT_NE(scene->magnifier, nullptr);
    EXPECT_THAT(effectsPlayed(), ElementsAre("Pimple Burst.mp3"));
    EXPECT_EQ(scene->magnifier->imageFile(), "magnifyer.png");
    EXPECT_EQ(scene->magnifier->getPosition(), tip);
    EXPECT_EQ(scene->magnifier->getLocalZOrder(), 600);
    EXPECT_FLOAT_EQ(scene->magnifier->getScaleX(), 0);
    // The scene's listener is paused: a move reaches nothing.
    const eng::Vec2 handAt = scene->pimpleHand->getPosition();
    moveTo(at(600, 800));
    EXPECT_EQ(scene->pimpleHand->getPosition(), handAt);
    // The settings menu keeps answering.
    tapNode(scene->settingsItem);
    EXPECT_FALSE(scene->settingsClosed);
    // The move and the menu tap above ran three frames of the timeline, so the count has to catch
    // up or every later check would come three frames late.
    elapsed = 3;

    until(59);
    EXPECT_EQ(scene->pimpleHand->imageFile(), "pimple_hand_02.png");
    until(60);   // t = 1 s
    EXPECT_FLOAT_EQ(scene->magnifier->getScaleX(), 1);
    EXPECT_FLOAT_EQ(scene->magnifier->getScaleY(), 1);
    EXPECT_EQ(scene->pimpleHand->imageFile(), "pimple_hand_01.png");
    EXPECT_EQ(scene->pimpleHand->getPosition(), at(377.01181, 491.035034));
    EXPECT_EQ(scene->pimples[3]->imageFile(), "pimple_01.png");
    until(80);
    EXPECT_EQ(scene->pimples[3]->imageFile(), "pimple_02.png");
    until(155);   // past t = 2.5 s the last frame stays
    EXPECT_EQ(scene->pimples[3]->imageFile(), "pimple_05.png");
    // The pimple's pictures have finished, but the remover stays the active tool until the third
    // second ends.
    EXPECT_EQ(scene->activeTool, 100);

    until(179);
    EXPECT_EQ(scene->currentPimple, 3);
    until(180);   // t = 3 s
    EXPECT_FLOAT_EQ(scene->magnifier->getScaleX(), 0);
    EXPECT_EQ(scene->pimples[3]->getPosition(), at(2000, 2000));
    EXPECT_EQ(scene->currentPimple, 0);
    EXPECT_EQ(scene->pimpleHand->imageFile(), "pimple_hand_02.png");
    EXPECT_FALSE(scene->closedEyes->isVisible());
    EXPECT_TRUE(scene->pimpleRemoverDesk->isVisible());
    EXPECT_EQ(scene->pimpleHand->getPosition(), at(5000, 5000));
    EXPECT_EQ(scene->activeTool, 0);

    // The finger still down moves nothing more; the touches are back.
    moveTo(at(610, 800));
    // The finger was never lifted, yet the tool has already gone back, so a move that now reaches
    // the scene has nothing to carry.
    EXPECT_EQ(scene->pimpleHand->getPosition(), at(5000, 5000));
    releaseAt(at(610, 800));
    // Picking the remover up again shows that the scene's own touches work once more after the
    // hold.
    pickUp(scene->pimpleRemoverDesk);
    EXPECT_EQ(scene->activeTool, 100);
}

// Covers two guards: a removal under way keeps another pimple from being marked, and a pimple that
// has started once is never started again.
TEST_P(SpaBlemishTest, AStartedPimpleIsNotStartedAgainNorIsAnotherMarkedMeanwhile) {
    turnToPage(5);
    pickUp(scene->pimpleRemoverDesk);
    // A second finger down on nothing; then, in one frame, the first finger
    // brings the tip onto shadow 2 and the second onto shadow 4.
    pressAt(at(384, 900), 1);
    const eng::Vec2 toShadow2 = fingerFor(scene->acneShadows[2], 120, -10);
    const eng::Vec2 toShadow4 = fingerFor(scene->acneShadows[4], 120, -10);
    const eng::Vec2 view2 = viewPointOf(toShadow2), view4 = viewPointOf(toShadow4);
    // Both moves are sent before the frame runs, so the second arrives before the touches are
    // held. Only the pimple already being current can keep shadow 4 from starting.
    driver->touchMove(view2.x, view2.y, 0);
    driver->touchMove(view4.x, view4.y, 1);
    frames(1);
    EXPECT_EQ(scene->currentPimple, 2);
    EXPECT_EQ(scene->pimpleStarted[4], 0);
    // A little over the three seconds, so the removal is over: pimple 2 is parked away and pimple
    // 4 is still in its place.
    seconds(3.1);
    EXPECT_EQ(scene->pimples[4]->getPosition(), at(475, 399));
    EXPECT_EQ(scene->pimples[2]->getPosition(), at(2000, 2000));

    // Shadow 2 again: its pimple has started, so nothing happens.
    releaseAt(toShadow2, 0);
    releaseAt(toShadow4, 1);
    pickUp(scene->pimpleRemoverDesk);
    moveTo(toShadow2);
    frames(2);
    // The started mark outlives the removal, so the second visit begins nothing and the burst
    // sound stays at the one from the first.
    EXPECT_EQ(scene->currentPimple, 0);
    EXPECT_EQ(countEffect("Pimple Burst.mp3"), 1);
}

// Each move over a shadow takes 3 off its opacity, so 255 is gone after 85 moves. The same 85
// moves on shadow 1 change nothing, because its pimple has not started.
TEST_P(SpaBlemishTest, ThePowderFadesOnlyTheShadowsOfStartedPimples) {
    turnToPage(6);
    pickUp(scene->powderBrush);
    const eng::Vec2 onShadow1 = fingerFor(scene->acneShadows[1], -15, 100);
    moves(85, onShadow1);
    EXPECT_EQ(scene->acneShadows[1]->getOpacity(), 255);
    EXPECT_EQ(scene->powderBrush->getPosition(), scene->touchPoint + at(-10, 50));
    EXPECT_EQ(scene->toolPage(), 6);

    // Set directly to stand for a removal, which spares the test the three-second wait.
    scene->pimpleStarted[2] = 1;
    const eng::Vec2 onShadow2 = fingerFor(scene->acneShadows[2], -15, 100);
    moves(84, onShadow2);
    // 84 moves take off 252 and leave 3; the 85th reaches 0, marks the shadow cleared and sets off
    // the stars.
    EXPECT_EQ(scene->acneShadows[2]->getOpacity(), 3);
    EXPECT_EQ(starBursts(), 0);
    moves(1, onShadow2);
    EXPECT_EQ(scene->acneShadows[2]->getOpacity(), 0);
    EXPECT_EQ(scene->acneShadowCleared[2], 1);
    // This must stop the test on failure, because the iterator found next is dereferenced and
    // would otherwise be the end of the children.
    ASSERT_EQ(starBursts(), 1);
    const auto burst = std::find_if(scene->getChildren().begin(), scene->getChildren().end(), [](eng::Node* n) {
        auto* system = dynamic_cast<eng::ParticleSystem*>(n);
        return system && system->plistFile() == "star_earring.plist";
    });
    EXPECT_EQ((*burst)->getPosition(), scene->acneShadows[2]->getPosition());
    EXPECT_EQ((*burst)->getLocalZOrder(), 100);
    EXPECT_FLOAT_EQ((*burst)->getScaleX(), 1);
    moves(5, onShadow2);
    // The burst belongs to the move that clears the shadow, so five more moves over it add none.
    // No bell rings either, since the other five shadows are not cleared.
    EXPECT_EQ(starBursts(), 1);
    EXPECT_EQ(bells(), 0);
}

// Shadow 4 is laid over shadow 3 and both pimples are marked started, so one move must lower both
// from 255 to 252 rather than stop at the first one met.
TEST_P(SpaBlemishTest, ThePowderLowersEveryStartedShadowUnderItsTipOnTheSameMove) {
    scene->acneShadows[4]->setPosition(scene->acneShadows[3]->getPosition());
    scene->pimpleStarted[3] = scene->pimpleStarted[4] = 1;
    turnToPage(6);
    pickUp(scene->powderBrush);
    moves(1, fingerFor(scene->acneShadows[3], -15, 100));
    EXPECT_EQ(scene->acneShadows[3]->getOpacity(), 252);
    EXPECT_EQ(scene->acneShadows[4]->getOpacity(), 252);
}

TEST_P(SpaBlemishTest, TheSixthClearedShadowEndsInOneCelebration) {
    for (int k = 1; k <= 6; ++k) {
        scene->pimpleStarted[k] = 1;
        // Five shadows are preset as cleared and only the fifth is left for the brush, so clearing
        // it completes the set of six.
        if (k != 5) scene->acneShadowCleared[k] = 1;
    }
    turnToPage(6);
    pickUp(scene->powderBrush);
    // The shadow clears on the 85th move; the five after it would ring again if the celebration
    // were not limited to once.
    moves(90, fingerFor(scene->acneShadows[5], -15, 100));
    EXPECT_EQ(scene->acneShadowCleared[5], 1);
    EXPECT_EQ(bells(), 1);
    ASSERT_NE(scene->lastCelebration, nullptr);
}

ON_BOTH_FRAMES(SpaBlemishTest);

}  // namespace
}  // namespace game::testing
