// The make-up scene's set-up: the host command first, the cleared look,
// every node in its place and stacking, the panel, and the road of one tap
// from the home screen to the lips applied.
#include "scenes/makeup/make_up_scene.hpp"

#include "app/program_state.hpp"
#include "engine/director.hpp"
#include "engine/menu.hpp"
#include "engine/ref.hpp"
#include "menus/hello_world.hpp"
#include "menus/level_screen.hpp"
#include "scenes/makeup/make_up_test.hpp"
#include "support/java_host.hpp"

namespace game {
namespace {

using testing::JavaHost;
using ::testing::ElementsAre;

// Adds nothing to the fixture but a suite name. Several tests here call startEngine themselves
// instead of start(), because they must act between the engine's start and the scene's creation.
class MakeUpSetUpTest : public testing::MakeUpTest {};

// At namespace scope because the observer lambda captures nothing and so cannot reach a test's
// local variables.
std::size_t poolSizeWhenCommandArrived = 0;
int commandsSeen = 0;

TEST_P(MakeUpSetUpTest, SendsLoadingChartboostOnceBeforeItCreatesAnyNode) {
    JavaHost::install();
    // Records the pool's size at the moment the command arrives. Nodes made by the set-up wait in
    // that pool, so a size equal to the one read just before createScene() means that none had
    // been made yet.
    JavaHost::setCommandObserver([](const char*) {
        poolSizeWhenCommandArrived = eng::AutoreleasePool::instance().size();
        ++commandsSeen;
    });
    // The counter outlives a test, and the test runs once per frame size, so it must be zeroed
    // each time.
    commandsSeen = 0;
    startEngine(GetParam());
    const std::size_t poolBefore = eng::AutoreleasePool::instance().size();
    eng::Scene* made = MakeUpScene::createScene();
    // Removed before the first ASSERT, which can leave the test early and would otherwise keep the
    // observer in place for later tests.
    JavaHost::setCommandObserver(nullptr);
    ASSERT_NE(made, nullptr);

    EXPECT_THAT(JavaHost::takeCommands(), ElementsAre("LoadingChartboost"));
    EXPECT_EQ(commandsSeen, 1);
    EXPECT_EQ(poolSizeWhenCommandArrived, poolBefore) << "every node the set-up makes waits in the pool";
    // The other half of the proof: the pool did grow by more than the 131 child nodes, so the
    // equal size above was not due to nodes bypassing it.
    EXPECT_GT(eng::AutoreleasePool::instance().size(), poolBefore + 131);
}

TEST_P(MakeUpSetUpTest, AFailedBaseSetUpSendsNothingAndClearsNothing) {
    JavaHost::install();
    startEngine(GetParam());
    // A value other than 0, so that the final check can tell a cleared global from one that was
    // never set.
    BRIDGE_LIPS = 3;
    eng::failNextLayerInits(1);
    EXPECT_EQ(MakeUpScene::createScene(), nullptr);
    EXPECT_NE(MakeUpScene::create(), nullptr) << "the next set-up succeeds";
    // Two set-ups were tried and exactly one command is allowed, so a command from the failed one
    // would show up as a second entry.
    EXPECT_THAT(JavaHost::takeCommands(), ElementsAre("LoadingChartboost"));
    EXPECT_EQ(BRIDGE_LIPS, 0) << "cleared by the set-up that succeeded, not by the one that failed";
}

TEST_P(MakeUpSetUpTest, ClearsTheWholeMakeupLookAndStartsIdle) {
    startEngine(GetParam());
    // The globals are dirtied after the engine starts and before the scene exists. With zeros left
    // in them, the check below would pass even if the set-up cleared nothing.
    for (const ProgramValue& global : kMakeupLook) *global.value = 7;
    ASSERT_NE(runFirstScene<MakeUpScene>(&MakeUpScene::createScene), nullptr);
    // The fixture's pointer is set by hand because start() was not used.
    scene = runningLayerAs<MakeUpScene>();
    for (const ProgramValue& global : kMakeupLook) EXPECT_EQ(*global.value, 0) << global.name;
    EXPECT_EQ(scene->currentCategory, 0);
    EXPECT_EQ(scene->categoryBarPage(), 0);
    // The bar has five pages, 0 to 4, but four flags: page 0 is the state in which all of them are
    // 0.
    EXPECT_THAT(scene->barPageActive, ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(scene->categoryPage, ::testing::Each(0));
    EXPECT_FLOAT_EQ(scene->scaleX, sx());
    EXPECT_FLOAT_EQ(scene->scaleY, 1);
    // Only the width varies with the frame; the height stays 1024, in line with scaleY being 1.
    EXPECT_EQ(scene->visibleSize, eng::Size(768 * sx(), 1024));
}

using testing::NodeRow;

// Rows stand in creation order rather than sorted by z: the character at order 0 follows two nodes
// at order 5. Coordinates are in design units. Overlays that start hidden already carry their
// first item's image, so a file name ending in 01 does not mean that an item was applied.
std::vector<NodeRow> expectedNodes(const MakeUpScene& s) {
    // Category codes start at 1 and the arrays at 0, hence the shift in both helpers.
    auto overlay = [&s](int code) { return s.faceOverlay[static_cast<std::size_t>(code - 1)]; };
    auto icon = [&s](int code) { return s.categoryIcon[static_cast<std::size_t>(code - 1)]; };
    std::vector<NodeRow> rows = {
        {"makeup_bg.png", 384, 512, 0},
        {"spasection_eyes_back.png", 372.020081, 350, 5},
        {"makeup_eyes_01.png", 364.03241, 548.939331, 5, true, 255, overlay(2)},
        {"makeup_character.png", 372.020081, 350, 0},
        {"makeup_eyebrow_01.png", 365.030731, 597.859009, 9, true, 255, overlay(6)},
        {"makeup_eye_shadow_01.png", 364.03241, 559.921265, 4, false, 255, overlay(4)},
        {"makeup_eye_liner_01.png", 364.03241, 552.9328, 5, false, 255, overlay(3)},
        {"makeup_eyelash_01.png", 364.03241, 557.922974, 5, false, 255, overlay(5)},
        {"makeup_blusher_01.png", 365.030731, 443.11319, 5, false, 255, overlay(7)},
        {"makeup_lips.png", 364.03241, 413.162323, 9, true, 255, overlay(8)},
        {"makeup_towel.png", 356.045471, 666.74585, 9, true, 255, s.towelSprite},
        {"makeup_hair_01.png", 369.0242, 392.196808, 9, false, 255, overlay(1)},
        {"makeup_ering_01.png", 365.030731, 414.160706, 9, false, 255, overlay(9)},
        {"makeup_necklace_01.png", 367.027466, 147.598526, 5, false, 255, overlay(10)},
        {"makeup_hair_band_01.png", 332.084839, 760.591675, 9, false, 255, overlay(11)},
        {"makeup_toolpanel.png", 384, 83, 10},
        {"side panel.png", 1200, 531.883484, 9, true, 255, s.sideDesk},
        {"dressup_up.png", 1200, 808, 10, true, 100, s.deskUpArrow},
        {"dressup_down.png", 1200, 255, 10, true, 255, s.deskDownArrow},
    };
    // Thumbnail families in creation order, with their category codes.
    const testing::ThumbnailFamily families[] = {
        {"makeup_hair_thumb_", 1},     {"makeup_eyeshadow_thumb_", 4}, {"makeup_eye_thumb_", 2},
        {"makeup_eyeliner_thumb_", 3}, {"makeup_eye_lash_thumb_", 5},  {"makeup_eyebrow_thumb_", 6},
        {"makeup_blusher_thumb_", 7},  {"makeup_lipstik_thumb_", 8},   {"makeup_ering_thumb_", 9},
        {"makeup_necklace_thumb_", 10}, {"makeup_hair_band_thumb_", 11},
    };
    // Each family carries its own code because creation order differs from code order: eye shadow,
    // code 4, comes before eyes, code 2. Eleven families of nine items add 99 rows.
    testing::appendThumbnailRows(rows, s, families);
    // These nodes are created after the thumbnails. Only icons 1 and 2 stand on the bar, as it
    // opens on page 0; the others wait at x = 1200, beyond the 768 design width. The previous
    // arrow is dimmed to 50, there being no page before the first.
    const std::vector<NodeRow> last = {
        {"next_btn.png", 714, 75, 1000, true, 255, s.nextArrow()},
        {"prev_btn.png", 55, 75, 1000, true, 50, s.prevArrow()},
        {"hair_desk.png", 220, 80, 10, true, 255, icon(1)},
        {"eye_desk.png", 500, 96, 10, true, 255, icon(2)},
        {"eyeliner_desk.png", 1200, 115, 10, true, 255, icon(3)},
        {"eye_shadow.png", 1200, 110, 10, true, 255, icon(4)},
        {"eyelesh_desk.png", 1200, 110, 10, true, 255, icon(5)},
        {"eyebrow_desk.png", 1200, 110, 10, true, 255, icon(6)},
        {"makeup_Blush_desk.png", 1200, 90, 10, true, 255, icon(7)},
        {"lips_desk.png", 1200, 100, 10, true, 255, icon(8)},
        {"ering_desk.png", 1200, 105, 10, true, 255, icon(9)},
        {"necklace_desk.png", 1200, 100, 10, true, 255, icon(10)},
        {"hair_band_desk.png", 1200, 80, 10, true, 255, icon(11)},
    };
    rows.insert(rows.end(), last.begin(), last.end());
    return rows;
}

TEST_P(MakeUpSetUpTest, BuildsEveryNodeInItsPlaceAndOrder) {
    start();
    std::vector<NodeRow> rows = expectedNodes(*scene);
    // Checks the table itself before it is compared with the scene: 19 rows before the thumbnails,
    // 99 thumbnails and 13 after them.
    ASSERT_EQ(rows.size(), 131u);
    expectChildrenInDrawOrder(std::move(rows));
}

TEST_P(MakeUpSetUpTest, BuildsTheMakeUpPanelClosedWithBackAndNext) {
    start();
    seconds(0.6);
    EXPECT_TRUE(scene->settingsClosed);
    ASSERT_NE(scene->backItem, nullptr);
    ASSERT_NE(scene->nextItem, nullptr);
    EXPECT_EQ(scene->nextItem->getTag(), 1006);
    // The items are cast to their common base so that one list can hold them. While the panel is
    // closed each must be disabled and lie exactly under the settings item.
    for (eng::MenuItem* item : {static_cast<eng::MenuItem*>(scene->homeItem), static_cast<eng::MenuItem*>(scene->musicItem),
                                static_cast<eng::MenuItem*>(scene->restartItem),
                                static_cast<eng::MenuItem*>(scene->backItem),
                                static_cast<eng::MenuItem*>(scene->nextItem)}) {
        EXPECT_FALSE(item->isEnabled());
        EXPECT_EQ(item->getPosition(), scene->settingsItem->getPosition());
    }
}

TEST_P(MakeUpSetUpTest, RestartBuildsANewMakeUpSceneThatClearsTheLookAgain) {
    start();
    pickCategory(8);
    tapAndSettle(thumbnail(8, 2));
    // Confirms that there is something to clear; otherwise the final zero would say nothing about
    // the restart.
    ASSERT_EQ(BRIDGE_LIPS, 2);
    // The panel has to be opened first, because the restart item is disabled while it is closed.
    tapAndSettle(scene->settingsItem, 0.6);
    tapAndSettle(scene->restartItem, 0.6);
    // The fixture's scene still holds the old layer's address after the restart. It is used only
    // for the comparison below; anything read from the new scene must go through restarted.
    auto* restarted = runningLayerAs<MakeUpScene>();
    ASSERT_NE(restarted, nullptr);
    EXPECT_NE(restarted, scene);
    EXPECT_EQ(BRIDGE_LIPS, 0);
}

TEST_P(MakeUpSetUpTest, TheRoadOfOneTapFromHomeToTheLipsApplied) {
    JavaHost::install();
    startEngine(GetParam());
    HelloWorld* home = runFirstScene<HelloWorld>(&HelloWorld::createScene);
    ASSERT_NE(home, nullptr);
    frames(1);
    tapNode(home->playButton);
    seconds(0.6);
    auto* select = runningLayerAs<Level_Screen>();
    ASSERT_NE(select, nullptr);
    tapNode(select->makeupButton);
    seconds(0.6);
    // From here on pickCategory, thumbnail and overlay work on this layer, so the pointer must be
    // set before they are called.
    scene = runningLayerAs<MakeUpScene>();
    ASSERT_NE(scene, nullptr);
    std::vector<std::string> commands = JavaHost::takeCommands();
    // back() on an empty vector is undefined, so this has to stop the test. Only the last command
    // is compared, which leaves room for commands sent by the earlier screens.
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back(), "LoadingChartboost");

    pickCategory(8);
    // Item 3 is still on the desk's first page, since (3 + 2) / 3 = 1, so no paging is needed
    // before the tap.
    tapAndSettle(thumbnail(8, 3));
    EXPECT_EQ(overlay(8)->imageFile(), "makeup_lips_03.png");
    EXPECT_TRUE(overlay(8)->isVisible());
    EXPECT_EQ(BRIDGE_LIPS, 3);
}

ON_BOTH_FRAMES(MakeUpSetUpTest);

}  // namespace
}  // namespace game
