// Picking spa tools up: every SpaTool on its page, what each pick-up lifts
// or shows, tools off their page, and a press that also closes the panel.
#include <vector>

#include "scenes/spa/spa_fixture.hpp"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;


// One node a pick-up raises and the local z it must then have. A tool can raise several, as a
// shower does with its head and its spray.
struct Lift {
    Member node;
    int z;
};

struct PickUpCase {
    // The value activeTool takes while the tool is held. The codes are neither contiguous nor in
    // page order (9 is followed by 101, and page 5 has 999 and 100), and 0 means no tool.
    int code;
    int page;
    // Often not the node that gets lifted: pressing soapDesk lifts soapDrag.
    Member pressOn;
    std::vector<Lift> lifted;
    Member jumpsToFinger;   // null when nothing moves at touch-down
    // Compared for each row, so a tool with false must also leave the eyes open.
    bool closesEyes;
    const char* sound;      // null for none
};

// Row 3 reads: on page 1 a press on towelDesks[1] raises towelDrags[1] to 500 and puts it at the
// finger, closes the eyes and plays one sound. In the shower rows the head at 600 lies over the
// spray at 550. Slices and creams are expected at 10, the z they already have from the set-up.
const PickUpCase kCases[] = {
    {1, 1, M(soapDesk), {{M(soapDrag), 500}}, nullptr, false, nullptr},
    {2, 1, M(showers[1]), {{M(showerHead), 600}, {M(waterSprays[1]), 550}}, nullptr, false, nullptr},
    {3, 1, M(towelDesks[1]), {{M(towelDrags[1]), 500}}, M(towelDrags[1]), true, "towel touch.mp3"},
    {4, 2, M(lotionBottles[1]), {{M(lotionAppliers[1]), 500}}, M(lotionAppliers[1]), false, nullptr},
    {5, 2, M(showers[2]), {{M(showerHead), 600}, {M(waterSprays[2]), 550}}, nullptr, false, nullptr},
    {6, 2, M(towelDesks[2]), {{M(towelDrags[2]), 500}}, M(towelDrags[2]), true, "towel touch.mp3"},
    {7, 3, M(lotionBottles[2]), {{M(lotionAppliers[2]), 500}}, M(lotionAppliers[2]), false, nullptr},
    {8, 3, M(showers[3]), {{M(showerHead), 600}, {M(waterSprays[3]), 550}}, nullptr, false, nullptr},
    {9, 3, M(towelDesks[3]), {{M(towelDrags[3]), 500}}, M(towelDrags[3]), true, "towel touch.mp3"},
    {101, 4, M(lotionBottles[3]), {{M(lotionAppliers[3]), 500}}, M(lotionAppliers[3]), false, nullptr},
    {102, 4, M(showers[4]), {{M(showerHead), 600}, {M(waterSprays[4]), 550}}, nullptr, false, nullptr},
    {103, 4, M(towelDesks[4]), {{M(towelDrags[4]), 500}}, M(towelDrags[4]), true, "towel touch.mp3"},
    {999, 5, M(tweezers), {{M(tweezers), 500}}, nullptr, false, nullptr},
    {100, 5, M(pimpleRemoverDesk), {{M(pimpleHand), 500}}, nullptr, false, nullptr},
    {11, 6, M(cucumberSlices[1]), {{M(cucumberSlices[1]), 10}}, nullptr, true, nullptr},
    {12, 6, M(cucumberSlices[2]), {{M(cucumberSlices[2]), 10}}, nullptr, true, nullptr},
    {16, 6, M(powderBrush), {{M(powderBrush), 500}}, nullptr, false, nullptr},
    {14, 7, M(darkSpotCreams[1]), {{M(darkSpotCreams[1]), 10}}, nullptr, true, nullptr},
    {15, 7, M(darkSpotCreams[2]), {{M(darkSpotCreams[2]), 10}}, nullptr, true, nullptr},
    {13, 7, M(steamer), {{M(steamer), 500}}, nullptr, false, nullptr},
};

class SpaPickUpTest : public SpaTest {};

TEST_P(SpaPickUpTest, EveryToolIsPickedUpOnItsOwnPage) {
    for (const PickUpCase& tool : kCases) {
        SCOPED_TRACE("SpaTool " + std::to_string(tool.code));
        // Member lookups have to come after this call, since it replaces the scene they are
        // resolved on.
        SetUp();   // a fresh scene for each tool
        turnToPage(tool.page);
        // Done after the page turn, because the arrow taps play sounds of their own that would
        // spoil the exact comparison below.
        audio().clear();
        const eng::Node* pressed = tool.pressOn(*scene);
        // The touch point and the old position are both taken before the press, which may itself
        // move the node.
        const eng::Vec2 touch = centreOf(pressed);
        const eng::Vec2 pressedAt = pressed->getPosition();
        pressAt(touch);
        EXPECT_EQ(scene->activeTool, tool.code);
        for (const Lift& lift : tool.lifted) EXPECT_EQ(lift.node(*scene)->getLocalZOrder(), lift.z);
        if (tool.jumpsToFinger) {
            // Exact equality: the sprite's position is the touch point itself, with no offset and
            // no easing.
            EXPECT_EQ(tool.jumpsToFinger(*scene)->getPosition(), touch);
        } else {
            // For the other tools a press alone moves nothing; the node that was pressed stays
            // where it was.
            EXPECT_EQ(pressed->getPosition(), pressedAt);
        }
        EXPECT_EQ(scene->closedEyes->isVisible(), tool.closesEyes);
        if (tool.sound)
            EXPECT_THAT(effectsPlayed(), ElementsAre(tool.sound));
        else
            EXPECT_THAT(effectsPlayed(), IsEmpty());
        // Ends the touch, so the next row does not start with a finger still down.
        releaseAt(touch);
    }
}

