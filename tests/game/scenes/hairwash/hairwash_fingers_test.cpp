// The hair wash under several fingers and cancels: the finger that picked a
// tool up owns it; other fingers pick nothing up, turn no page and neither
// move, work nor release it; the owner's cancel or lost end sends it home.
#include <cstdint>

#include "scenes/hairwash/hairwash_test.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kFingerA = 3;   // picks the tool up
constexpr int kFingerB = 7;   // another finger

enum class End { Lift, Cancel };

constexpr const char* endName(End end) { return end == End::Lift ? "lifted" : "cancelled"; }

struct DesignPoint {
    double x, y;
};

// A's two spots on the head, inside every layer's box and clear of the head
// towel's; B's spot on the face, over the head towel.
constexpr DesignPoint kOwnerFirst{372, 543};
constexpr DesignPoint kOwnerSecond{360, 530};
constexpr DesignPoint kOtherOnTheFace{380, 780};

// The panel spots of each page's left and right tool, and the arrows'
// opacities (previous, next) once a page is reached from the set-up by next.
struct PageLook {
    DesignPoint left, right;
    int prevOpacity, nextOpacity;
};
constexpr PageLook kPageLooks[] = {
    {{230, 140}, {540, 95}, 50, 255},
    {{230, 140}, {540, 95}, 255, 255},
    {{230, 140}, {540, 95}, 255, 255},
    {{250, 110}, {534, 98}, 255, 100},
};

class HairwashFingersTest : public testing::HairwashTest {
protected:
    using HairwashTest::at;
    eng::Vec2 at(DesignPoint point) const { return at(point.x, point.y); }

    // The step current, its page shown (and the arrows' squash over), its
    // layer at `layerStart`, the tool picked up by A and moved once onto the head.
    void holdOnTheHead(int step, int layerStart) {
        start();
        makeCurrent(step);
        if (eng::Sprite* HairwashScene::*layer = testing::stepDrag(step).layer)
            (scene->*layer)->setOpacity(static_cast<std::uint8_t>(layerStart));
        pageTo(testing::pageOfStep(step));
        seconds(0.6);
        pickUp(step, kFingerA);
        ASSERT_EQ(scene->activeTool, step);
        moveTo(at(kOwnerFirst), kFingerA);
    }

    // The first loop started and not stopped; 0 for a tool without one.
    unsigned runningLoop() {
        const std::vector<unsigned> running = audio().loopingEffectsRunning();
        return running.empty() ? 0 : running.front();
    }

    int layerOpacity(int step) const {
        eng::Sprite* HairwashScene::*layer = testing::stepDrag(step).layer;
        return layer ? (scene->*layer)->getOpacity() : 0;
    }

    // The page shown is the held tool's, as the arrows and the tools say.
    void expectPageShown(int page) const {
        EXPECT_EQ(scene->toolPage(), page);
        const PageLook& look = kPageLooks[page - 1];
        expectAt(icon(2 * page - 1), at(look.left), "the page's left tool");
        expectAt(icon(2 * page), at(look.right), "the page's right tool");
        EXPECT_EQ(scene->prevArrow()->getOpacity(), look.prevOpacity);
        EXPECT_EQ(scene->nextArrow()->getOpacity(), look.nextOpacity);
        EXPECT_EQ(scene->prevArrow()->getNumberOfRunningActions(), 0u) << "no squash";
        EXPECT_EQ(scene->nextArrow()->getNumberOfRunningActions(), 0u) << "no squash";
    }

    std::vector<std::size_t> iconActions() const {
        std::vector<std::size_t> counts;
        for (int step = 1; step <= HairwashScene::kStepCount; ++step)
            counts.push_back(icon(step)->getNumberOfRunningActions());
        return counts;
    }

    // Ends a finger's touch at a layer point, in one frame.
    void end(End how, eng::Vec2 point, int id) {
        if (how == End::Lift)
            releaseAt(point, id);
        else
            cancelAt(point, id);
    }
};

