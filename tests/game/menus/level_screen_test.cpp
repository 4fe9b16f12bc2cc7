// The activity select: the ad command first, its nodes, and its five
// independent button tests and their links.
#include "menus/level_screen.hpp"

#include "app/build_settings.hpp"
#include "engine/director.hpp"
#include "engine/sprite.hpp"
#include "menus/hello_world.hpp"
#include "scenes/dressup/dress_up_scene.hpp"
#include "scenes/hairwash/hairwash_scene.hpp"
#include "scenes/makeup/make_up_scene.hpp"
#include "scenes/spa/spa_scene.hpp"
#include "support/game_test.hpp"
#include "support/java_host.hpp"

namespace game {
namespace {

using testing::GameTest;
using testing::JavaHost;
using testing::kFrame1080;
using testing::kFrame768;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Tests start the activity select through start(), press its buttons at points taken from their
// bounding boxes, and follow a link with expectLedTo(). Fixture folders passed to start() choose
// whether the buttons lie apart or overlap. The order test is the exception: it creates the scene
// without running it, so that the autorelease pool can be compared before and after.
class LevelScreenTest : public GameTest {
protected:
    // One frame has run when this returns, so tests that time an action must take 1/60 s off their
    // first wait.
    Level_Screen* start(eng::Size frame, std::vector<std::string> fixtures = {}) {
        startEngine(frame, std::move(fixtures));
        Level_Screen* screen = runFirstScene<Level_Screen>(&Level_Screen::createScene);
        frames(1);
        return screen;
    }

