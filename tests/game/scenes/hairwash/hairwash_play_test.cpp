// The whole hair wash through touches alone: from the activity select's
// hair-salon button through the eight steps to the final celebration, and
// on to the spa through the panel's next item.
#include "engine/menu.hpp"
#include "menus/level_screen.hpp"
#include "scenes/hairwash/hairwash_test.hpp"
#include "scenes/spa/spa_scene.hpp"

namespace game {
namespace {

class HairwashPlayTest : public testing::HairwashTest {
protected:
    // One whole drag: press on the tool, `moves` move events on the target,
    // and the release.
    void play(int step, const eng::Node* target, int moves) {
        SCOPED_TRACE("step " + std::to_string(step));
        pickUp(step);
        ASSERT_EQ(scene->activeTool, step) << "the current tool is picked up";
        rub(target, moves);
        release();
        seconds(0.6);   // the slide off screen
    }
};

TEST_P(HairwashPlayTest, PlaysAllEightStepsFromTheActivitySelectAndGoesOnToTheSpa) {
    startEngine(GetParam());
    Level_Screen* select = runFirstScene<Level_Screen>(&Level_Screen::createScene);
    ASSERT_NE(select, nullptr);
    frames(1);
    tapNode(select->hairSalonButton);
    seconds(0.6);
    scene = runningLayerAs<HairwashScene>();
    ASSERT_NE(scene, nullptr) << "the hair-salon button leads here";
    audio().clear();

    // Each layer needs 245 counted moves to rise and as many as it holds to
    // rinse; one more finds it done, so its tool stops pulsing.
    play(1, scene->lather1, 246);
    play(2, scene->lather1, 256);
    play(3, scene->lather2, 246);
    play(4, scene->lather2, 256);
    play(5, scene->conditionerCoat, 246);
    play(6, scene->conditionerCoat, 256);
    play(7, scene->dryHair, 246);
    EXPECT_EQ(bellsRung(), 7) << "one celebration per step";
    EXPECT_TRUE(scene->stepReady[8]);
    play(8, scene->headTowel, 1);

    EXPECT_EQ(bellsRung(), 8) << "and the final one";
    EXPECT_EQ(celebrations().size(), 8u);
    EXPECT_EQ(scene->finaleCount, 2);
    EXPECT_TRUE(scene->headTowel->isVisible());
    EXPECT_FALSE(scene->dryHair->isVisible());
    for (eng::Sprite* layer : {scene->lather1, scene->lather2, scene->conditionerCoat})
        EXPECT_EQ(layer->getOpacity(), 0) << "rinsed";
    for (int step = 1; step <= 8; ++step) {
        EXPECT_EQ(scene->stepDone[step], 1) << step;
        EXPECT_EQ(icon(step)->getNumberOfRunningActions(), 0u) << "no tool pulses any more: " << step;
    }
    EXPECT_THAT(effectsPlayed(), ::testing::Contains("Mask.mp3").Times(3));
    EXPECT_THAT(effectsPlayed(), ::testing::Contains("Shower.mp3").Times(3));
    EXPECT_THAT(effectsPlayed(), ::testing::Contains("Airsound.mp3").Times(1));
    EXPECT_TRUE(audio().loopingEffectsRunning().empty());

    tapNode(scene->settingsItem);
    seconds(0.5);
    tapNode(scene->nextItem);
    seconds(0.6);
    EXPECT_NE(runningLayerAs<SpaScene>(), nullptr) << "the panel's next item leads to the spa";
}

ON_BOTH_FRAMES(HairwashPlayTest);

}  // namespace
}  // namespace game
