// Letting spa tools go: each tool set or eased back, what comes back with
// it, the eyes, and no tool held afterwards.
#include <cmath>
#include <numbers>

#include "scenes/spa/spa_fixture.hpp"

namespace game::testing {
namespace {


// Set puts the tool at its place at once; Ease takes 18 frames to reach x and y; Fall is the same
// ease on y alone; Stays means the measured node never moved, as with the shower on the desk.
enum class Motion { Set, Ease, Fall, Stays };
// The towels close the eyes when picked up and open them again on release. Slices and creams leave
// them closed.
enum class Eyes { Open, StayClosed };

// One tool's way back. Of the members, only shown, hidden and parked may be null, and a null one
// skips its check.
struct ReleaseCase {
    int code;
    int page;
    // The node pressed to take the tool; the next field is the node whose position is followed,
    // which may be another one.
    Member pickUpAt;
    Member tool;
    Motion motion;
    double x, y;          // design; a fall keeps its x
    Member shown;         // also visible after the release
    Member hidden;        // not visible after it
    Member parked;        // and where it waits (design, or raw 2000 for a spray)
    double parkX, parkY;
    // True means parkX and parkY are used as they stand; false passes them through at(), which
    // turns design units into scene ones.
    bool parkRaw;
    Eyes eyes;
};

// The numbers are not uniform: the page 1 towel falls to -1000, the other three to -600. The
// slices go back to y 80, although a page turn brings them to 90 in spa_pages_test.cpp, so one
// table cannot be filled from the other.
const ReleaseCase kCases[] = {
    {1, 1, M(soapDesk), M(soapDrag), Motion::Set, 50000, 50000, M(soapDesk), nullptr, nullptr, 0, 0, false, Eyes::Open},
    {2, 1, M(showers[1]), M(showers[1]), Motion::Stays, 0, 0, M(showers[1]), M(showerHead), M(waterSprays[1]), 2000, 2000, true, Eyes::Open},
    {3, 1, M(towelDesks[1]), M(towelDrags[1]), Motion::Fall, 0, -1000, nullptr, nullptr, nullptr, 0, 0, false, Eyes::Open},
    {4, 2, M(lotionBottles[1]), M(lotionAppliers[1]), Motion::Ease, 200, 120, nullptr, nullptr, nullptr, 0, 0, false, Eyes::Open},
    {5, 2, M(showers[2]), M(showers[2]), Motion::Stays, 0, 0, M(showers[2]), M(showerHead), M(waterSprays[2]), 2000, 2000, true, Eyes::Open},
    {6, 2, M(towelDesks[2]), M(towelDrags[2]), Motion::Fall, 0, -600, nullptr, nullptr, nullptr, 0, 0, false, Eyes::Open},
    {7, 3, M(lotionBottles[2]), M(lotionAppliers[2]), Motion::Ease, 200, 120, nullptr, nullptr, nullptr, 0, 0, false, Eyes::Open},
    {8, 3, M(showers[3]), M(showers[3]), Motion::Stays, 0, 0, M(showers[3]), M(showerHead), M(waterSprays[3]), 2000, 2000, true, Eyes::Open},
    {9, 3, M(towelDesks[3]), M(towelDrags[3]), Motion::Fall, 0, -600, nullptr, nullptr, nullptr, 0, 0, false, Eyes::Open},
    {101, 4, M(lotionBottles[3]), M(lotionAppliers[3]), Motion::Ease, 200, 120, nullptr, nullptr, nullptr, 0, 0, false, Eyes::Open},
    {102, 4, M(showers[4]), M(showers[4]), Motion::Stays, 0, 0, M(showers[4]), M(showerHead), M(waterSprays[4]), 2000, 2000, true, Eyes::Open},
    {103, 4, M(towelDesks[4]), M(towelDrags[4]), Motion::Fall, 0, -600, nullptr, nullptr, nullptr, 0, 0, false, Eyes::Open},
    {999, 5, M(tweezers), M(tweezers), Motion::Ease, 220, 80, nullptr, nullptr, nullptr, 0, 0, false, Eyes::Open},
    {100, 5, M(pimpleRemoverDesk), M(pimpleHand), Motion::Set, 5000, 5000, M(pimpleRemoverDesk), nullptr, nullptr, 0, 0, false, Eyes::Open},
    {11, 6, M(cucumberSlices[1]), M(cucumberSlices[1]), Motion::Set, 180, 80, M(cucumberSlices[1]), nullptr, nullptr, 0, 0, false, Eyes::StayClosed},
    {12, 6, M(cucumberSlices[2]), M(cucumberSlices[2]), Motion::Set, 280, 80, M(cucumberSlices[2]), nullptr, nullptr, 0, 0, false, Eyes::StayClosed},
    {13, 7, M(steamer), M(steamer), Motion::Set, 565, 115, nullptr, M(steamSmoke), nullptr, 0, 0, false, Eyes::Open},
    {14, 7, M(darkSpotCreams[1]), M(darkSpotCreams[1]), Motion::Set, 150, 95, M(darkSpotCreams[1]), nullptr, nullptr, 0, 0, false, Eyes::StayClosed},
    {15, 7, M(darkSpotCreams[2]), M(darkSpotCreams[2]), Motion::Set, 250, 95, M(darkSpotCreams[2]), nullptr, nullptr, 0, 0, false, Eyes::StayClosed},
    {16, 6, M(powderBrush), M(powderBrush), Motion::Set, 600, 100, nullptr, nullptr, M(powderTip), 50000, 5000, false, Eyes::Open},
};

class SpaReleaseTest : public SpaTest {};

TEST_P(SpaReleaseTest, EveryToolGoesBackAsItsRowSays) {
    // 1 - cos(pi / 4) is about 0.293: a sine-in ease starts slowly and has covered only 29 percent
    // of the way at half its time. A linear move would be at 50 percent and fail.
    const double middle = 1 - std::cos(0.5 * std::numbers::pi / 2);   // the sine-in curve halfway
    for (const ReleaseCase& row : kCases) {
        SCOPED_TRACE("SpaTool " + std::to_string(row.code));
        // Each row gets a new scene, as the row before has changed z, visibility and eyes.
        SetUp();
        turnToPage(row.page);
        pickUp(row.pickUpAt(*scene));
        // A pick-up that failed would leave activeTool at 0 and make the check after the release
        // pass for nothing.
        ASSERT_EQ(scene->activeTool, row.code);
        // One move to a spot clear of every target, so nothing but the drag happens.
        const eng::Vec2 letGo = at(600, 800);
        moveTo(letGo);
        const eng::Node* tool = row.tool(*scene);
        // Taken after the drag, since an ease starts from where the finger let go and not from the
        // tool's slot.
        const eng::Vec2 before = tool->getPosition();
        // Cleared after the press and the move, so the release must account for the whole log.
        log().clear();
        releaseAt(letGo);
        EXPECT_EQ(scene->activeTool, 0);
        // ElementsAre demands exactly this one line, so a release that logged anything more would
        // fail.
        EXPECT_THAT(gameLog(), ::testing::ElementsAre(liftLine(letGo)));

        // A falling towel keeps the x it was dropped at, so only its y comes from the row.
        const eng::Vec2 target = row.motion == Motion::Fall ? eng::Vec2{before.x, at(0, row.y).y} : at(row.x, row.y);
        switch (row.motion) {
            // No frame has run since the release, so the tool must have been placed directly.
            case Motion::Set: EXPECT_EQ(tool->getPosition(), target); break;
            case Motion::Stays: EXPECT_EQ(tool->getPosition(), before); break;
            case Motion::Ease:
            case Motion::Fall:
                // The release only starts the move; the tool has not left the finger's spot yet.
                EXPECT_EQ(tool->getPosition(), before);
                // Half of the ease's 18 frames, matching the 0.5 in the curve value above. A
                // change of duration needs both counts changed.
                frames(9);
                EXPECT_NEAR(tool->getPositionX(), before.x + (target.x - before.x) * middle, 0.05);
                EXPECT_NEAR(tool->getPositionY(), before.y + (target.y - before.y) * middle, 0.05);
                // The second half: the tool has to be at its target by frame 18.
                frames(9);
                EXPECT_NEAR(tool->getPositionX(), target.x, 1e-3);
                EXPECT_NEAR(tool->getPositionY(), target.y, 1e-3);
                break;
        }
        if (row.shown) {
            EXPECT_TRUE(row.shown(*scene)->isVisible());
        }
        if (row.hidden) {
            EXPECT_FALSE(row.hidden(*scene)->isVisible());
        }
        if (row.parked) {
            // Raw parks must not be scaled: on the 1080 wide frame a design x of 2000 would become
            // 1500.
            const eng::Vec2 park = row.parkRaw ? eng::Vec2{static_cast<float>(row.parkX), static_cast<float>(row.parkY)}
                                               : at(row.parkX, row.parkY);
            EXPECT_EQ(row.parked(*scene)->getPosition(), park);
        }
        // Checked in both directions, so eyes left closed by a towel fail just as eyes opened by a
        // slice do.
        EXPECT_EQ(scene->closedEyes->isVisible(), row.eyes == Eyes::StayClosed);
    }
}

// Tips are separate nodes that a move places relative to the finger. A release sends the tool back
// but leaves its tip behind.
TEST_P(SpaReleaseTest, TheTipsOfTheTweezersAndTheRemoverStayWhereTheLastMoveLeftThem) {
    turnToPage(5);
    pickUp(scene->tweezers);
    moveTo(at(600, 800));
    const eng::Vec2 tweezersTip = scene->tweezersTip->getPosition();
    // The tip is set from the touch point plus a fixed offset in design units, not from the
    // sprite's own position.
    EXPECT_EQ(tweezersTip, scene->touchPoint + at(-130, 45));
    releaseAt(at(600, 800));
    EXPECT_EQ(scene->tweezersTip->getPosition(), tweezersTip);

    // This second pick-up also shows that the tweezers' release left the scene ready to take
    // another tool on the same page.
    pickUp(scene->pimpleRemoverDesk);
    moveTo(at(600, 800));
    const eng::Vec2 removerTip = scene->removerTip->getPosition();
    // The remover has its own offset, to the right and slightly below the finger, where the
    // tweezers' tip lies to the left and above.
    EXPECT_EQ(removerTip, scene->touchPoint + at(120, -10));
    releaseAt(at(600, 800));
    EXPECT_EQ(scene->removerTip->getPosition(), removerTip);
}

TEST_P(SpaReleaseTest, ATowelLetGoWithoutAMoveFallsFromTheFingerBelowTheScreen) {
    const eng::Vec2 touch = centreOf(scene->towelDesks[1]);
    pressAt(touch);
    // The press alone already puts the towel at the finger, which is why the fall below keeps the
    // touch's x without any move.
    EXPECT_EQ(scene->towelDrags[1]->getPosition(), touch);
    releaseAt(touch);
    // 0.3 s is the full 18 frames of the fall.
    seconds(0.3);
    EXPECT_NEAR(scene->towelDrags[1]->getPositionX(), touch.x, 1e-3);
    // Compared without at(), which holds because the vertical scale is 1 on both frames.
    EXPECT_NEAR(scene->towelDrags[1]->getPositionY(), -1000, 1e-3);
    EXPECT_FALSE(scene->closedEyes->isVisible());
}

TEST_P(SpaReleaseTest, AReleaseWithNoToolOnlyLogsThePoint) {
    pressAt(at(384, 900));
    releaseAt(at(390, 910));
    // The logged point is that of the release, not of the press, and the press adds no line of its
    // own.
    EXPECT_THAT(gameLog(), ::testing::ElementsAre(liftLine(at(390, 910))));
    EXPECT_EQ(scene->activeTool, 0);
}

ON_BOTH_FRAMES(SpaReleaseTest);

}  // namespace
}  // namespace game::testing
