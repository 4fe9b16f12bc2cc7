// Several fingers on the spa: the finger that took a tool owns it, other
// fingers' presses, moves, lifts and cancels leave it alone, the owner's
// cancel or lost end puts it away in that very frame, and a timed treatment
// that ends the hold frees the panel for any finger.
#include <string>
#include <vector>

#include "scenes/spa/spa_fixture.hpp"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kFingerA = 0;
constexpr int kFingerB = 1;

enum class End { Lift, Cancel };
constexpr End kEnds[] = {End::Lift, End::Cancel};

// Where B comes down while A holds a tool.
enum class OtherPress { AnotherTool, PageArrow, Face, Nothing };
constexpr OtherPress kOtherPresses[] = {OtherPress::AnotherTool, OtherPress::PageArrow, OtherPress::Face,
                                        OtherPress::Nothing};

enum class PutAway { ShowerBackOnPanel, ApplierEasesToItsSlot };

// A tool that A works over its page's mask, and what would show if B's
// touches reached it. Points are design units.
struct HeldTool {
    const char* name;
    int code;
    int page;
    Member pickUpAt;
    Member follower;             // stands at the finger while dragged
    double followDx, followDy;   // from touchPoint
    double maskX, maskY;         // the page's mask at its face spot
    Member worked;               // each of A's moves on the mask raises its opacity by 3
    bool loops;                  // "Shower.mp3" plays while it is dragged
    Member arrow;                // the arrow that would turn the page
    Member otherTool;            // another tool of the page
    Member otherInHand;          // what taking that tool would lift and move
    double otherInHandX, otherInHandY;
    Member pageTool;             // a tool of the page shown, in its slot
    double pageToolX, pageToolY;
    Member awayTool;             // a tool of another page, parked
    double awayToolX, awayToolY;
    int prevArrowOpacity, nextArrowOpacity;
    PutAway putAway;
};

const HeldTool kHeldTools[] = {
    {"shower of page 1", 2, 1, M(showers[1]), M(showerHead), -20, 45, 383.001221, 512.998413, M(waterDrops[1]),
     true, M(nextArrow()), M(towelDesks[1]), M(towelDrags[1]), 2000, 2000, M(towelDesks[1]), 638, 80,
     M(lotionBottles[1]), 1524, 100, 50, 255, PutAway::ShowerBackOnPanel},
    {"lotion 1", 4, 2, M(lotionBottles[1]), M(lotionAppliers[1]), 0, 0, 384.997955, 518.988525, M(faceMasks[2]),
     false, M(prevArrow()), M(showers[2]), M(showerHead), 5000, 5000, M(towelDesks[2]), 638, 80, M(towelDesks[1]),
     -500, 80, 255, 255, PutAway::ApplierEasesToItsSlot},
};

std::string nameOf(OtherPress press) {
    constexpr const char* kNames[] = {"another tool", "the page arrow", "the face", "nothing"};
    return kNames[static_cast<int>(press)];
}
std::string nameOf(End end) { return end == End::Lift ? "lift" : "cancel"; }

