// The spa tool panel's seven pages: the arrows, the twelve transitions and
// their masks, and the scale-0 rule of the finished eye treatments.
#include <cmath>
#include <vector>

#include "scenes/spa/spa_fixture.hpp"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;


// A tool of a page: its slot, where it waits after a turn forward (left)
// and after a turn back (right), in design units.
struct PageTool {
    // Pages count from 1, while the scene's toolPageIndex() counts from 0, so page 2 is index 1.
    int page;
    Member tool;
    // The left pair matters only when a turn forward leaves the page, the right pair only when a
    // turn back does. Page 1 is never left backwards and page 7 never forwards, so their 0, 0
    // entries are fillers that expectTurned does not read.
    double slotX, slotY, leftX, leftY, rightX, rightY;
};

// For example, lotionBottles[1] stands at (130, 100) on page 2, waits at (-500, 100) after 2 to 3
// and at (1524, 100) after 2 to 1. The y belongs to the check too: soapDesk has its slot at 105
// but its park at 95.
const PageTool kPageTools[] = {
    {1, M(soapTray), 130, 90, -500, 90, 0, 0},
    {1, M(soapDesk), 130, 105, -500, 95, 0, 0},
    {1, M(showers[1]), 384, 80, -500, 80, 0, 0},
    {1, M(towelDesks[1]), 638, 80, -500, 80, 0, 0},
    {2, M(lotionBottles[1]), 130, 100, -500, 100, 1524, 100},
    {2, M(lotionAppliers[1]), 200, 120, -500, 120, 1524, 120},
    {2, M(showers[2]), 384, 80, -500, 80, 1524, 80},
    {2, M(towelDesks[2]), 638, 80, -500, 80, 1524, 80},
    {3, M(lotionBottles[2]), 130, 100, -500, 100, 1524, 100},
    {3, M(lotionAppliers[2]), 200, 120, -500, 120, 1524, 120},
    {3, M(showers[3]), 384, 80, -500, 80, 1524, 80},
    {3, M(towelDesks[3]), 638, 80, -500, 80, 1524, 80},
    {4, M(lotionBottles[3]), 130, 100, -500, 100, 1536, 100},
    {4, M(lotionAppliers[3]), 200, 120, -500, 120, 1536, 120},
    {4, M(showers[4]), 384, 80, -500, 80, 1536, 80},
    {4, M(towelDesks[4]), 638, 80, -500, 80, 1536, 80},
    {5, M(tweezers), 220, 80, -500, 80, 1536, 80},
    {5, M(pimpleRemoverDesk), 570, 100, -500, 100, 1536, 100},
    {6, M(cucumberTray), 230, 90, -500, 90, 1524, 90},
    {6, M(cucumberSlices[1]), 180, 90, -500, 90, 1524, 90},
    {6, M(cucumberSlices[2]), 280, 90, -500, 90, 1524, 90},
    {6, M(powderDesk), 560, 110, -500, 110, 1524, 110},
    {6, M(powderBrush), 600, 100, -500, 100, 1524, 100},
    {7, M(darkSpotTray), 200, 85, 0, 0, 1524, 85},
    {7, M(darkSpotCreams[1]), 150, 95, 0, 0, 1524, 95},
    {7, M(darkSpotCreams[2]), 250, 95, 0, 0, 1524, 95},
    {7, M(steamer), 565, 115, 0, 0, 1524, 115},
};

// A mask after a turn: where it stands (design units); every named mask is transparent.
struct MaskAfter {
    // Index into the scene's faceMasks, which the tests use from 1 to 4.
    int mask;
    double x, y;
};
// Only the masks listed for a turn are checked. An empty list means the turn has no mask
// expectations, not that the masks must stay put.
struct TurnMasks {
    int from, to;
    std::vector<MaskAfter> masks;
};
// The rows form one unbroken walk on a single scene: each row starts on the page where the row
// before it ended, and the first starts on page 1. A row moved or left out would make the later
// taps turn from another page. Masks follow their page: 2 to 3 sends mask 2 to x -500 and brings
// mask 3 to 383.999573, and 3 to 2 sends mask 3 to 1385.
const TurnMasks kTurnMasks[] = {
    {1, 2, {{1, -500, 512.998413}, {2, 384.997955, 518.988525}}},
    {2, 3, {{2, -500, 518.988525}, {3, 383.999573, 517.990173}}},
    {3, 4, {{3, -500, 517.990173}, {4, 384.997955, 517.990173}}},
    {4, 5, {{4, -500, 517.990173}}},
    {5, 6, {}},
    {6, 7, {}},
    {7, 6, {}},
    {6, 5, {}},
    {5, 4, {{4, 384.997955, 517.990173}}},
    {4, 3, {{3, 383.999573, 517.990173}, {4, -500, 517.990173}}},
    {3, 2, {{2, 384.997955, 518.988525}, {3, 1385, 517.990173}}},
    {2, 1, {{1, 383.001221, 512.998413}, {2, 1385, 518.988525}}},
};