    // After a link and its fade: the target's layer, or, when the target
    // cannot be built yet, the activity select still running.
    template <class Target>
    void expectLedTo(Level_Screen* from) {
        // Half a second is enough for the fade to end, so the layer read next is the one that
        // stays.
        seconds(0.5);
        // The old layer is only compared by address and never read, so this works whether or not
        // it outlived the fade.
        if (runningLayer() == from) {
            // Staying here is accepted only if a second attempt to build the target also gives
            // null; otherwise the link itself did not work.
            EXPECT_EQ(Target::createScene(), nullptr) << "only a target that cannot be built keeps the player here";
        } else {
            EXPECT_NE(runningLayerAs<Target>(), nullptr);
        }
    }
};

// Stands at namespace scope because the observer lambda captures nothing and so can write only to
// a variable with static storage.
std::size_t poolSizeWhenCommandArrived = 0;

TEST_F(LevelScreenTest, SendsTheAdUnitIdBeforeItCreatesAnyNode) {
    // Set before the scene is created, since the command goes out during creation.
    JavaHost::setCommandObserver(
        [](const char*) { poolSizeWhenCommandArrived = eng::AutoreleasePool::instance().size(); });
    startEngine();
    const std::size_t poolBefore = eng::AutoreleasePool::instance().size();
    eng::Scene* scene = Level_Screen::createScene();
    // Cleared before the first ASSERT, which could leave the test early and let the observer stay
    // in place for later tests.
    JavaHost::setCommandObserver(nullptr);
    ASSERT_NE(scene, nullptr);

    EXPECT_THAT(JavaHost::takeCommands(), ElementsAre(kAdUnitId));
    // An unchanged pool size means that no node had been made when the command left.
    EXPECT_EQ(poolSizeWhenCommandArrived, poolBefore) << "every node a factory makes waits in the pool";
    // The growth afterwards proves that the nodes do pass through the pool; without it the
    // equality above would say nothing.
    EXPECT_GT(eng::AutoreleasePool::instance().size(), poolBefore);
}

// Three creations give two commands: one from start(), none from the failed one, one from the
// last. That last scene is never run, so creating it is what sends the command. The failing case
// also shows that the command comes after the base set-up.
TEST_F(LevelScreenTest, SendsTheCommandAgainOnEveryVisitButNotWhenTheBaseSetUpFails) {
    JavaHost::install();
    start(kFrame768);
    eng::failNextLayerInits(1);
    EXPECT_EQ(Level_Screen::createScene(), nullptr);
    Level_Screen::createScene();
    EXPECT_THAT(JavaHost::takeCommands(), ElementsAre(kAdUnitId, kAdUnitId));
}

TEST_F(LevelScreenTest, BuildsItsNodesOnTheDesignGrid) {
    Level_Screen* screen = start(kFrame1080);
    ASSERT_NE(screen, nullptr);
    constexpr float sx = 0.75f;
    struct Row {
        eng::Sprite* sprite;
        const char* file;
        eng::Vec2 position;
        int z;
        bool rocks;
    };
    // Only x is scaled: the hair salon button stands at 206 × 0.75 = 154.5, with y left at 689.
    // The last column says whether the sprite rocks, which is checked as one running action
    // against none.
    const Row rows[] = {
        {screen->backgroundSprite, "Level_bg.png", {288, 512}, 0, false},
        {screen->backButton, "back.png", {70 * sx, 865}, 0, false},
        {screen->levelsBanner, "Levels.png", {384 * sx, 880}, 0, false},
        {screen->hairSalonButton, "hair_salon.png", {206 * sx, 689}, 2, true},
        {screen->spaButton, "spa.png", {556 * sx, 513}, 2, true},
        {screen->makeupButton, "makeup.png", {210 * sx, 324}, 2, true},
        {screen->dressupButton, "dressup.png", {556 * sx, 138}, 2, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        ASSERT_NE(row.sprite, nullptr);
        EXPECT_EQ(row.sprite->imageFile(), row.file);
        EXPECT_EQ(row.sprite->getParent(), screen);
        EXPECT_EQ(row.sprite->getPosition(), row.position);
        EXPECT_EQ(row.sprite->getLocalZOrder(), row.z);
        EXPECT_FLOAT_EQ(row.sprite->getScaleX(), sx);
        EXPECT_FLOAT_EQ(row.sprite->getScaleY(), 1);
        EXPECT_EQ(row.sprite->getNumberOfRunningActions(), row.rocks ? 1u : 0u);
    }
}

// The legs run 0 to 2°, 2° to -2°, and back to 2°. For the hair salon button these points fall at
// 0.8 s, 1.3 s and 2.1 s: the first leg's length comes back on the way up, while the way down
// takes 0.5 s for all four.
TEST_F(LevelScreenTest, EachActivityButtonRocksWithItsOwnFirstLeg) {
    struct Rock {
        eng::Sprite* Level_Screen::*button;
        double firstLegSeconds;
    };
    const Rock rocks[] = {{&Level_Screen::hairSalonButton, 0.8},
                          {&Level_Screen::spaButton, 0.5},
                          {&Level_Screen::makeupButton, 0.7},
                          {&Level_Screen::dressupButton, 0.6}};
    for (const Rock& rock : rocks) {
        // Every round starts the engine anew, so each button is timed from zero.
        Level_Screen* screen = start(kFrame768);
        eng::Sprite* button = screen->*rock.button;
        SCOPED_TRACE(button->imageFile());
        seconds(rock.firstLegSeconds - 1.0 / 60);   // start() ran one frame already
        EXPECT_NEAR(button->getRotation(), 2, 1e-3);
        seconds(0.5);
        EXPECT_NEAR(button->getRotation(), -2, 1e-3);
        seconds(rock.firstLegSeconds);
        EXPECT_NEAR(button->getRotation(), 2, 1e-3) << "forever";
    }
}

TEST_F(LevelScreenTest, EachButtonClicksPulsesAndLeadsToItsScreen) {
    // Pairs a button with an expectLedTo() instance through member pointers, so one loop can cover
    // links whose target types differ.
    struct Link {
        eng::Sprite* Level_Screen::*button;
        void (LevelScreenTest::*expectTarget)(Level_Screen*);
    };
    const Link links[] = {
        {&Level_Screen::backButton, &LevelScreenTest::expectLedTo<HelloWorld>},
        {&Level_Screen::hairSalonButton, &LevelScreenTest::expectLedTo<HairwashScene>},
        {&Level_Screen::spaButton, &LevelScreenTest::expectLedTo<SpaScene>},
        {&Level_Screen::makeupButton, &LevelScreenTest::expectLedTo<MakeUpScene>},
        {&Level_Screen::dressupButton, &LevelScreenTest::expectLedTo<DressUpScene>},
    };
    for (const Link& link : links) {
        // A followed link leaves this screen, so each round needs a fresh one. The separate
        // fixture keeps one press inside one box, which the single click below relies on.
        Level_Screen* screen = start(kFrame1080, {fixtureFolder("separate_buttons")});
        eng::Sprite* button = screen->*link.button;
        SCOPED_TRACE(button->imageFile());
        const eng::Rect box = button->getBoundingBox();
        pressAt({box.midX(), box.midY()});
        // The click is already there before the release: the buttons act on the press.
        EXPECT_THAT(effectsPlayed(), ElementsAre("Button.mp3"));
        seconds(0.2);
        // 1.1 × 0.75 = 0.825, the top of the tap pulse 0.2 s after the press.
        EXPECT_NEAR(button->getScaleX(), 1.1 * 0.75, 1e-5) << "tapPulse";
        releaseAt({box.midX(), box.midY()});
        (this->*link.expectTarget)(screen);
    }
}

TEST_F(LevelScreenTest, ATouchInTwoBoxesTriggersBothAndTheLaterSceneWins) {
    // back.png (300 × 300) reaches over hair_salon.png (400 × 400) at design (150, 800).
    Level_Screen* screen = start(kFrame768, {fixtureFolder("overlapping_buttons")});
    // On this frame the x scale is 1, so design and screen points agree. Around its centre (70,
    // 865) back.png covers x -80 to 220 and y 715 to 1015; hair_salon.png around (206, 689) covers
    // x 6 to 406 and y 489 to 889. The point lies in both.
    pressAt({150, 800});
    // One click per button hit: the tests do not stop at the first match.
    EXPECT_THAT(effectsPlayed(), ElementsAre("Button.mp3", "Button.mp3"));
    seconds(0.2);
    EXPECT_NEAR(screen->backButton->getScaleX(), 1.1, 1e-5);
    EXPECT_NEAR(screen->hairSalonButton->getScaleX(), 1.1, 1e-5);
    seconds(0.4);
    // The back button is tested first and the hair salon second, so the second scene replaces the
    // first when it can be built. When it gives null, the link from the back button stands.
    if (HairwashScene::createScene())
        EXPECT_NE(runningLayerAs<HairwashScene>(), nullptr) << "the later test's scene is shown";
    else
        EXPECT_NE(runningLayerAs<HelloWorld>(), nullptr) << "a link that cannot be built changes nothing";
}

TEST_F(LevelScreenTest, HairSalonAndSpaOverlapTooAndBothRunInTestOrder) {
    Level_Screen* screen = start(kFrame1080, {fixtureFolder("overlapping_buttons")});
    const eng::Rect hair = screen->hairSalonButton->getBoundingBox();
    const eng::Rect spa = screen->spaButton->getBoundingBox();
    // The spa button lies to the right of the hair salon button and below it, so their shared area
    // runs from spa's left edge to hair's right edge and from hair's bottom to spa's top. This is
    // its middle.
    const eng::Vec2 inBoth{(spa.minX() + hair.maxX()) / 2, (hair.minY() + spa.maxY()) / 2};
    // Guards the fixture: without a real overlap the checks below would not be about two buttons.
    ASSERT_TRUE(hair.containsPoint(inBoth) && spa.containsPoint(inBoth));
    pressAt(inBoth);
    EXPECT_THAT(effectsPlayed(), ElementsAre("Button.mp3", "Button.mp3"));
    seconds(0.2);
    EXPECT_NEAR(screen->hairSalonButton->getScaleX(), 1.1 * 0.75, 1e-5);
    EXPECT_NEAR(screen->spaButton->getScaleX(), 1.1 * 0.75, 1e-5);
    // The back button keeps its grid scale, so the point touched two buttons and not three.
    EXPECT_NEAR(screen->backButton->getScaleX(), 0.75, 1e-5);
}

TEST_F(LevelScreenTest, TheBannerAndTheBackgroundDoNothing) {
    Level_Screen* screen = start(kFrame768, {fixtureFolder("separate_buttons")});
    tapNode(screen->levelsBanner);
    tapAt({700, 1000});
    EXPECT_THAT(effectsPlayed(), IsEmpty());
    // Each tap still logs its release point, so two lines with no sound show that the touches
    // arrived and matched no button.
    EXPECT_EQ(gameLog().size(), 2u);
    EXPECT_EQ(gameLog()[1], "x==>700.000000,y==>1000.000000");
    EXPECT_EQ(runningLayer(), screen);
}

}  // namespace
}  // namespace game