class SpaFingersTest : public SpaTest {
protected:
    // Queues one touch without running a frame, for several touches in one frame.
    void queue(eng::TouchPhase phase, eng::Vec2 point, int finger) {
        const eng::Vec2 view = viewPointOf(point);
        switch (phase) {
            case eng::TouchPhase::Began: driver->touchDown(view.x, view.y, finger); break;
            case eng::TouchPhase::Moved: driver->touchMove(view.x, view.y, finger); break;
            case eng::TouchPhase::Ended: driver->touchUp(view.x, view.y, finger); break;
            case eng::TouchPhase::Cancelled: driver->touchCancel(view.x, view.y, finger); break;
        }
    }
    void queueEnd(End how, eng::Vec2 point, int finger) {
        queue(how == End::Lift ? eng::TouchPhase::Ended : eng::TouchPhase::Cancelled, point, finger);
    }
    // Lifts or cancels `finger` at `point`, in one frame.
    void end(End how, eng::Vec2 point, int finger) {
        queueEnd(how, point, finger);
        frames(1);
    }
    // The audio calls made since `mark` calls had been recorded.
    std::vector<eng::RecordingAudio::Call> callsSince(std::size_t mark) {
        const auto& calls = audio().calls();
        return {calls.begin() + static_cast<std::ptrdiff_t>(mark), calls.end()};
    }
    std::vector<unsigned> stopsSince(std::size_t mark) {
        std::vector<unsigned> ids;
        for (const auto& call : callsSince(mark))
            if (call.name == "stopEffect") ids.push_back(call.id);
        return ids;
    }
    void expectFollowsFinger(const HeldTool& tool, eng::Vec2 finger) {
        EXPECT_EQ(tool.follower(*scene)->getPosition(), finger + at(tool.followDx, tool.followDy));
    }
    // A holds the tool over its mask; B presses, works over the mask and
    // ends; then A works on and ends.
    void playTwoFingers(const HeldTool& tool, OtherPress press, End otherEnd, End ownerEnd) {
        turnToPage(tool.page);
        const eng::Vec2 onMask = at(tool.maskX, tool.maskY);
        pressAt(centreOf(tool.pickUpAt(*scene)), kFingerA);
        ASSERT_EQ(scene->activeTool, tool.code);
        moveTo(onMask, kFingerA);
        expectFollowsFinger(tool, onMask);
        ASSERT_EQ(tool.worked(*scene)->getOpacity(), 3);
        const std::vector<unsigned> loops = audio().loopingEffectsRunning();
        ASSERT_EQ(loops.size(), tool.loops ? 1u : 0u);
        const bool eyesClosed = scene->closedEyes->isVisible();

        // B comes down, works over the mask and goes.
        const std::size_t beforeB = audio().calls().size();
        log().clear();
        const eng::Vec2 bOnMask = onMask + at(40, -40);
        const eng::Vec2 bPress = press == OtherPress::AnotherTool ? centreOf(tool.otherTool(*scene))
                                 : press == OtherPress::PageArrow ? centreOf(tool.arrow(*scene))
                                 : press == OtherPress::Face      ? bOnMask
                                                                  : at(600, 800);
        pressAt(bPress, kFingerB);
        EXPECT_EQ(scene->activeTool, tool.code);
        moveTo(bOnMask, kFingerB);
        moveTo(bOnMask + at(1, 0), kFingerB);
        expectFollowsFinger(tool, onMask);
        EXPECT_EQ(tool.worked(*scene)->getOpacity(), 3);
        expectAt(tool.otherInHand(*scene), tool.otherInHandX, tool.otherInHandY);
        EXPECT_EQ(tool.otherInHand(*scene)->getLocalZOrder(), 10);
        end(otherEnd, bOnMask + at(1, 0), kFingerB);
        EXPECT_EQ(scene->activeTool, tool.code);
        expectFollowsFinger(tool, onMask);
        EXPECT_TRUE(tool.follower(*scene)->isVisible());
        EXPECT_EQ(scene->closedEyes->isVisible(), eyesClosed);
        EXPECT_EQ(audio().loopingEffectsRunning(), loops);
        EXPECT_EQ(callsSince(beforeB).size(), 0u);   // no tap, towel or shower sound, no stop
        if (otherEnd == End::Lift)
            EXPECT_THAT(gameLog(), ElementsAre(liftLine(bOnMask + at(1, 0))));
        else
            EXPECT_THAT(gameLog(), IsEmpty());
        // No page turned: the counter, the arrows and the tools of the page stay.
        EXPECT_EQ(scene->toolPage(), tool.page);
        EXPECT_EQ(scene->toolPageIndex(), tool.page - 1);
        EXPECT_EQ(scene->prevArrow()->getOpacity(), tool.prevArrowOpacity);
        EXPECT_EQ(scene->nextArrow()->getOpacity(), tool.nextArrowOpacity);
        seconds(0.5);
        expectAt(tool.pageTool(*scene), tool.pageToolX, tool.pageToolY);
        expectAt(tool.awayTool(*scene), tool.awayToolX, tool.awayToolY);

        // A's finger still drags and works.
        const eng::Vec2 onMaskAgain = onMask + at(-30, 20);
        moveTo(onMaskAgain, kFingerA);
        expectFollowsFinger(tool, onMaskAgain);
        EXPECT_EQ(tool.worked(*scene)->getOpacity(), 6);
        EXPECT_EQ(audio().loopingEffectsRunning(), loops);

        // A's lift or cancel puts the tool away within its own frame.
        const std::size_t beforeEnd = audio().calls().size();
        log().clear();
        end(ownerEnd, onMaskAgain, kFingerA);
        EXPECT_EQ(scene->activeTool, 0);
        EXPECT_EQ(stopsSince(beforeEnd), loops);
        EXPECT_THAT(audio().loopingEffectsRunning(), IsEmpty());
        EXPECT_FALSE(scene->closedEyes->isVisible());
        if (ownerEnd == End::Lift)
            EXPECT_THAT(gameLog(), ElementsAre(liftLine(onMaskAgain)));
        else
            EXPECT_THAT(gameLog(), IsEmpty());
        switch (tool.putAway) {
            case PutAway::ShowerBackOnPanel:
                EXPECT_FALSE(scene->showerHead->isVisible());
                EXPECT_TRUE(scene->showers[1]->isVisible());
                EXPECT_EQ(scene->waterSprays[1]->getPosition(), eng::Vec2(2000, 2000));
                break;
            case PutAway::ApplierEasesToItsSlot:
                frames(18);   // 0.3 s
                expectAt(scene->lotionAppliers[1], 200, 120);
                break;
        }
        EXPECT_EQ(tool.worked(*scene)->getOpacity(), 6);
    }
};

