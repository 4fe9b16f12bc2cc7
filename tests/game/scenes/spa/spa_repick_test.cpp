// A spa tool taken while a move of its own still runs (the ease of its last
// release, or its page's slide): the move stops and the tool stays under the
// finger; its next release does what every release does; the tweezers'
// snap, which is not a move, plays on.
#include "scenes/spa/spa_fixture.hpp"

namespace game::testing {
namespace {

// How the tool's release puts it back, to design (x, y).
enum class Back { Eases, FallsToY, IsSet };

struct RepickCase {
    int code;
    int page;          // the page the tool is taken on
    int fromPage;      // for a slide: the page the panel turns from
    Member pressOn;    // what the press lands on
    Member carried;    // the sprite the finger moves
    bool placedAtFinger;
    Back back;
    double x, y;
};

// Every tool whose release eases it: taken again while it eases.
const RepickCase kEasing[] = {
    {3, 1, 0, M(towelDesks[1]), M(towelDrags[1]), true, Back::FallsToY, 0, -1000},
    {6, 2, 0, M(towelDesks[2]), M(towelDrags[2]), true, Back::FallsToY, 0, -600},
    {9, 3, 0, M(towelDesks[3]), M(towelDrags[3]), true, Back::FallsToY, 0, -600},
    {103, 4, 0, M(towelDesks[4]), M(towelDrags[4]), true, Back::FallsToY, 0, -600},
    {4, 2, 0, M(lotionBottles[1]), M(lotionAppliers[1]), true, Back::Eases, 200, 120},
    {7, 3, 0, M(lotionBottles[2]), M(lotionAppliers[2]), true, Back::Eases, 200, 120},
    {101, 4, 0, M(lotionBottles[3]), M(lotionAppliers[3]), true, Back::Eases, 200, 120},
    {999, 5, 0, M(tweezers), M(tweezers), false, Back::Eases, 220, 80},
};

// Every tool whose own sprite slides with its page: taken while it slides
// in, turning forward and (for some) back.
const RepickCase kSliding[] = {
    {4, 2, 1, M(lotionAppliers[1]), M(lotionAppliers[1]), true, Back::Eases, 200, 120},
    {4, 2, 3, M(lotionBottles[1]), M(lotionAppliers[1]), true, Back::Eases, 200, 120},
    {7, 3, 2, M(lotionAppliers[2]), M(lotionAppliers[2]), true, Back::Eases, 200, 120},
    {101, 4, 3, M(lotionBottles[3]), M(lotionAppliers[3]), true, Back::Eases, 200, 120},
    {999, 5, 4, M(tweezers), M(tweezers), false, Back::Eases, 220, 80},
    {999, 5, 6, M(tweezers), M(tweezers), false, Back::Eases, 220, 80},
    {11, 6, 5, M(cucumberSlices[1]), M(cucumberSlices[1]), false, Back::IsSet, 180, 80},
    {12, 6, 5, M(cucumberSlices[2]), M(cucumberSlices[2]), false, Back::IsSet, 280, 80},
    {16, 6, 5, M(powderBrush), M(powderBrush), false, Back::IsSet, 600, 100},
    {16, 6, 7, M(powderBrush), M(powderBrush), false, Back::IsSet, 600, 100},
    {14, 7, 6, M(darkSpotCreams[1]), M(darkSpotCreams[1]), false, Back::IsSet, 150, 95},
    {15, 7, 6, M(darkSpotCreams[2]), M(darkSpotCreams[2]), false, Back::IsSet, 250, 95},
    {13, 7, 6, M(steamer), M(steamer), false, Back::IsSet, 565, 115},
};

class SpaRepickTest : public SpaTest {
protected:
    // A spot clear of every target, so a drag there only moves the tool.
    eng::Vec2 clear() const { return at(600, 800); }

    // Lets a frame pass and gives where the node's centre will be one frame
    // later, for a node that moves at an even pace (or, nearly, at the slow
    // start of an ease), so that a press then lands on it.
    eng::Vec2 centreAFrameAhead(const eng::Node* node) {
        const eng::Vec2 before = centreOf(node);
        frames(1);
        const eng::Vec2 now = centreOf(node);
        return now + (now - before);
    }