TEST_P(HairwashFingersTest, AnotherFingerNeitherPicksUpNorTurnsNorMovesNorWorksNorReleasesTheHeldTool) {
    struct OtherFinger {
        const char* what;
        int held;
        DesignPoint press;   // where B comes down, before it moves onto the face
        int layerStart, afterOwnersFirstMove, afterOwnersSecondMove;
        bool doneByTheEnd;   // A's second move finds the layer at its end
    };
    const OtherFinger cases[] = {
        // A's first move completes step 1, so the shower B presses is current.
        {"on the next tool", 1, {540, 95}, 244, 245, 255, true},
        {"on the next arrow", 2, {714, 235}, 200, 199, 198, false},
        {"on the previous arrow", 3, {55, 235}, 0, 1, 2, false},
        {"on the face", 4, kOtherOnTheFace, 200, 199, 198, false},
        {"on nothing", 7, {700, 1000}, 0, 1, 2, false},
        {"on the next arrow, then over the head towel", 8, {714, 235}, 0, 0, 0, false},
    };
    for (const OtherFinger& row : cases) {
        for (const End otherEnd : {End::Lift, End::Cancel}) {
            for (const End ownerEnd : {End::Lift, End::Cancel}) {
                SCOPED_TRACE(std::string("step ") + std::to_string(row.held) + ", B " + row.what + ", B " +
                             endName(otherEnd) + ", A " + endName(ownerEnd));
                holdOnTheHead(row.held, row.layerStart);
                const int page = testing::pageOfStep(row.held);
                const testing::StepDrag& drag = testing::stepDrag(row.held);
                const unsigned loopId = runningLoop();
                EXPECT_EQ(loopId != 0, drag.loop != nullptr);
                eng::Sprite* water = scene->waterAnim;
                const std::vector<std::size_t> pulses = iconActions();
                const auto expectStillHeld = [&] {
                    EXPECT_EQ(scene->activeTool, row.held);
                    expectFollowing(row.held, at(kOwnerFirst));
                    EXPECT_TRUE(scene->closedEyes->isVisible());
                    EXPECT_EQ(layerOpacity(row.held), row.afterOwnersFirstMove);
                    EXPECT_EQ(scene->finaleCount, 0) << "the towel never reached the head";
                    EXPECT_FALSE(scene->headTowel->isVisible());
                    expectPageShown(page);
                    EXPECT_EQ(scene->waterAnim, water) << "no shower was picked up";
                    EXPECT_EQ(iconActions(), pulses) << "no pulse stopped by a pick-up";
                    EXPECT_TRUE(audio().calls().empty()) << "no click, no page sound, no loop started or stopped";
                    EXPECT_EQ(scene->toolLoop.loopEffectPlaying, loopId != 0 ? 1 : 0) << "A's loop plays on";
                };
                audio().clear();
                log().clear();

                pressAt(at(row.press), kFingerB);
                for (int move = 0; move < 3; ++move) moveTo(at(kOtherOnTheFace), kFingerB);
                EXPECT_THAT(gameLog(), IsEmpty()) << "no page turn was logged";
                expectStillHeld();
                end(otherEnd, at(kOtherOnTheFace), kFingerB);
                if (otherEnd == End::Lift)
                    EXPECT_THAT(gameLog(), ElementsAre(liftLine(at(kOtherOnTheFace))));
                else
                    EXPECT_THAT(gameLog(), IsEmpty());
                expectStillHeld();

                moveTo(at(kOwnerSecond), kFingerA);
                expectFollowing(row.held, at(kOwnerSecond));
                EXPECT_EQ(layerOpacity(row.held), row.afterOwnersSecondMove);
                log().clear();
                end(ownerEnd, at(kOwnerSecond), kFingerA);   // one frame
                expectSentHome(row.held);
                if (drag.loop)
                    expectLoopStopped(loopId);
                else
                    EXPECT_TRUE(audio().calls().empty());
                EXPECT_EQ(icon(row.held)->getNumberOfRunningActions(), row.doneByTheEnd ? 0u : 1u)
                    << "its hint again unless its step is done";
                if (ownerEnd == End::Lift)
                    EXPECT_THAT(gameLog(), ElementsAre(liftLine(at(kOwnerSecond))));
                else
                    EXPECT_THAT(gameLog(), IsEmpty()) << "a cancel logs nothing";
                EXPECT_EQ(scene->toolPage(), page);
                if (!drag.shower) {
                    seconds(0.5);
                    expectAt(scene->*drag.follower, at(384, -500), "slid off below the screen");
                }
            }
        }
    }
}