TEST_P(SpaFingersTest, AnotherFingerLeavesTheHeldToolAloneAndTheOwnersEndPutsItAway) {
    for (const HeldTool& tool : kHeldTools) {
        for (OtherPress press : kOtherPresses) {
            for (End otherEnd : kEnds) {
                for (End ownerEnd : kEnds) {
                    SCOPED_TRACE(std::string(tool.name) + ", B on " + nameOf(press) + " then its " + nameOf(otherEnd) +
                                 ", A's " + nameOf(ownerEnd));
                    SetUp();
                    playTwoFingers(tool, press, otherEnd, ownerEnd);
                }
            }
        }
    }
}

// A second press with A's id, whose end was lost: the held tool goes home
// and its loop stops in that frame, before the press itself acts.
struct LostEndCase {
    const char* name;
    bool onTheTowel;   // else on nothing
    int heldAfter;
};
constexpr LostEndCase kLostEnds[] = {
    {"a press on the towel takes the towel", true, 3},
    {"a press on nothing holds nothing", false, 0},
};

TEST_P(SpaFingersTest, APressWithTheOwnersIdPutsTheHeldToolAwayBeforeItActs) {
    for (const LostEndCase& row : kLostEnds) {
        SCOPED_TRACE(row.name);
        SetUp();
        pressAt(centreOf(scene->showers[1]), kFingerA);
        moveTo(at(383.001221, 512.998413), kFingerA);
        const std::vector<unsigned> loops = audio().loopingEffectsRunning();
        ASSERT_EQ(loops.size(), 1u);
        const std::size_t before = audio().calls().size();

        const eng::Vec2 press = row.onTheTowel ? centreOf(scene->towelDesks[1]) : at(600, 800);
        pressAt(press, kFingerA);
        const auto calls = callsSince(before);
        ASSERT_EQ(calls.size(), row.onTheTowel ? 2u : 1u);
        EXPECT_EQ(calls[0].name, "stopEffect");
        EXPECT_EQ(calls[0].id, loops[0]);
        if (row.onTheTowel) {
            EXPECT_EQ(calls[1].file, "towel touch.mp3");
        }
        EXPECT_FALSE(scene->showerHead->isVisible());
        EXPECT_TRUE(scene->showers[1]->isVisible());
        EXPECT_EQ(scene->waterSprays[1]->getPosition(), eng::Vec2(2000, 2000));
        EXPECT_EQ(scene->activeTool, row.heldAfter);

        // The new touch is the one that drags now.
        moveTo(at(600, 780), kFingerA);
        EXPECT_THAT(audio().loopingEffectsRunning(), IsEmpty());
        if (row.onTheTowel) {
            EXPECT_EQ(scene->towelDrags[1]->getPosition(), at(600, 780));
            EXPECT_EQ(scene->waterDrops[1]->getOpacity(), 0);   // dried from 3
        }
        EXPECT_FALSE(scene->showerHead->isVisible());
        releaseAt(at(600, 780), kFingerA);
        EXPECT_EQ(scene->activeTool, 0);
    }
}