    // Takes the row's tool with a press on it, then checks that nothing moves
    // it but the finger, and that its release puts it back as always.
    void takeAndHold(const RepickCase& row) {
        const eng::Node* carried = row.carried(*scene);
        const eng::Vec2 press = centreAFrameAhead(row.pressOn(*scene));
        pressAt(press);
        ASSERT_EQ(scene->activeTool, row.code);
        const eng::Vec2 taken = carried->getPosition();
        if (row.placedAtFinger) expectAt(carried, press, "placed at the finger");
        seconds(0.5);
        EXPECT_EQ(carried->getPosition(), taken) << "no move of its own carries it away";

        moveTo(clear());
        const eng::Vec2 dragged = carried->getPosition();
        seconds(0.5);
        EXPECT_EQ(carried->getPosition(), dragged) << "it stays where the finger took it";

        releaseAt(clear());
        seconds(0.3);
        const eng::Vec2 home =
            row.back == Back::FallsToY ? eng::Vec2{dragged.x, at(0, row.y).y} : at(row.x, row.y);
        EXPECT_NEAR(carried->getPositionX(), home.x, 1e-3);
        EXPECT_NEAR(carried->getPositionY(), home.y, 1e-3);
        EXPECT_EQ(carried->getNumberOfRunningActions(), 0u);
    }
};

TEST_P(SpaRepickTest, AToolTakenAgainWhileItsReleaseEasesStaysUnderTheFinger) {
    for (const RepickCase& row : kEasing) {
        SCOPED_TRACE("SpaTool " + std::to_string(row.code));
        SetUp();
        turnToPage(row.page);
        pickUp(row.pressOn(*scene));
        moveTo(clear());
        releaseAt(clear());
        frames(5);   // of the ease's 18
        ASSERT_EQ(row.carried(*scene)->getNumberOfRunningActions(), 1u) << "the ease still runs";
        takeAndHold(row);
    }
}

TEST_P(SpaRepickTest, AToolTakenWhileItsPageSlidesInStaysUnderTheFinger) {
    for (const RepickCase& row : kSliding) {
        SCOPED_TRACE("SpaTool " + std::to_string(row.code) + " from page " + std::to_string(row.fromPage));
        SetUp();
        turnToPage(row.fromPage);
        tapNode(row.fromPage < row.page ? scene->nextArrow() : scene->prevArrow());
        ASSERT_EQ(scene->toolPage(), row.page);
        frames(22);   // of the slide's 30, the tool now well on the screen
        ASSERT_EQ(row.carried(*scene)->getNumberOfRunningActions(), 1u) << "the slide still runs";
        takeAndHold(row);
    }
}

TEST_P(SpaRepickTest, TheTweezersSnapPlaysOnThroughAPickUpThatStopsTheirEase) {
    turnToPage(5);
    pickUp(scene->tweezers);
    const eng::Node* hair = scene->strayHairs[5];
    moveTo(hair->getPosition() - at(-130, 45));   // the tip on the hair: a snap starts
    ASSERT_EQ(effectsPlayed(), std::vector<std::string>{"Twizzer.mp3"});
    releaseAt(scene->touchPoint);
    pressAt(centreAFrameAhead(scene->tweezers));
    ASSERT_EQ(scene->activeTool, 999);
    EXPECT_EQ(scene->tweezers->imageFile(), "spasection_twizzer_close.png");
    frames(1);
    EXPECT_EQ(scene->tweezers->getNumberOfRunningActions(), 1u) << "the snap, and no ease";
    seconds(0.2);
    EXPECT_EQ(scene->tweezers->imageFile(), "spasection_twizzer_open.png") << "the snap ran to its end";
    EXPECT_EQ(scene->tweezers->getNumberOfRunningActions(), 0u);
}

ON_BOTH_FRAMES(SpaRepickTest);

}  // namespace
}  // namespace game::testing