TEST_P(HairwashFingersTest, APressWithTheOwnersIdAfterItsLostEndSendsTheToolHomeBeforeThePressActs) {
    struct LostEnd {
        const char* what;
        int held;
        DesignPoint press;
        int heldAfter;    // what the new press picks up
        int pageAfter;
        const char* sound;   // the new press's sound after the stop; null for none
        int layerAfterPress, layerAfterNextMove;   // from 100, after A's one move before
    };
    const LostEnd cases[] = {
        {"on the held tool's own icon", 1, {230, 140}, 1, 1, "Button.mp3", 101, 102},
        {"on the next arrow", 2, {714, 235}, 0, 2, "Tap_Sound.mp3", 99, 99},
        {"on nothing", 7, {700, 1000}, 0, 4, nullptr, 101, 101},
    };
    for (const LostEnd& row : cases) {
        SCOPED_TRACE(std::string("step ") + std::to_string(row.held) + ", pressed again " + row.what);
        holdOnTheHead(row.held, 100);
        const unsigned loopId = runningLoop();
        ASSERT_NE(loopId, 0u);
        eng::Sprite* water = scene->waterAnim;
        audio().clear();

        // A second press with A's id, its lift never reported, in one frame.
        const eng::Vec2 press = viewPointOf(at(row.press));
        driver->touchDown(press.x, press.y, kFingerA);
        frames(1);

        const std::vector<eng::RecordingAudio::Call>& calls = audio().calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls[0].name, "stopEffect") << "the loop stops first";
        EXPECT_EQ(calls[0].id, loopId);
        EXPECT_TRUE(audio().loopingEffectsRunning().empty());
        if (row.sound)
            EXPECT_THAT(effectsPlayed(), ElementsAre(row.sound));
        else
            EXPECT_THAT(effectsPlayed(), IsEmpty());
        EXPECT_EQ(scene->activeTool, row.heldAfter);
        EXPECT_FALSE(scene->closedEyes->isVisible());
        EXPECT_EQ(layerOpacity(row.held), row.layerAfterPress) << "the new press works nothing";
        EXPECT_EQ(scene->toolPage(), row.pageAfter);
        EXPECT_EQ(icon(row.held)->getNumberOfRunningActions(), row.heldAfter == row.held ? 0u : 1u)
            << "its hint again, stopped again by a new pick-up";
        const testing::StepDrag& drag = testing::stepDrag(row.held);
        if (drag.particles) expectAt(scene->*drag.particles, {2000, 2000}, "parked raw");
        if (drag.shower) {
            EXPECT_FALSE(water->isVisible());
            EXPECT_FALSE((scene->*drag.follower)->isVisible());
            EXPECT_TRUE(icon(row.held)->isVisible());
            expectAt(icon(row.held), at(-540, 95), "back on its page, which the press then turned away");
            expectAt(scene->shower2, at(540, 95), "the new page's shower");
        }

        // The new touch drags only what it picked up, and its lift stops all.
        moveTo(at(kOwnerSecond), kFingerA);
        EXPECT_EQ(layerOpacity(row.held), row.layerAfterNextMove);
        if (row.heldAfter) expectFollowing(row.heldAfter, at(kOwnerSecond));
        releaseAt(at(kOwnerSecond), kFingerA);
        EXPECT_EQ(scene->activeTool, 0);
        EXPECT_TRUE(audio().loopingEffectsRunning().empty());
        EXPECT_FALSE(scene->closedEyes->isVisible());
    }
}