// Pressing a companion sprite has the same effect as pressing the one named in the table: the
// applier gives code 4 like its bottle, the box gives 16 like the brush.
TEST_P(SpaPickUpTest, TheApplierAndThePowderBoxAlsoPickUpTheirTool) {
    turnToPage(2);
    pressAt(centreOf(scene->lotionAppliers[1]));
    EXPECT_EQ(scene->activeTool, 4);
    releaseAt(centreOf(scene->lotionAppliers[1]));

    turnToPage(6);
    // The left end of the powder box, clear of the brush.
    const eng::Rect box = scene->powderDesk->getBoundingBox();
    // Two units inside the left edge at mid height, so the point is on the box but as far from the
    // brush as the box allows.
    const eng::Vec2 onBox{box.minX() + 2, box.midY()};
    // If the brush covered this point, the press would pick it up directly and the test would
    // prove nothing about the box.
    ASSERT_FALSE(scene->powderBrush->getBoundingBox().containsPoint(onBox));
    const eng::Vec2 brushAt = scene->powderBrush->getPosition();
    pressAt(onBox);
    EXPECT_EQ(scene->activeTool, 16);
    EXPECT_EQ(scene->powderBrush->getLocalZOrder(), 500);
    // The brush is held and raised but does not jump to the finger, which is some way off on the
    // box.
    EXPECT_EQ(scene->powderBrush->getPosition(), brushAt);
}

TEST_P(SpaPickUpTest, AToolLeavingItsPageIsNotPickedUp) {
    tapNode(scene->nextArrow());   // page 2; the soap has just started to slide away
    // The soap has to be on the screen still, or the press could miss for want of a target rather
    // than because of the page.
    ASSERT_GT(scene->soapDesk->getBoundingBox().minX(), 0);   // still on the screen
    pressAt(centreOf(scene->soapDesk));
    EXPECT_EQ(scene->activeTool, 0);
    // 10 is the z from the set-up; a pick-up would have made it 500.
    EXPECT_EQ(scene->soapDrag->getLocalZOrder(), 10);
}

TEST_P(SpaPickUpTest, WithThePanelOpenATouchOnAToolClosesItAndPicksTheToolUp) {
    tapNode(scene->settingsItem);
    seconds(0.5);
    ASSERT_FALSE(scene->settingsClosed);
    // Drops anything played while the panel was being opened, so the check below covers this press
    // alone.
    audio().clear();
    pressAt(centreOf(scene->soapDesk));
    EXPECT_TRUE(scene->settingsClosed);
    EXPECT_EQ(scene->activeTool, 1);
    EXPECT_THAT(effectsPlayed(), IsEmpty());   // the close is silent
}

TEST_P(SpaPickUpTest, ATouchOnSeveralToolsPicksEachUpInTableOrderAndHoldsTheLast) {
    // The shower and the towel laid over the soap: one touch lands on all three.
    const eng::Vec2 soapAt = scene->soapDesk->getPosition();
    // All three tools belong to page 1, so the page rule excludes none of them and only the order
    // of handling decides which is held.
    scene->showers[1]->setPosition(soapAt);
    scene->towelDesks[1]->setPosition(soapAt);
    audio().clear();
    pressAt(soapAt);
    EXPECT_EQ(scene->soapDrag->getLocalZOrder(), 500);
    EXPECT_EQ(scene->showerHead->getLocalZOrder(), 600);
    EXPECT_EQ(scene->waterSprays[1]->getLocalZOrder(), 550);
    EXPECT_EQ(scene->towelDrags[1]->getLocalZOrder(), 500);
    EXPECT_EQ(scene->towelDrags[1]->getPosition(), soapAt);
    // The pick-ups run in the order 1, 2, 3 and each replaces the held code, so the towel's 3
    // remains although the soap and the shower keep their raised z.
    EXPECT_EQ(scene->activeTool, 3);
    // Of the three, only the towel has a sound.
    EXPECT_THAT(effectsPlayed(), ElementsAre("towel touch.mp3"));
}

TEST_P(SpaPickUpTest, ATouchOnNothingLeavesTheHeldToolAlone) {
    pressAt(at(384, 900));
    EXPECT_EQ(scene->activeTool, 0);
    // A move with no tool held must be harmless too, and must not pick anything up on the way.
    moveTo(at(384, 880));
    releaseAt(at(384, 880));
    EXPECT_EQ(scene->activeTool, 0);
}

ON_BOTH_FRAMES(SpaPickUpTest);

}  // namespace
}  // namespace game::testing