// A timed treatment that ends the hold while its finger may still be down;
// the panel then answers any finger.
enum class Timed { PimpleRemoval, CucumberWatch };
struct TimedHoldEnd {
    const char* name;
    Timed treatment;
    int code;        // the tool it holds
    double lasts;    // seconds from the move that starts it until the hold ends
    Member nextTool;   // a tool of the same page, taken afterwards
    int nextCode;
    double followDx, followDy;
};
const TimedHoldEnd kTimedHoldEnds[] = {
    {"pimple removal", Timed::PimpleRemoval, 100, 3, M(tweezers), 999, -50, 20},
    {"cucumber watch", Timed::CucumberWatch, 12, 5, M(powderBrush), 16, -10, 50},
};

enum class Presser { OtherFinger, OwnerAgain };
constexpr Presser kPressers[] = {Presser::OtherFinger, Presser::OwnerAgain};

class SpaTimedHoldTest : public SpaFingersTest {
protected:
    // Finger A starts the treatment and stays down.
    void startWithFingerA(Timed treatment) {
        if (treatment == Timed::PimpleRemoval) {
            turnToPage(5);
            pressAt(centreOf(scene->pimpleRemoverDesk), kFingerA);
            moveTo(scene->acneShadows[1]->getPosition() - at(120, -10), kFingerA);
            return;
        }
        turnToPage(6);
        for (int side = 1; side <= 2; ++side) {
            const eng::Vec2 onEye = scene->cucumberTargets[side]->getPosition();
            pressAt(centreOf(scene->cucumberSlices[side]), kFingerA);
            moveTo(onEye, kFingerA);
            if (side == 1) releaseAt(onEye, kFingerA);
        }
    }
};

TEST_P(SpaTimedHoldTest, WhenTheTreatmentEndsTheHoldAnyFingerTakesAToolAgain) {
    for (const TimedHoldEnd& row : kTimedHoldEnds) {
        for (Presser presser : kPressers) {
            SCOPED_TRACE(std::string(row.name) +
                         (presser == Presser::OtherFinger ? ", then B" : ", then A again after a lift lost in the hold"));
            SetUp();
            startWithFingerA(row.treatment);
            ASSERT_EQ(scene->activeTool, row.code);
            seconds(1);   // the scene's touches are held
            log().clear();
            if (presser == Presser::OwnerAgain) {
                releaseAt(at(600, 800), kFingerA);
                EXPECT_THAT(gameLog(), IsEmpty());
            }
            seconds(row.lasts - 1.1);
            EXPECT_EQ(scene->activeTool, row.code);
            seconds(0.2);
            EXPECT_EQ(scene->activeTool, 0);

            const int finger = presser == Presser::OtherFinger ? kFingerB : kFingerA;
            pressAt(centreOf(row.nextTool(*scene)), finger);
            EXPECT_EQ(scene->activeTool, row.nextCode);
            const eng::Vec2 clear = at(600, 800);
            moveTo(clear, finger);
            EXPECT_EQ(row.nextTool(*scene)->getPosition(), clear + at(row.followDx, row.followDy));
            if (presser == Presser::OtherFinger) {
                // A, still down from the treatment, owns nothing now.
                moveTo(at(560, 760), kFingerA);
                EXPECT_EQ(row.nextTool(*scene)->getPosition(), clear + at(row.followDx, row.followDy));
                releaseAt(at(560, 760), kFingerA);
                EXPECT_EQ(scene->activeTool, row.nextCode);
            }
            releaseAt(clear, finger);
            EXPECT_EQ(scene->activeTool, 0);
            EXPECT_THAT(audio().loopingEffectsRunning(), IsEmpty());
        }
    }
}

