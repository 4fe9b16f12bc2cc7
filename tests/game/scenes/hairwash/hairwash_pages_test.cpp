// The hair-wash tool panel: every page turn and clamp of the arrows, with
// the opacities, the tools' spots, the sound, the log and the squash.
#include "engine/log.hpp"
#include "engine/menu.hpp"
#include "scenes/hairwash/hairwash_test.hpp"

namespace game {
namespace {

class HairwashPagesTest : public testing::HairwashTest {
protected:
    // Where a page's tool stands: on the panel, off the left edge (where
    // pages 2 to 4 wait at the start) or off the right edge.
    enum Spot { Panel, Left, Right };

    struct ToolSpots {
        eng::Sprite* HairwashScene::*icon;
        double panelX, panelY, leftX, leftY, rightX, rightY;
    };
    static constexpr ToolSpots kTools[] = {
        {&HairwashScene::shampoo1, 230, 140, -230, 140, 0, 0},
        {&HairwashScene::shower1, 540, 95, -540, 95, 0, 0},
        {&HairwashScene::shampoo2, 230, 140, -230, 140, 1500, 140},
        {&HairwashScene::shower2, 540, 95, -540, 95, 1500, 95},
        {&HairwashScene::conditioner, 230, 140, -230, 140, 1500, 140},
        {&HairwashScene::shower3, 540, 95, -540, 95, 1500, 95},
        {&HairwashScene::dryerDesk, 250, 110, -250, 110, 1500, 110},
        {&HairwashScene::towelDesk, 534, 98, -534, 98, 1500, 98},
    };

    void expectSpots(const Spot (&pages)[4]) {
        for (int tool = 0; tool < 8; ++tool) {
            const ToolSpots& spots = kTools[tool];
            const Spot spot = pages[tool / 2];
            const eng::Vec2 expected = spot == Panel  ? at(spots.panelX, spots.panelY)
                                       : spot == Left ? at(spots.leftX, spots.leftY)
                                                      : at(spots.rightX, spots.rightY);
            expectAt(scene->*spots.icon, expected, "tool " + std::to_string(tool + 1));
        }
    }
};

TEST_P(HairwashPagesTest, EachArrowPressTurnsClampsDimsSoundsLogsAndSquashes) {
    enum Arrow { Next, Prev };
    struct Press {
        Arrow arrow;
        int logged;       // "Next : %d"
        int pageAfter;
        int prevOpacity;  // after the press
        int nextOpacity;
        bool taps;        // "Tap_Sound.mp3"
        Spot spots[4];    // of pages 1 to 4's tools
    };
    // One walk from the set-up (page 1, previous 50, next 255) to page 4 and back.
    const Press presses[] = {
        {Prev, 0, 1, 50, 255, false, {Panel, Left, Left, Left}},
        {Next, 2, 2, 255, 255, true, {Left, Panel, Left, Left}},
        {Next, 3, 3, 255, 255, true, {Left, Left, Panel, Left}},
        {Next, 4, 4, 255, 100, true, {Left, Left, Left, Panel}},
        {Next, 5, 4, 255, 100, false, {Left, Left, Left, Panel}},
        {Prev, 3, 3, 255, 255, true, {Left, Left, Panel, Right}},
        {Prev, 2, 2, 255, 255, true, {Left, Panel, Right, Right}},
        {Prev, 1, 1, 100, 255, true, {Panel, Right, Right, Right}},
        {Prev, 0, 1, 100, 255, false, {Panel, Right, Right, Right}},
        {Next, 2, 2, 255, 255, true, {Left, Panel, Right, Right}},
    };
    start();
    int row = 0;
    for (const Press& press : presses) {
        SCOPED_TRACE("press " + std::to_string(++row));
        eng::Sprite* arrow = press.arrow == Next ? scene->nextArrow() : scene->prevArrow();
        audio().clear();
        log().clear();
        pressAt(arrow->getPosition());
        EXPECT_EQ(scene->toolPage(), press.pageAfter);
        EXPECT_THAT(gameLog(), ::testing::ElementsAre("Next : " + std::to_string(press.logged)));
        EXPECT_EQ(scene->prevArrow()->getOpacity(), press.prevOpacity);
        EXPECT_EQ(scene->nextArrow()->getOpacity(), press.nextOpacity);
        if (press.taps)
            EXPECT_THAT(effectsPlayed(), ::testing::ElementsAre("Tap_Sound.mp3"));
        else
            EXPECT_THAT(effectsPlayed(), ::testing::IsEmpty());
        expectSpots(press.spots);

        // The squash runs even when the press is clamped: its first 0.1 s step.
        seconds(0.1);
        EXPECT_NEAR(arrow->getScaleX(), 0.7 * sx(), 1e-3);
        EXPECT_NEAR(arrow->getScaleY(), 1, 1e-3);
        releaseAt(arrow->getPosition());
        seconds(0.6);
        EXPECT_NEAR(arrow->getScaleX(), sx(), 1e-3) << "and springs back";
        EXPECT_EQ(scene->activeTool, 0) << "an arrow picks nothing up";
    }
}

TEST_P(HairwashPagesTest, APressElsewhereLeavesAnOpenSettingsPanelOpen) {
    start();
    tapNode(scene->settingsItem);
    seconds(0.5);
    ASSERT_FALSE(scene->settingsClosed);
    tapAt(scene->nextArrow()->getPosition());
    EXPECT_FALSE(scene->settingsClosed);
    EXPECT_EQ(scene->toolPage(), 2) << "and the press still counts";
    EXPECT_TRUE(scene->homeItem->isEnabled());
}

ON_BOTH_FRAMES(HairwashPagesTest);

}  // namespace
}  // namespace game
