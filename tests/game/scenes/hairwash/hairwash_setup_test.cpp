// The hair-wash set-up: every node in its place, state and drawing order,
// the pulsing first shampoo, the parked particle systems, the panel and its
// sound state, the step state, and the factories.
#include <algorithm>

#include "app/program_state.hpp"
#include "engine/director.hpp"
#include "engine/layer.hpp"
#include "engine/menu.hpp"
#include "scenes/hairwash/hairwash_test.hpp"
#include "support/java_host.hpp"

namespace game {
namespace {

using testing::JavaHost;
using ::testing::IsEmpty;

// Compares a freshly built hair-wash scene with a table of rows giving the node, image, position,
// depth, visibility and opacity. The placement test and the drawing-order test share that table,
// so the order of its rows matters as much as their values. The other tests read the step, panel
// and sound state, make the base set-up fail on purpose, and restart the scene after some play.
// Most call start() first and then read the scene's fields directly; switches that affect the
// set-up, such as MUSIC or an armed failure, have to be set before the scene is built.
class HairwashSetUpTest : public testing::HairwashTest {
protected:
    // The last two fields default to visible and fully opaque, so a row spells them out only where
    // a node differs.
    struct Row {
        const eng::Node* node;
        const char* file;   // image, or particle file
        eng::Vec2 position;
        int z;
        bool visible = true;
        int opacity = 255;
    };
    // An unscoped enum over bool converts to bool by itself, so a row can say kHidden where a bare
    // false would tell the reader nothing.
    enum : bool { kHidden = false };

