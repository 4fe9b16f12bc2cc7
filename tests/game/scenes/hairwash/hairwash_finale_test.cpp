// The hair-wash finale: the towel on the head, one final celebration 0.5 s
// after the first overlap, again while the towel stays, and none once the
// scene is gone.
#include "engine/director.hpp"
#include "menus/hello_world.hpp"
#include "scenes/hairwash/hairwash_test.hpp"

namespace game {
namespace {

// Drags the towel, tool 8, onto the head and counts the bells to see when the celebration comes.
// startOnTheTowel() has to run first, as it makes step 8 current and picks the towel up; moves and
// a release follow. An overlap only arms the finale, which runs 0.5 s later, so tests let time
// pass before they count.
class HairwashFinaleTest : public testing::HairwashTest {
protected:
    void startOnTheTowel() {
        start();
        makeCurrent(8);
        pickUp(8);
        ASSERT_EQ(scene->activeTool, 8);
        audio().clear();
    }
    void towelOnTheHead() { moveTo(scene->headTowel->getPosition()); }

    void expectFinished() {
        // The count is 1 from the first overlap and 2 once the finale has run. It stays at 2
        // however many celebrations follow.
        EXPECT_EQ(scene->finaleCount, 2);
        for (int step = 1; step <= 8; ++step) EXPECT_FALSE(scene->stepReady[step]) << step;
    }
};

TEST_P(HairwashFinaleTest, TheFirstOverlapPutsTheTowelOnTheHeadAndArmsTheFinale) {
    startOnTheTowel();
    towelOnTheHead();
    EXPECT_TRUE(scene->headTowel->isVisible());
    EXPECT_FALSE(scene->dryHair->isVisible());
    EXPECT_EQ(scene->stepDone[8], 1);
    EXPECT_EQ(scene->finaleCount, 1);
    EXPECT_TRUE(scene->stepReady[8]) << "still current until the finale";
    EXPECT_EQ(bellsRung(), 0);
    EXPECT_TRUE(callsNamed("playEffect", true).empty()) << "the towel has no loop";
}

TEST_P(HairwashFinaleTest, OneCelebrationHalfASecondAfterTheFirstOverlapHoweverManyFollowAndAgainWhileTheTowelStays) {
    startOnTheTowel();
    towelOnTheHead();
    std::vector<int> bellFrames;
    // Half a second is 30 frames, so the bells are due near frames 30 and 60. Stopping at 65
    // leaves room for a frame or two of drift and ends well before a third at 90.
    for (int frame = 1; frame <= 65; ++frame) {
        const int before = bellsRung();
        towelOnTheHead();
        if (bellsRung() > before) bellFrames.push_back(frame);
    }
    ASSERT_EQ(bellFrames.size(), 2u) << "one call per 0.5 s of steady overlap";
    EXPECT_NEAR(bellFrames[0], 30, 1);
    EXPECT_NEAR(bellFrames[1] - bellFrames[0], 30, 2);
    EXPECT_EQ(celebrations().size(), 2u);
    expectAt(celebrations().back(), at(384, 490));

    // The last overlap armed it once more; that call still comes after the release.
    release();
    seconds(1);
    EXPECT_EQ(bellsRung(), 3);
    expectFinished();
    seconds(2);
    EXPECT_EQ(bellsRung(), 3) << "nothing re-arms it once the towel is gone";

    audio().clear();
    pressAt(scene->towelDesk->getPosition());
    EXPECT_EQ(scene->activeTool, 0) << "the towel cannot be picked up again";
    EXPECT_TRUE(effectsPlayed().empty());
}

TEST_P(HairwashFinaleTest, ATowelReleasedRightAfterTheOverlapStillGetsItsFinale) {
    startOnTheTowel();
    towelOnTheHead();
    release();
    EXPECT_EQ(scene->towelDesk->getNumberOfRunningActions(), 0u) << "its step is done";
    seconds(0.6);
    EXPECT_EQ(bellsRung(), 1);
    expectFinished();
}

TEST_P(HairwashFinaleTest, ATowelReleasedBeforeItReachesTheHeadCanBePickedUpAgain) {
    startOnTheTowel();
    // A move that must stop short of the head; the check after it makes sure the two boxes do not
    // touch, or the finale would be armed.
    moveTo(at(700, 1010));
    ASSERT_FALSE(scene->towelDrag->getBoundingBox().intersectsRect(scene->headTowel->getBoundingBox()));
    release();
    seconds(1);
    EXPECT_EQ(bellsRung(), 0);
    EXPECT_EQ(scene->finaleCount, 0);
    EXPECT_EQ(scene->towelDesk->getNumberOfRunningActions(), 1u) << "it pulses again";
    pressAt(scene->towelDesk->getPosition());
    EXPECT_EQ(scene->activeTool, 8);
}

TEST_P(HairwashFinaleTest, NoFinaleRunsOnceTheSceneIsReplaced) {
    startOnTheTowel();
    towelOnTheHead();
    release();
    eng::Director::instance().replaceScene(HelloWorld::createScene());
    frames(1);
    // The replaced scene must not be reached through this pointer any more.
    scene = nullptr;
    ASSERT_NE(runningLayerAs<HelloWorld>(), nullptr);
    // Twice the delay of the finale, so a call that had outlived the scene would have rung by now.
    seconds(1);
    EXPECT_EQ(bellsRung(), 0);
}

ON_BOTH_FRAMES(HairwashFinaleTest);

}  // namespace
}  // namespace game
