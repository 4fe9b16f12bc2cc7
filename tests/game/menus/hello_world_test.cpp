// The home screen: its nodes, the title's and play button's actions, and its touches.
#include "menus/hello_world.hpp"

#include "app/program_state.hpp"
#include "engine/director.hpp"
#include "engine/particles.hpp"
#include "engine/sprite.hpp"
#include "menus/level_screen.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

using testing::GameTest;
using testing::kFrame1080;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The design grid is 768 units wide, so the factor is 576 / 768 = 0.75. It applies to x only:
// heights are already in grid units, which is why the tests expect a y scale of 1.
constexpr float kScaleX = 0.75f;   // 1080 × 1920 shows 576 × 1024

// Each test starts the engine on the narrow frame, runs the home screen as the first scene, then
// steps time by hand and reads the layer's public node pointers. Expected x positions and x scales
// carry the 0.75 factor. Touch tests go on to check the sounds, the log and which layer runs
// afterwards.
class HelloWorldTest : public GameTest {
protected:
    HelloWorld* start() {
        startEngine(kFrame1080);
        return runFirstScene<HelloWorld>(&HelloWorld::createScene);
    }
};

TEST_F(HelloWorldTest, BuildsItsNodesOnTheDesignGrid) {
    HelloWorld* home = start();
    ASSERT_NE(home, nullptr);
    struct Row {
        eng::Node* node;
        const char* file;
        eng::Vec2 position;
        int z;
    };
    // Backgrounds sit at the middle of the visible area, 384 × 0.75 = 288. The title's y of 1824
    // is 800 above the 1024 top edge, because it starts out of sight and drops in later.
    const Row rows[] = {
        {home->backgroundSprite, "mainscreen_bg.png", {288, 512}, 0},
        {home->starsParticle, "Back_Stars.plist", {384 * kScaleX, 512}, 0},
        {home->characterSprite, "mainscreen_charector.png", {static_cast<float>(430.922516 * kScaleX), 413.162323f}, 3},
        {home->titleSprite, "mainscreen_title.png", {232 * kScaleX, 1824}, 4},
        {home->playButton, "mainscreen_play_btn.png", {615 * kScaleX, 288}, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        ASSERT_NE(row.node, nullptr);
        EXPECT_EQ(row.node->getParent(), home);
        EXPECT_EQ(row.node->getPosition(), row.position);
        EXPECT_EQ(row.node->getLocalZOrder(), row.z);
        EXPECT_FLOAT_EQ(row.node->getScaleX(), kScaleX);
        EXPECT_FLOAT_EQ(row.node->getScaleY(), 1);
        // The table mixes node types, so the cast decides which file name can be compared: sprites
        // know their image, the stars know their plist.
        if (auto* sprite = dynamic_cast<eng::Sprite*>(row.node)) {
            EXPECT_EQ(sprite->imageFile(), row.file);
        }
        if (auto* stars = dynamic_cast<eng::ParticleSystem*>(row.node)) {
            EXPECT_EQ(stars->plistFile(), row.file);
        }
    }
    const auto& children = home->getChildren();
    // Background and stars both have z 0, so z cannot tell which is in front; their order among
    // the children has to.
    const auto indexOf = [&](eng::Node* n) { return std::find(children.begin(), children.end(), n) - children.begin(); };
    EXPECT_LT(indexOf(home->backgroundSprite), indexOf(home->starsParticle)) << "the stars draw over the background";
}

TEST_F(HelloWorldTest, TheTitleDropsInWhileItBreathesAndRocks) {
    HelloWorld* home = start();
    eng::Sprite* title = home->titleSprite;
    seconds(0.1);
    EXPECT_GT(title->getPositionY(), 1824) << "back-in-out first pulls back";
    float lowest = title->getPositionY();
    // The first 0.1 s was 6 frames at 60 per second, so frames 6 to 89 bring the total to 1.5 s.
    // Stepping one frame at a time is needed to catch the lowest point, which lies between two
    // resting heights.
    for (int frame = 6; frame < 90; ++frame) {
        frames(1);
        lowest = std::min(lowest, title->getPositionY());
    }
    EXPECT_LT(lowest, 800) << "it overshoots before it settles";
    EXPECT_EQ(title->getPosition(), eng::Vec2(232 * kScaleX, 800));

    // 1.5 s in: the 0.5 s + 0.5 s rocking has done one and a half rounds.
    EXPECT_NEAR(title->getRotation(), 2, 1e-3);
    seconds(0.5);   // 2.0 s: the breath is at its smallest, the rock at -2°
    // The breath multiplies the grid scale instead of replacing it: x goes to 0.9 × 0.75 = 0.675,
    // while y, with a grid scale of 1, goes to 0.9.
    EXPECT_FLOAT_EQ(title->getScaleX(), static_cast<float>(0.9 * kScaleX));
    EXPECT_FLOAT_EQ(title->getScaleY(), 0.9f);
    EXPECT_NEAR(title->getRotation(), -2, 1e-3);
    seconds(2.0);   // 4.0 s: back to the grid scale, and it goes on
    EXPECT_FLOAT_EQ(title->getScaleX(), kScaleX);
    EXPECT_FLOAT_EQ(title->getScaleY(), 1);
    // The drop has ended by now and no longer counts, which leaves exactly these two.
    EXPECT_EQ(title->getNumberOfRunningActions(), 2u) << "breath and rock run forever";
}

// One round takes 2 s: up to 1.1 times the grid scale in the first second (0.75 × 1.1 = 0.825 in
// x) and back in the next. The action still counted after a full round shows that it repeats.
TEST_F(HelloWorldTest, ThePlayButtonPulsesForever) {
    HelloWorld* home = start();
    seconds(1.0);
    EXPECT_FLOAT_EQ(home->playButton->getScaleX(), static_cast<float>(1.1 * kScaleX));
    EXPECT_FLOAT_EQ(home->playButton->getScaleY(), 1.1f);
    seconds(1.0);
    EXPECT_FLOAT_EQ(home->playButton->getScaleX(), kScaleX);
    EXPECT_FLOAT_EQ(home->playButton->getScaleY(), 1);
    EXPECT_EQ(home->playButton->getNumberOfRunningActions(), 1u);
}

TEST_F(HelloWorldTest, PlayWhileTheTitleDropsClicksPulsesAndFadesToTheActivitySelect) {
    HelloWorld* home = start();
    seconds(0.5);
    // The box is read just before the press because the endless pulse is changing the button's
    // size.
    const eng::Rect box = home->playButton->getBoundingBox();
    pressAt({box.midX(), box.midY()});
    EXPECT_THAT(effectsPlayed(), ElementsAre("Button.mp3"));
    EXPECT_TRUE(eng::Director::instance().isInTransition());
    // The new layer already counts as the running one while the fade is still in progress.
    EXPECT_NE(runningLayerAs<Level_Screen>(), nullptr);
    seconds(0.2);   // the tap pulse, started last, writes over the endless pulse
    // 0.7 s after the start the endless pulse alone would still be short of its 1.0 s peak, so the
    // full 1.1 here can only come from the tap pulse.
    EXPECT_FLOAT_EQ(home->playButton->getScaleX(), static_cast<float>(1.1 * kScaleX));
    EXPECT_FLOAT_EQ(home->playButton->getScaleY(), 1.1f);
    seconds(0.3);
    EXPECT_FALSE(eng::Director::instance().isInTransition());
    EXPECT_NE(runningLayerAs<Level_Screen>(), nullptr);
}

TEST_F(HelloWorldTest, PlayWithTheSoundOffFadesSilently) {
    // The switch is set before the scene exists, so it holds for the set-up as well as for the
    // tap. It mutes the click but must not stop the link.
    MUSIC = 0;
    HelloWorld* home = start();
    tapNode(home->playButton);
    EXPECT_THAT(effectsPlayed(), IsEmpty());
    EXPECT_NE(runningLayerAs<Level_Screen>(), nullptr);
}

TEST_F(HelloWorldTest, ATapElsewhereOnlyLogsWhereItEnded) {
    HelloWorld* home = start();
    frames(1);
    pressAt({100, 600});
    moveTo({120, 650});
    // Neither the press nor the move may write a line; logging belongs to the release.
    EXPECT_THAT(gameLog(), IsEmpty());
    releaseAt({150, 700.5f});
    // The line holds the release point, not the press point, with six decimals. 700.5 has an exact
    // binary form, so its text is exact too.
    EXPECT_THAT(gameLog(), ElementsAre("x==>150.000000,y==>700.500000"));
    EXPECT_EQ(home->touchPoint, eng::Vec2(150, 700.5f));
    EXPECT_THAT(effectsPlayed(), IsEmpty());
    EXPECT_FALSE(eng::Director::instance().isInTransition());
    EXPECT_EQ(runningLayer(), home);
}

}  // namespace
}  // namespace game