// The frame of the move that meets the grime schedules the steaming; it
// runs its 3 s whenever the steamer's finger ends, and only the timed
// steaming keeps the steamer below the face.
struct SteamerEndCase {
    const char* name;
    bool inTheMovesFrame;
    double x, y;   // where the steamer waits out the steaming (design)
};
constexpr SteamerEndCase kSteamerEnds[] = {
    {"ended in the frame of the move onto the grime", true, 394.981079, 256.419647},
    {"ended after the snap below the face", false, 565, 115},
};

TEST_P(SpaFingersTest, TheSteamingKeepsItsThreeSecondsWhateverTheFingerDoes) {
    for (const SteamerEndCase& row : kSteamerEnds) {
        for (End ownerEnd : kEnds) {
            SCOPED_TRACE(std::string(row.name) + " by a " + nameOf(ownerEnd));
            SetUp();
            turnToPage(7);
            pressAt(centreOf(scene->steamer), kFingerA);
            const eng::Vec2 onGrime = at(376.012695, 489.03772);
            int sinceSteaming = 0;
            if (row.inTheMovesFrame) {
                queue(eng::TouchPhase::Moved, onGrime, kFingerA);
                queueEnd(ownerEnd, onGrime, kFingerA);
                frames(1);
                EXPECT_EQ(scene->activeTool, 0);
                expectAt(scene->steamer, 565, 115);
                frames(1);   // the steaming starts
            } else {
                moveTo(onGrime, kFingerA);
                frames(1);   // the steaming starts
                expectAt(scene->steamer, 394.981079, 256.419647);
                end(ownerEnd, onGrime, kFingerA);
                sinceSteaming = 1;
                EXPECT_EQ(scene->activeTool, 0);
            }
            EXPECT_EQ(scene->steamerReady, 0);
            EXPECT_FALSE(scene->steamSmoke->isVisible());
            EXPECT_FALSE(scene->closedEyes->isVisible());
            expectAt(scene->steamer, row.x, row.y);
            frames(179 - sinceSteaming);
            expectAt(scene->steamer, row.x, row.y);
            EXPECT_GT(scene->dirtyFace2->getOpacity(), 0);
            frames(1);   // 3 s
            expectAt(scene->steamer, 565, 125);
            EXPECT_EQ(scene->dirtyFace2->getOpacity(), 0);
            EXPECT_NE(scene->lastWhiteStars, nullptr);
            EXPECT_FALSE(scene->steamSmoke->isVisible());
            EXPECT_THAT(audio().loopingEffectsRunning(), IsEmpty());
        }
    }
}

// Another finger takes a tool in the very frame in which the remover's move
// schedules a removal and the remover's finger lifts; the removal then holds
// every touch. Its end must not leave that tool where the finger left it.
TEST_P(SpaFingersTest, AToolTakenJustBeforeARemovalHoldsTheTouchesGoesHomeWhenTheRemovalEnds) {
    turnToPage(5);
    pressAt(centreOf(scene->pimpleRemoverDesk), kFingerA);
    const eng::Vec2 onShadow = scene->acneShadows[1]->getPosition() - at(120, -10);
    const eng::Vec2 onFace = at(450, 300);
    queue(eng::TouchPhase::Moved, onShadow, kFingerA);
    queue(eng::TouchPhase::Ended, onShadow, kFingerA);
    queue(eng::TouchPhase::Began, centreOf(scene->tweezers), kFingerB);
    queue(eng::TouchPhase::Moved, onFace, kFingerB);
    frames(1);
    ASSERT_EQ(scene->currentPimple, 1);
    ASSERT_EQ(scene->activeTool, 999);
    EXPECT_EQ(scene->tweezers->getPosition(), onFace + at(-50, 20));
    frames(1);   // the removal starts and holds the scene's touches
    seconds(3);
    EXPECT_EQ(scene->pimples[1]->getPosition(), at(2000, 2000));
    EXPECT_EQ(scene->activeTool, 0);
    frames(18);
    expectAt(scene->tweezers, 220, 80);
    EXPECT_FALSE(scene->closedEyes->isVisible());
    releaseAt(onFace, kFingerB);
    expectAt(scene->tweezers, 220, 80);
}

ON_BOTH_FRAMES(SpaFingersTest);
ON_BOTH_FRAMES(SpaTimedHoldTest);

}  // namespace
}  // namespace game::testing