class SpaPagesTest : public SpaTest {
protected:
    // Every tool of `arrived` at its slot, every tool of `left` at its park.
    void expectTurned(int left, int arrived, bool forward) {
        // Tools of pages that take no part in the turn are skipped, so this says nothing about
        // where they stand.
        for (const PageTool& tool : kPageTools) {
            // The member is looked up on the fixture's current scene at each call, so the static
            // table holds no node pointers that could outlive a scene.
            if (tool.page == arrived) expectAt(tool.tool(*scene), tool.slotX, tool.slotY);
            if (tool.page == left)
                expectAt(tool.tool(*scene), forward ? tool.leftX : tool.rightX, forward ? tool.leftY : tool.rightY);
        }
    }
    // The count covers what was played since the audio record was last cleared, so a test that
    // wants the taps of a single step has to clear it first.
    int taps() const { return countEffect("Tap_Sound.mp3"); }
};

// The steps run in sequence on one scene, from page 1 to 7 and back, with one refused tap at each
// end.
TEST_P(SpaPagesTest, TheArrowsWalkAllSevenPagesAndClampAtBothEnds) {
    struct Step {
        bool next;
        // index is the page less one. The opacities are those after the tap: 100 marks the arrow
        // that can go no further, 255 one that can.
        int index, page, prevOpacity, nextOpacity;
        // The log shows the index that was asked for, before the clamp: the seventh tap logs "Next
        // : 7" while the index stays 6. The text also labels the step in failure messages.
        const char* line;
        // The number of tap sounds expected: 1 for a turn, 0 for a tap refused at an end.
        int sound;
    };
    const Step steps[] = {
        {true, 1, 2, 255, 255, "Next : 1", 1},   {true, 2, 3, 255, 255, "Next : 2", 1},
        {true, 3, 4, 255, 255, "Next : 3", 1},   {true, 4, 5, 255, 255, "Next : 4", 1},
        {true, 5, 6, 255, 255, "Next : 5", 1},   {true, 6, 7, 255, 100, "Next : 6", 1},
        {true, 6, 7, 255, 100, "Next : 7", 0},   {false, 5, 6, 255, 255, "Next : 5", 1},
        {false, 4, 5, 255, 255, "Next : 4", 1},  {false, 3, 4, 255, 255, "Next : 3", 1},
        {false, 2, 3, 255, 255, "Next : 2", 1},  {false, 1, 2, 255, 255, "Next : 1", 1},
        {false, 0, 1, 100, 255, "Next : 0", 1},  {false, 0, 1, 100, 255, "Next : -1", 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.line);
        // Lines repeat between the way out and the way back ("Next : 5" comes from the fifth tap
        // and again from the eighth), so an uncleared log would let an old line satisfy a later
        // step.
        log().clear();
        audio().clear();
        tapNode(step.next ? scene->nextArrow() : scene->prevArrow());
        EXPECT_EQ(scene->toolPageIndex(), step.index);
        EXPECT_EQ(scene->toolPage(), step.page);
        EXPECT_EQ(scene->prevArrow()->getOpacity(), step.prevOpacity);
        EXPECT_EQ(scene->nextArrow()->getOpacity(), step.nextOpacity);
        // Contains, because the tap may log other lines beside this one.
        EXPECT_THAT(gameLog(), ::testing::Contains(step.line));
        EXPECT_EQ(taps(), step.sound);
        // Longer than the half-second slide, so the next tap starts with the page at rest.
        seconds(0.6);
    }
}

// The walk above reaches page 1 by a turn. Here no turn has happened yet, so the arrow still has
// its set-up look.
TEST_P(SpaPagesTest, ThePreviousArrowOnANewSceneBouncesAndMovesNothing) {
    const eng::Vec2 soapAt = scene->soapDesk->getPosition();
    tapNode(scene->prevArrow());
    EXPECT_THAT(gameLog(), ::testing::Contains("Next : -1"));
    EXPECT_EQ(scene->toolPageIndex(), 0);
    EXPECT_EQ(scene->toolPage(), 1);
    // A refused tap leaves the opacity as it found it: 50 from the set-up here, 100 in the walk,
    // where a turn back to page 1 had set it.
    EXPECT_EQ(scene->prevArrow()->getOpacity(), 50);
    EXPECT_EQ(taps(), 0);
    EXPECT_EQ(scene->prevArrow()->getNumberOfRunningActions(), 1u);   // the bounce
    seconds(0.6);
    EXPECT_EQ(scene->soapDesk->getPosition(), soapAt);
    // The bounce works on the scale, so it must end at the scene's own scale and not at 1, which
    // differs on the 1080 wide frame.
    EXPECT_FLOAT_EQ(scene->prevArrow()->getScaleX(), scene->scaleX);
}