    // The 56 nodes as the scene must build them, in creation order.
    std::vector<Row> expectedNodes() const {
        const HairwashScene& s = *scene;
        // Not passed through at(), so the parked particle systems stand at the same raw point on
        // both frames, far outside either visible width.
        const eng::Vec2 parked{2000, 2000};
        // The visible height is 1024 on both frames, so a 1080 × 1920 frame shows 1024 × 1080 /
        // 1920 = 576 units across. The background is centred on this width: x is 288 there and 384
        // on the other frame.
        const float w = GetParam().width == 1080 ? 576 : 768;
        // Keep these rows in creation order, because the drawing-order test breaks ties in z by
        // it. The lather, coat and dry-hair layers are visible with opacity 0, not hidden, since
        // the steps work by changing their opacity. Tools of the later pages wait at negative x,
        // left of the screen.
        return {
            {s.background, "spasection_bg.png", {w / 2, 512}, 0},
            {s.heroine, "spasection_body.png", at(384, 450), 0},
            {s.cloth, "cloth.png", at(393.983063, 185.535522), 0},
            {s.hairLips, "Hair_lips.png", at(376.012695, 506.009827), 0},
            {s.openEyes, "spasection_eyes_0412.png", at(384, 450), 5},
            {s.closedEyes, "spasection_close-eyes.png", at(372.019257, 647.817993), 5, kHidden},
            {s.eyebrows, "spasection_eyebrow.png", at(369.0242, 676.878662), 7},
            {s.strayHairs[1], "cut_1.png", at(326.094666, 689.855713), 8},
            {s.strayHairs[2], "cut_1.png", at(301.135681, 701.835999), 8},
            {s.strayHairs[3], "cut_1.png", at(274.179962, 703.832703), 8},
            {s.strayHairs[4], "cut_5.png", at(287.158661, 682.867188), 8},
            {s.strayHairs[5], "cut_5.png", at(470.856903, 703.832703), 8},
            {s.strayHairs[6], "cut_3.png", at(446.896301, 701.835999), 8},
            {s.strayHairs[7], "cut_3.png", at(427.927429, 688.857361), 8},
            {s.strayHairs[8], "cut_6.png", at(463.868408, 685.862305), 8},
            {s.dirtyFace, "spasection_dirty-face.png", at(377.011047, 630.968872), 9},
            {s.dirtyFace2, "spasection_dirty-face_02.png", at(377, 600), 9},
            {s.pimples[1], "spasection_pimple.png", at(383.999573, 685.878662), 9},
            {s.pimples[2], "spasection_pimple.png", at(424.932373, 731.803284), 9},
            {s.pimples[3], "spasection_pimple.png", at(342.068451, 727.809814), 9},
            {s.pimples[4], "spasection_pimple.png", at(293.173492, 560.994507), 9},
            {s.pimples[5], "spasection_pimple.png", at(327.105103, 487.295898), 9},
            {s.pimples[6], "spasection_pimple.png", at(391.986481, 461.24762), 9},
            {s.pimples[7], "spasection_pimple.png", at(454.883179, 502.180389), 9},
            {s.pimples[8], "spasection_pimple.png", at(469.858582, 573.063965), 9},
            {s.pimples[9], "spasection_pimple.png", at(391.078094, 597.087372), 9},
            {s.headTowel, "towel01.png", at(380.005859, 794.535156), 11, kHidden},
            {s.hair, "Hair.png", at(373.017639, 541.950806), 9},
            {s.hairStray, "hairStray.png", at(373.017639, 541.950806), 10},
            {s.shampoo1, "01_shampoo1.png", at(230, 140), 15},
            {s.shower1, "spasection_shower.png", at(540, 95), 15},
            {s.showerHead1, "spasection_shower_back.png", at(540, 95), 10, kHidden},
            {s.waterSpray1, "water_Shower.plist", parked, 10},
            {s.hand1, "hand.png", at(540, 95), 20, kHidden},
            {s.lather1, "Mask_01.png", at(372.019257, 542.949158), 11, true, 0},
            {s.shampoo2, "02_shampoo2.png", at(-230, 140), 15},
            {s.shower2, "spasection_shower.png", at(-540, 95), 15},
            {s.showerHead2, "spasection_shower_back.png", at(-540, 95), 10, kHidden},
            {s.waterSpray2, "water_Shower.plist", parked, 10},
            {s.hand2, "hand.png", at(540, 95), 20, kHidden},
            {s.lather2, "Mask_02.png", at(372.019257, 542.949158), 11, true, 0},
            {s.conditioner, "conditioner.png", at(-230, 140), 15},
            {s.shower3, "spasection_shower.png", at(-540, 95), 15},
            {s.showerHead3, "spasection_shower_back.png", at(-540, 95), 10, kHidden},
            {s.waterSpray3, "water_Shower.plist", parked, 10},
            {s.hand3, "hand.png", at(540, 95), 20, kHidden},
            {s.conditionerCoat, "hair_conditioner.png", at(377.011047, 543.947571), 11, true, 0},
            {s.dryerDesk, "dryer_desk.png", at(-250, 110), 15},
            {s.dryHair, "hair001.png", at(372.019257, 541.950806), 10, true, 0},
            {s.dryer, "dryer.png", at(250, 110), 15, kHidden},
            {s.dryerAir, "Drayr.plist", parked, 17},
            {s.towelDesk, "spasection_towel.png", at(-534, 98), 15},
            {s.towelDrag, "spasection_towel-1.png", at(534, 98), 15, kHidden},
            {s.toolPanel, "spasection_toolpanel.png", at(384, 83), 10},
            {s.nextArrow(), "next_btn.png", at(714, 235), 100},
            {s.prevArrow(), "prev_btn.png", at(55, 235), 100, true, 50},
        };
    }
};

TEST_P(HairwashSetUpTest, BuildsEveryNodeInItsPlaceAndState) {
    start();
    const std::vector<Row> rows = expectedNodes();
    // Pins the table itself: a row lost in an edit would otherwise just mean one node fewer
    // checked.
    ASSERT_EQ(rows.size(), 56u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        // Has to be an ASSERT, because the lines below dereference the node. It ends the test at
        // the first missing one, and the trace names its file.
        ASSERT_NE(row.node, nullptr);
        EXPECT_EQ(row.node->getParent(), scene);
        expectAt(row.node, row.position);
        EXPECT_EQ(row.node->getLocalZOrder(), row.z);
        EXPECT_EQ(row.node->isVisible(), row.visible);
        EXPECT_EQ(row.node->getOpacity(), row.opacity);
        EXPECT_EQ(row.node->getRotation(), 0);
        // The two kinds of node scale differently. On the 1080 frame a particle system is 0.75 on
        // both axes, while a sprite is 0.75 across and 1 up.
        if (auto* system = dynamic_cast<const eng::ParticleSystem*>(row.node)) {
            EXPECT_EQ(system->plistFile(), row.file);
            EXPECT_FLOAT_EQ(system->getScaleX(), sx()) << "uniform scale scaleX, on both axes";
            EXPECT_FLOAT_EQ(system->getScaleY(), sx());
            EXPECT_EQ(system->getNumberOfRunningActions(), 0u);
        } else {
            auto* sprite = dynamic_cast<const eng::Sprite*>(row.node);
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->imageFile(), row.file);
            EXPECT_EQ(sprite->getAnchorPoint(), (eng::Vec2{0.5f, 0.5f})) << "no anchor is set";
            EXPECT_FLOAT_EQ(sprite->getScaleX(), sx());
            EXPECT_FLOAT_EQ(sprite->getScaleY(), 1);
            // The pulse counts as one running action. The first shampoo is the tool of step 1, the
            // step that is ready at the start, so it alone carries the hint.
            EXPECT_EQ(sprite->getNumberOfRunningActions(), row.node == scene->shampoo1 ? 1u : 0u)
                << "only the first shampoo pulses";
        }
    }
}

TEST_P(HairwashSetUpTest, DrawsByZThenByCreationOrderWithThePanelMenuAt100) {
    start();
    std::vector<Row> rows = expectedNodes();
    // The sort must be stable, as many nodes share a z and have to keep their creation order
    // within it. The head towel shows the effect of z: it is created just before the hair, but
    // with z 11 against 9 it is drawn after it.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.z < b.z; });
    std::vector<const eng::Node*> expected;
    for (const Row& row : rows) expected.push_back(row.node);
    // The menu comes last: it is added after the scene's nodes, at z 100 like the arrows.
    expected.push_back(scene->settingsMenu);

    const std::vector<eng::Node*>& children = scene->getChildren();
    // The copy only turns the elements into const pointers so that the two vectors compare.
    // Equality covers the length too, so a 58th child, beyond the 56 rows and the menu, fails the
    // test.
    EXPECT_EQ(std::vector<const eng::Node*>(children.begin(), children.end()), expected);
    EXPECT_EQ(scene->settingsMenu->getLocalZOrder(), 100);
}

TEST_P(HairwashSetUpTest, TheFirstShampooPulsesBetweenItsScaleAndATenthMoreEveryThreeTenths) {
    start();
    // The local hides the fixture's method of the same name, even in its own initializer, so the
    // call needs this->.
    const float sx = this->sx();
    struct Sample {
        // Seconds since the scene started, not since the sample before.
        double at;
        double factor;
    };
    // One leg up in 0.3 s, one down in 0.3 s, forever.
    const Sample samples[] = {{0.15, 1.05}, {0.3, 1.1}, {0.45, 1.05}, {0.6, 1.0}, {0.9, 1.1}, {6.3, 1.1}, {6.6, 1.0}};
    double now = 0;
    for (const Sample& sample : samples) {
        // Advances by the gap alone, for example 0.15 s from the first sample to the second, so
        // that the clock meets each absolute time.
        seconds(sample.at - now);
        now = sample.at;
        SCOPED_TRACE(sample.at);
        // The late samples show that the pulse neither stops nor drifts: 6.3 s is ten cycles of
        // 0.6 s and one leg up, giving 1.1, and 6.6 s is eleven whole cycles, giving 1.0. The
        // factor moves by a third per second, so the tolerance of 0.002 forgives about 6 ms.
        EXPECT_NEAR(scene->shampoo1->getScaleX(), sample.factor * sx, 2e-3);
        EXPECT_NEAR(scene->shampoo1->getScaleY(), sample.factor, 2e-3);
    }
}

TEST_P(HairwashSetUpTest, StartsOnStepOneWithNothingHeldAndTheClosedHairWashPanel) {
    // Installed before start(), so that commands sent while the scene is being built would be
    // caught as well.
    JavaHost::install();
    start();
    EXPECT_THAT(JavaHost::takeCommands(), IsEmpty()) << "the hair wash sends the host nothing";

    EXPECT_FLOAT_EQ(scene->scaleX, sx());
    EXPECT_FLOAT_EQ(scene->scaleY, 1);
    EXPECT_EQ(scene->visibleSize.width, GetParam().width == 1080 ? 576 : 768);
    EXPECT_EQ(scene->touchPoint, (eng::Vec2{0, 0}));
    EXPECT_EQ(scene->activeTool, 0);
    EXPECT_EQ(scene->toolPage(), 1);
    EXPECT_EQ(scene->finaleCount, 0);
    EXPECT_EQ(scene->toolLoop.loopEffectPlaying, 0);
    EXPECT_EQ(scene->lastCelebration, nullptr);
    EXPECT_EQ(scene->waterAnim, nullptr);
    // Steps count from 1, so entry 0 of both arrays is left out of the check.
    for (int step = 1; step <= 8; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(scene->stepReady[step], step == 1);
        EXPECT_EQ(scene->stepDone[step], 0);
    }

    EXPECT_TRUE(scene->settingsClosed);
    ASSERT_NE(scene->nextItem, nullptr);
    EXPECT_EQ(scene->backItem, nullptr);
    EXPECT_EQ(scene->nextItem->getTag(), 1005);
    EXPECT_EQ(scene->musicItem->normalImage()->imageFile(), "music_on.png");
    // The match is exact and in order, which makes call 1, read next, the volume call.
    EXPECT_THAT(audio().callNames(), ::testing::ElementsAre("resumeBackgroundMusic", "setEffectsVolume"));
    EXPECT_EQ(audio().calls()[1].volume, 5.0f);
    EXPECT_THAT(effectsPlayed(), IsEmpty());
}

TEST_P(HairwashSetUpTest, WithTheSoundOffThePanelShowsMusicOffAndPausesTheMusic) {
    // Set before start(), because the set-up reads it to choose the music image, the music call
    // and the effects volume.
    MUSIC = 0;
    start();
    EXPECT_EQ(scene->musicItem->normalImage()->imageFile(), "music_off.png");
    EXPECT_THAT(audio().callNames(), ::testing::ElementsAre("pauseBackgroundMusic", "setEffectsVolume"));
    EXPECT_EQ(audio().calls()[1].volume, 0.0f);
    // The set-up follows the setting and must not write it back.
    EXPECT_EQ(MUSIC, 0);
}

TEST_P(HairwashSetUpTest, AFailedBaseSetUpGivesNoLayerAndNoScene) {
    // Starts the engine without a scene, so that the failure can be armed before the first
    // create().
    startEngine(GetParam());
    eng::failNextLayerInits(1);
    EXPECT_EQ(HairwashScene::create(), nullptr);
    // The create() above used up the one armed failure, so it is armed again for createScene(),
    // which must pass the null on and not wrap it in an empty scene.
    eng::failNextLayerInits(1);
    EXPECT_EQ(HairwashScene::createScene(), nullptr);
    EXPECT_NE(HairwashScene::createScene(), nullptr) << "the next set-up succeeds";
}

TEST_P(HairwashSetUpTest, TheRestartItemBuildsAFreshSceneWhateverTheOldOneHadDone) {
    start();
    // Some progress: the first shampoo worked in a little, and page 2 shown.
    pickUp(1);
    // Ten moves raise the opacity to 10, far from the 245 that completes the step, so the restart
    // happens in the middle of step 1.
    rub(scene->lather1, 10);
    release();
    pageTo(2);
    // Kept to compare addresses only; the restart replaces this scene, so nothing may be read
    // through the pointer afterwards.
    HairwashScene* old = scene;

    tapNode(scene->settingsItem);
    seconds(0.5);
    tapNode(scene->restartItem);
    seconds(0.6);
    // The fixture's pointer still names the old scene, so it is fetched again from the running one
    // before any check.
    scene = runningLayerAs<HairwashScene>();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene, old);
    EXPECT_EQ(scene->toolPage(), 1);
    EXPECT_EQ(scene->lather1->getOpacity(), 0);
    EXPECT_TRUE(scene->stepReady[1]);
    EXPECT_TRUE(scene->settingsClosed);
    // Page 1 is back: the first shampoo is on the panel, and the second, which page 2 had brought
    // in, waits off the left edge again.
    expectAt(scene->shampoo1, at(230, 140));
    expectAt(scene->shampoo2, at(-230, 140));
    EXPECT_EQ(scene->prevArrow()->getOpacity(), 50);
}

ON_BOTH_FRAMES(HairwashSetUpTest);

}  // namespace
}  // namespace game