TEST_P(HairwashFingersTest, ACancelOfAFingerThatHoldsNothingChangesNothing) {
    start();
    audio().clear();
    log().clear();
    pressAt(at(700, 1000), kFingerB);
    cancelAt(at(372, 543), kFingerB);
    EXPECT_TRUE(audio().calls().empty());
    EXPECT_THAT(gameLog(), IsEmpty());
    EXPECT_EQ(scene->activeTool, 0);
    EXPECT_EQ(scene->shampoo1->getNumberOfRunningActions(), 1u) << "the hint goes on";

    // A page turned by a press stays turned when that touch is cancelled.
    pressAt(at(714, 235), kFingerB);
    log().clear();
    cancelAt(at(714, 235), kFingerB);
    EXPECT_EQ(scene->toolPage(), 2);
    expectAt(scene->shampoo2, at(230, 140));
    EXPECT_THAT(gameLog(), IsEmpty());
}

TEST_P(HairwashFingersTest, TheHostCancellingEveryTouchInOneFrameSendsTheToolHomeInThatFrame) {
    for (const bool ownerFirst : {true, false}) {
        SCOPED_TRACE(ownerFirst ? "A cancelled first" : "B cancelled first");
        holdOnTheHead(2, 200);
        pressAt(at(kOtherOnTheFace), kFingerB);
        const unsigned loopId = runningLoop();
        audio().clear();
        log().clear();

        const auto cancel = [this](DesignPoint point, int id) {
            const eng::Vec2 view = viewPointOf(at(point));
            driver->touchCancel(view.x, view.y, id);
        };
        if (ownerFirst) cancel(kOwnerFirst, kFingerA);
        cancel(kOtherOnTheFace, kFingerB);
        if (!ownerFirst) cancel(kOwnerFirst, kFingerA);
        frames(1);
        expectSentHome(2);
        expectLoopStopped(loopId);
        EXPECT_EQ(scene->lather1->getOpacity(), 199);
        EXPECT_THAT(gameLog(), IsEmpty());
    }
}

TEST_P(HairwashFingersTest, AnotherFingersTouchesInTheOwnersFramesLeaveTheToolAtTheOwnersFinger) {
    for (const bool ownerFirst : {true, false}) {
        SCOPED_TRACE(ownerFirst ? "A's event first" : "B's event first");
        holdOnTheHead(1, 0);
        const eng::Vec2 owner = viewPointOf(at(kOwnerSecond));
        const eng::Vec2 other = viewPointOf(at(kOtherOnTheFace));
        // Per frame: A moves while B comes down, moves, then lifts.
        const eng::TouchPhase otherPhases[] = {eng::TouchPhase::Began, eng::TouchPhase::Moved,
                                               eng::TouchPhase::Ended};
        int expected = 1;
        for (const eng::TouchPhase phase : otherPhases) {
            const auto otherEvent = [&] {
                if (phase == eng::TouchPhase::Began) driver->touchDown(other.x, other.y, kFingerB);
                if (phase == eng::TouchPhase::Moved) driver->touchMove(other.x, other.y, kFingerB);
                if (phase == eng::TouchPhase::Ended) driver->touchUp(other.x, other.y, kFingerB);
            };
            if (!ownerFirst) otherEvent();
            driver->touchMove(owner.x, owner.y, kFingerA);
            if (ownerFirst) otherEvent();
            frames(1);
            ++expected;
            EXPECT_EQ(scene->activeTool, 1);
            expectFollowing(1, at(kOwnerSecond));
            EXPECT_EQ(scene->lather1->getOpacity(), expected) << "only A's moves count";
        }
    }
}

ON_BOTH_FRAMES(HairwashFingersTest);

}  // namespace
}  // namespace game