TEST_P(SpaPagesTest, EachTurnMovesBothPagesInHalfASecondAndResetsTheMasks) {
    for (const TurnMasks& turn : kTurnMasks) {
        SCOPED_TRACE(std::to_string(turn.from) + " to " + std::to_string(turn.to));
        const bool forward = turn.to > turn.from;
        // Foam built up on the masks before the turn does not survive it.
        for (int p = 1; p <= 4; ++p) scene->faceMasks[p]->setOpacity(120);
        tapNode(forward ? scene->nextArrow() : scene->prevArrow());
        // No further frame runs between the tap and these checks: the masks jump to their places
        // while the tools slide.
        for (const MaskAfter& mask : turn.masks) {
            expectAt(scene->faceMasks[mask.mask], mask.x, mask.y);
            // They were at 120 just before the tap, so 0 can only come from the turn.
            EXPECT_EQ(scene->faceMasks[mask.mask]->getOpacity(), 0);
        }
        // The tap's release frame counted the first 1/60 s; the moves end on the 30th.
        const PageTool* arriving = nullptr;
        // The first tool of the arriving page stands for the rest in the check that the slide
        // still runs. Each page from 1 to 7 has a row, so the pointer is set by the time it is
        // used.
        for (const PageTool& tool : kPageTools)
            if (tool.page == turn.to && !arriving) arriving = &tool;
        // With the frame the tap used this makes 29 of 30, so the tool must still be short of its
        // slot. Together with the check one frame later it pins the duration from both sides.
        frames(28);
        EXPECT_GT(std::abs(arriving->tool(*scene)->getPositionX() - at(arriving->slotX, 0).x), 1e-3);
        frames(1);
        expectTurned(turn.from, turn.to, forward);
        // A short rest before the next row taps again.
        seconds(0.1);
    }
}

TEST_P(SpaPagesTest, FinishedEyeTreatmentsKeepTheirItemsAtScaleZeroOnTheirTurnsOnly) {
    turnToPage(4);
    // Setting the flags directly stands in for playing the treatments through.
    scene->cucumberDone = 1;
    scene->darkSpotDone = 1;
    // 4 → 5 touches neither item.
    tapNode(scene->nextArrow());
    EXPECT_FLOAT_EQ(scene->cucumberSlices[1]->getScaleX(), scene->scaleX);
    EXPECT_FLOAT_EQ(scene->darkSpotCreams[1]->getScaleX(), scene->scaleX);
    seconds(0.5);
    tapNode(scene->nextArrow());   // 5 → 6: the slices
    // Both slices shrink on the turn to their own page, while the creams keep their scale until
    // page 7 arrives.
    for (int side = 1; side <= 2; ++side) {
        EXPECT_FLOAT_EQ(scene->cucumberSlices[side]->getScaleX(), 0);
        EXPECT_FLOAT_EQ(scene->cucumberSlices[side]->getScaleY(), 0);
        EXPECT_FLOAT_EQ(scene->darkSpotCreams[side]->getScaleX(), scene->scaleX);
    }
    seconds(0.5);
    tapNode(scene->nextArrow());   // 6 → 7: the creams
    for (int side = 1; side <= 2; ++side) EXPECT_FLOAT_EQ(scene->darkSpotCreams[side]->getScaleY(), 0);

    // With the flags clear, no turn changes a scale.
    scene->cucumberDone = 0;
    scene->darkSpotDone = 0;
    // Scale 1 differs from the 0.75 of the 1080 wide frame, so there a turn that wrote any scale,
    // be it 0 or the scene's own, would show.
    scene->cucumberSlices[1]->setScale(1);
    scene->darkSpotCreams[1]->setScale(1);
    seconds(0.5);
    // The two turns back, 7 to 6 and 6 to 5, pass both treatment pages.
    tapNode(scene->prevArrow());
    seconds(0.5);
    tapNode(scene->prevArrow());
    EXPECT_FLOAT_EQ(scene->cucumberSlices[1]->getScaleX(), 1);
    EXPECT_FLOAT_EQ(scene->darkSpotCreams[1]->getScaleX(), 1);
}

TEST_P(SpaPagesTest, WithThePanelOpenAnArrowClosesItAndStillTurnsThePage) {
    tapNode(scene->settingsItem);
    seconds(0.5);
    // Without this guard a panel that never opened would pass the closed check below.
    ASSERT_FALSE(scene->settingsClosed);
    tapNode(scene->nextArrow());
    EXPECT_TRUE(scene->settingsClosed);
    EXPECT_EQ(scene->toolPage(), 2);
}

// A TEST_P suite runs only once it is instantiated, so without this line none of the tests above
// would run.
ON_BOTH_FRAMES(SpaPagesTest);

}  // namespace
}  // namespace game::testing
