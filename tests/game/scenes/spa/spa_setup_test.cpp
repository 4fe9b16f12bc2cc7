// The spa scene's set-up: every one of its 103 nodes as the facial starts,
// the treatment state, the panel, the host command and the factories.
#include <algorithm>
#include <vector>

#include "engine/layer.hpp"
#include "engine/menu.hpp"
#include "engine/particles.hpp"
#include "scenes/spa/spa_fixture.hpp"
#include "support/java_host.hpp"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// How a row's coordinates become a position: Design is multiplied by the scene's scales, Raw is
// used as it stands, and Centre ignores the numbers and takes half the visible width and a height
// of 512.
enum class Frame { Design, Raw, Centre };
// Decides which scale rule applies and whether the anchor is compared at all.
enum class Kind { Sprite, Spray, Smoke };

// One node as the set-up leaves it.
struct Row {
    // Used only to name the node in failure messages. The expected draw order comes from the row's
    // place in the table, so the two should be kept in step.
    int number;
    Member member;
    // An image for a sprite, a plist for a particle system; fileOf() reads back whichever fits the
    // node.
    const char* file;
    // Keeps the coordinates together with the frame they are meant in, so that a row cannot give
    // one without the other.
    struct At {
        Frame frame;
        double x, y;
    } at;
    int z;
    // From here on the defaults describe a plain sprite: visible, opaque, unrotated, anchored at
    // its middle and at the scene's scale. A row states only what differs.
    Kind kind = Kind::Sprite;
    bool visible = true;
    int alpha = 255;
    float degrees = 0;
    // Compared for sprites only; a value given to a spray or the smoke would go unchecked.
    float anchorX = 0.5f, anchorY = 0.5f;
    // Multiplies the scene's scale and does not replace it: 0.9 on the 1080 wide frame gives 0.9 *
    // 0.75 = 0.675 across and 0.9 upright.
    double factor = 1;

    // Each modifier changes a copy and returns it, so calls can be chained on a temporary, as in
    // .smoke().hidden(), and their order does not matter. A call whose result is dropped has no
    // effect.
    Row spray() const { Row r = *this; r.kind = Kind::Spray; return r; }
    Row smoke() const { Row r = *this; r.kind = Kind::Smoke; return r; }
    Row hidden() const { Row r = *this; r.visible = false; return r; }
    // Opacity runs from 0 to 255. A node with opacity 0 still counts as visible: the masks and
    // water drops have 0 but no hidden().
    Row opacity(int a) const { Row r = *this; r.alpha = a; return r; }
    Row rotation(float d) const { Row r = *this; r.degrees = d; return r; }
    // The watch hand uses (0.5, 0), the middle of its lower edge, so it turns about its foot.
    Row anchor(float x, float y) const { Row r = *this; r.anchorX = x; r.anchorY = y; return r; }
    Row scaled(double f) const { Row r = *this; r.factor = f; return r; }
};

// For positions that must follow the screen's width; 1524 becomes 1143 on the 1080 wide frame.
constexpr Row::At D(double x, double y) { return {Frame::Design, x, y}; }
// For the sprays and the two tips, which wait at the same scene coordinates on both frames.
constexpr Row::At R(double x, double y) { return {Frame::Raw, x, y}; }
// The zeros are placeholders that the Centre case does not read.
constexpr Row::At C() { return {Frame::Centre, 0, 0}; }

// Row order is part of the expectation: nodes of equal z must be drawn in the order they have
// here, so a new row belongs where its node is added to the scene and not at the end. Tools of
// pages 2 to 7 begin at design x 1524, past the right edge. Of the four masks only the first has z
// 100; the others have 0.
const Row kNodes[] = {
    Row{1, M(background), "spasection_bg.png", C(), 0},
    Row{2, M(heroine), "zolva_spa_character.png", D(388.009827, 350), 0},
    Row{3, M(lips), "spasection_lips.png", D(382.002869, 406.173828), 0},
    Row{4, M(headTowel), "spasection_head towel.png", D(375.014343, 639.7901), 9},
    Row{5, M(openEyes), "spasection_eyes_042.png", D(388.009827, 350), 5},
    Row{6, M(closedEyes), "zolva_close_eyes.png", D(377.011047, 548.939331), 5}.hidden(),
    Row{7, M(dirtyFace), "spasection_dirty-face.png", D(382.002869, 530.968872), 9},
    Row{8, M(dirtyFace2), "Spa_dirty_face_2.png", D(376.012695, 489.03772), 9}.opacity(200),
    Row{9, M(eyebrows), "spasection_eyebrow.png", D(373.017639, 576.893433), 8},
    Row{10, M(strayHairs[1]), "cut_1.png", D(339, 583), 10},
    Row{11, M(strayHairs[2]), "cut_3.png", D(276, 597), 10},
    Row{12, M(strayHairs[3]), "cut_1.png", D(323, 593), 10},
    Row{13, M(strayHairs[4]), "cut_3.png", D(297, 602), 10},
    Row{14, M(strayHairs[5]), "cut_4.png", D(430, 587), 10},
    Row{15, M(strayHairs[6]), "cut_1.png", D(479, 598), 10},
    Row{16, M(strayHairs[7]), "cut_4.png", D(454, 602), 10},
    Row{17, M(strayHairs[8]), "cut_1.png", D(494, 591), 10},
    Row{18, M(faceMasks[1]), "spasection_soap_mask.png", D(383.001221, 512.998413), 100}.opacity(0),
    Row{19, M(faceMasks[2]), "spasection_lotion_mask.png", D(384.997955, 518.988525), 0}.opacity(0),
    Row{20, M(faceMasks[3]), "spasection_lostion-2_mask.png", D(383.999573, 517.990173), 0}.opacity(0),
    Row{21, M(faceMasks[4]), "spasection_lotion-3_mask.png", D(384.997955, 517.990173), 0}.opacity(0),
    Row{22, M(toolPanel), "spasection_toolpanel.png", D(384, 81.706757), 10},
    Row{23, M(soapTray), "shop_tray.png", D(130, 90), 10},
    Row{24, M(soapDesk), "soap_down.png", D(130, 105), 10},
    Row{25, M(soapDrag), "soap_up.png", D(5000, 5000), 10},
    Row{26, M(waterSprays[1]), "water_Shower.plist", R(2000, 2000), 10}.spray(),
    Row{27, M(showers[1]), "spasection_shower.png", D(384, 80), 10},
    Row{28, M(showerHead), "spasection_shower_back.png", D(5000, 5000), 10}.hidden(),
    Row{29, M(towelDesks[1]), "spasection_towel.png", D(638, 80), 10},
    Row{30, M(towelDrags[1]), "spasection_towel-1.png", D(2000, 2000), 10},
    Row{31, M(nextArrow()), "next_btn.png", D(714, 235), 1000},
    Row{32, M(prevArrow()), "prev_btn.png", D(55, 235), 1000}.opacity(50),
    Row{33, M(lotionBottles[1]), "spasection_lotion.png", D(1524, 100), 10},
    Row{34, M(lotionAppliers[1]), "spasection_lotion_aaply.png", D(1524, 120), 10}.rotation(10),
    Row{35, M(waterSprays[2]), "water_Shower.plist", R(2000, 2000), 10}.spray(),
    Row{36, M(showers[2]), "spasection_shower.png", D(1524, 90), 10},
    Row{37, M(towelDesks[2]), "spasection_towel.png", D(1524, 80), 10},
    Row{38, M(towelDrags[2]), "spasection_towel-1.png", D(2000, 2000), 10},
    Row{39, M(lotionBottles[2]), "spasection_lotion-2.png", D(1524, 100), 10},
    Row{40, M(lotionAppliers[2]), "spasection_lotion-2_applier.png", D(1524, 120), 10}.rotation(10),
    Row{41, M(waterSprays[3]), "water_Shower.plist", R(2000, 2000), 10}.spray(),
    Row{42, M(showers[3]), "spasection_shower.png", D(1524, 90), 10},
    Row{43, M(towelDesks[3]), "spasection_towel.png", D(1524, 80), 10},
    Row{44, M(towelDrags[3]), "spasection_towel-1.png", D(2000, 2000), 10},
    Row{45, M(lotionBottles[3]), "spasection_lotion_3.png", D(1524, 100), 10},
    Row{46, M(lotionAppliers[3]), "spasection_lotion-3_applier.png", D(1524, 120), 10}.rotation(13),
    Row{47, M(waterSprays[4]), "water_Shower.plist", R(2000, 2000), 10}.spray(),
    Row{48, M(showers[4]), "spasection_shower.png", D(1524, 90), 10},
    Row{49, M(towelDesks[4]), "spasection_towel.png", D(1524, 80), 10},
    Row{50, M(towelDrags[4]), "spasection_towel-1.png", D(2000, 2000), 10},
    Row{51, M(tweezers), "spasection_twizzer_open.png", D(1524, 100), 10}.rotation(20),
    Row{52, M(pimpleRemoverDesk), "pimple_remover_on_desk.png", D(1524, 80), 10},
    Row{53, M(pimpleHand), "pimple_hand_02.png", D(5000, 5000), 10},
    Row{54, M(cucumberTray), "cuke_tray.png", D(1524, 90), 10},
    Row{55, M(cucumberSlices[1]), "spa_cuke.png", D(1524, 90), 10},
    Row{56, M(cucumberSlices[2]), "spa_cuke.png", D(1524, 90), 10},
    Row{57, M(steamer), "steamer.png", D(1524, 115), 10},
    Row{58, M(steamSmoke), "Smoke.plist", D(562.681274, 250), 50}.smoke().hidden(),
    Row{59, M(cucumberOnEyes[1]), "cukeTake.png", D(304.129974, 514.995728), 10}.hidden(),
    Row{60, M(cucumberOnEyes[2]), "cukeTake.png", D(459.875458, 517.989746), 10}.hidden(),
    Row{61, M(darkSpots[1]), "Spa_darkspot_1.png", D(309.122559, 521.983582), 7},
    Row{62, M(darkSpots[2]), "Spa_darkspot_2.png", D(457.878265, 523.980286), 7},
    Row{63, M(eyePouches[1]), "Spa_eye_pouch_1.png", D(301.135956, 515.996033), 10}.hidden(),
    Row{64, M(eyePouches[2]), "Spa_eye_pouch_2.png", D(460.873474, 516.998047), 10}.hidden(),
    Row{65, M(darkSpotTray), "Spa_darkspot_tray.png", D(1524, 85), 10},
    Row{66, M(darkSpotCreams[1]), "Spa_darkspot_desk_1.png", D(1524, 95), 10},
    Row{67, M(darkSpotCreams[2]), "Spa_darkspot_desk_2.png", D(1524, 95), 10},
    Row{68, M(powderDesk), "Spa_powder_desk.png", D(1524, 110), 10},
    Row{69, M(powderBrush), "Spa_powder_brush.png", D(1524, 100), 10}.rotation(350),
    Row{70, M(powderTip), "dott_sprite.png", D(50000, 5000), -1},
    Row{71, M(removerTip), "pimple_dott.png", R(10000, 10000), -1},
    Row{72, M(tweezersTip), "pimple_dott.png", R(10000, 10000), -1},
    Row{73, M(cucumberTargets[1]), "pimple_dott_2.png", D(318.135925, 527.993225), -1},
    Row{74, M(cucumberTargets[2]), "pimple_dott_2.png", D(465.85733, 527.993225), -1},
    Row{75, M(darkSpotTargets[1]), "pimple_dott.png", D(261.201294, 499.021332), -1},
    Row{76, M(darkSpotTargets[2]), "pimple_dott.png", D(481.838867, 502.016418), -1},
    Row{77, M(watchFace), "Spa_watch_main.png", D(665, 755), 20}.hidden().scaled(0.9),
    Row{78, M(watchHand), "Spa_watch_second.png", D(667, 752), 20}.hidden().anchor(0.5, 0).scaled(0.9),
    Row{79, M(watchCentre), "Spa_watch_center.png", D(665, 755), 22}.hidden().scaled(0.9),
    Row{80, M(pimples[1]), "pimple_01.png", D(360, 614), 9},
    Row{81, M(pimples[2]), "pimple_01.png", D(385, 549), 9},
    Row{82, M(pimples[3]), "pimple_01.png", D(445, 473), 9},
    Row{83, M(pimples[4]), "pimple_01.png", D(475, 399), 9},
    Row{84, M(pimples[5]), "pimple_01.png", D(355, 366), 9},
    Row{85, M(pimples[6]), "pimple_01.png", D(290, 459), 9},
    Row{86, M(acneShadows[1]), "acne_shadow.png", D(355, 614), 8},
    Row{87, M(acneShadows[2]), "acne_shadow.png", D(380, 549), 8},
    Row{88, M(acneShadows[3]), "acne_shadow.png", D(440, 473), 8},
    Row{89, M(acneShadows[4]), "acne_shadow.png", D(470, 399), 8},
    Row{90, M(acneShadows[5]), "acne_shadow.png", D(350, 366), 8},
    Row{91, M(acneShadows[6]), "acne_shadow.png", D(285, 459), 8},
    Row{92, M(waterDrops[1]), "water.png", D(399.074707, 612.930359), 9}.opacity(0),
    Row{93, M(waterDrops[2]), "water.png", D(374.112274, 559.979736), 9}.opacity(0),
    Row{94, M(waterDrops[3]), "water.png", D(392.050659, 521.077271), 9}.opacity(0),
    Row{95, M(waterDrops[4]), "water.png", D(295.226685, 487.14563), 9}.opacity(0),
    Row{96, M(waterDrops[5]), "water.png", D(441.975525, 476.987762), 9}.opacity(0),
    Row{97, M(waterDrops[6]), "water.png", D(310.139313, 423.172638), 9}.opacity(0),
    Row{98, M(waterDrops[7]), "water.png", D(366.115662, 368.276917), 9}.opacity(0),
    Row{99, M(waterDrops[8]), "water.png", D(433.978882, 379.299286), 9}.opacity(0),
    Row{100, M(waterDrops[9]), "water.png", D(482.82312, 427.062897), 9}.opacity(0),
    Row{101, M(waterDrops[10]), "water.png", D(497.843811, 494.061615), 9}.opacity(0),
    Row{102, M(waterDrops[11]), "water.png", D(395.076416, 459.049377), 9}.opacity(0),
    Row{103, M(waterDrops[12]), "water.png", D(350.122406, 476.12326), 9}.opacity(0),
};

class SpaSetUpTest : public SpaTest {};

// Gives one way to read the file of either kind of node. A node that is neither, or a null one,
// yields an empty string, so a wrong type shows up as a failed comparison and not as a crash.
std::string fileOf(const eng::Node* node) {
    if (auto* sprite = dynamic_cast<const eng::Sprite*>(node)) return sprite->imageFile();
    if (auto* system = dynamic_cast<const eng::ParticleSystem*>(node)) return system->plistFile();
    return "";
}

TEST_P(SpaSetUpTest, BuildsAllHundredAndThreeNodesAsTheFacialStarts) {
    // The scales are read from the scene and then checked against the frame, so a wrong scale is
    // reported by itself before it upsets the positions of the rows.
    const float sx = scene->scaleX, sy = scene->scaleY;
    EXPECT_FLOAT_EQ(sx, GetParam().width == 1080 ? 0.75f : 1.0f);
    EXPECT_FLOAT_EQ(sy, 1.0f);
    for (const Row& row : kNodes) {
        SCOPED_TRACE("node " + std::to_string(row.number));
        const eng::Node* node = row.member(*scene);
        // An assertion, since the lines after it use the pointer.
        ASSERT_NE(node, nullptr);
        // Each node has to be a direct child of the scene. A node nested in another would have its
        // position measured from that parent, and the values below would mean something else.
        EXPECT_EQ(node->getParent(), scene);
        EXPECT_EQ(fileOf(node), row.file);
        eng::Vec2 expected;
        switch (row.at.frame) {
            case Frame::Design:
                // Multiplied as doubles and narrowed once at the end. Row 10 at (339, 583) gives x
                // 254.25 with a scale of 0.75, and y 583.
                expected = {static_cast<float>(row.at.x * sx), static_cast<float>(row.at.y * sy)};
                break;
            case Frame::Raw: expected = {static_cast<float>(row.at.x), static_cast<float>(row.at.y)}; break;
            // Not scaled from design units, so the background stays in the middle whatever the
            // visible width.
            case Frame::Centre: expected = {scene->visibleSize.width / 2, 512}; break;
        }
        EXPECT_FLOAT_EQ(node->getPositionX(), expected.x);
        EXPECT_FLOAT_EQ(node->getPositionY(), expected.y);
        EXPECT_EQ(node->getLocalZOrder(), row.z);
        EXPECT_EQ(node->isVisible(), row.visible);
        EXPECT_EQ(node->getOpacity(), row.alpha);
        EXPECT_FLOAT_EQ(node->getRotation(), row.degrees);
        // Particle systems are left out here because the table gives no anchor for them.
        if (row.kind == Kind::Sprite) {
            EXPECT_FLOAT_EQ(node->getAnchorPoint().x, row.anchorX);
            EXPECT_FLOAT_EQ(node->getAnchorPoint().y, row.anchorY);
        }
        switch (row.kind) {
            case Kind::Sprite:
                // For most rows the factor is 1, which leaves the scene's scale itself.
                EXPECT_FLOAT_EQ(node->getScaleX(), static_cast<float>(row.factor * sx));
                EXPECT_FLOAT_EQ(node->getScaleY(), static_cast<float>(row.factor * sy));
                break;
            case Kind::Spray:   // the sprays take scaleX on both axes
                EXPECT_FLOAT_EQ(node->getScaleX(), sx);
                EXPECT_FLOAT_EQ(node->getScaleY(), sx);
                break;
            // The smoke ignores the scene's scale and stays at 1 even where scaleX is 0.75.
            case Kind::Smoke:
                EXPECT_FLOAT_EQ(node->getScaleX(), 1);
                EXPECT_FLOAT_EQ(node->getScaleY(), 1);
                break;
        }
    }
}

// Draw order decides what covers what on the face, so it is checked node by node and not only by z
// value.
TEST_P(SpaSetUpTest, DrawsTheNodesByZThenInTableOrderWithThePanelLast) {
    // Pointers are sorted so that the constant table keeps its own order and no row is copied.
    std::vector<const Row*> byDrawOrder;
    for (const Row& row : kNodes) byDrawOrder.push_back(&row);
    // The sort has to be stable: rows of equal z must keep their table order. A plain std::sort
    // could shuffle the many nodes at z 10 and make the expectation arbitrary. For instance rows
    // 70 to 76 at z -1 come first, then row 1 and the others at 0.
    std::stable_sort(byDrawOrder.begin(), byDrawOrder.end(),
                     [](const Row* a, const Row* b) { return a->z < b->z; });
    const std::vector<eng::Node*>& children = scene->getChildren();
    // The 103 rows and the settings menu. Asserted because the loop below indexes children by the
    // table's length.
    ASSERT_EQ(children.size(), 104u);
    for (std::size_t i = 0; i < byDrawOrder.size(); ++i)
        EXPECT_EQ(children[i], byDrawOrder[i]->member(*scene)) << "draw slot " << i << ", node " << byDrawOrder[i]->number;
    // The arrows share the menu's z of 1000, so it is last through its place among equals and not
    // through a higher z.
    EXPECT_EQ(children.back(), scene->settingsMenu);
    EXPECT_EQ(scene->settingsMenu->getLocalZOrder(), 1000);
}

TEST_P(SpaSetUpTest, StartsOnPageOneWithNoToolHeldAndEveryTreatmentOpen) {
    EXPECT_EQ(scene->toolPage(), 1);
    EXPECT_EQ(scene->toolPageIndex(), 0);
    EXPECT_EQ(scene->activeTool, 0);
    // Pimples are numbered from 1, so 0 means that none is being treated.
    EXPECT_EQ(scene->currentPimple, 0);
    // The one treatment flag that starts at 1; the done flags all start at 0.
    EXPECT_EQ(scene->steamerReady, 1);
    EXPECT_EQ(scene->cucumberDone, 0);
    EXPECT_EQ(scene->darkSpotDone, 0);
    // These arrays are used from index 1, so slot 0 is not looked at.
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(scene->pimpleStarted[k], 0);
        EXPECT_EQ(scene->acneShadowCleared[k], 0);
    }
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(scene->maskDone[p], 0);
        // Each page with a shower keeps its own loop state; a start with any flag or id set would
        // claim a sound that is not running.
        EXPECT_EQ(scene->showerLoops[p].loopEffectPlaying, 0);
        EXPECT_EQ(scene->showerLoops[p].loopEffectId, 0u);
    }
    // These three nodes do not exist yet when the scene starts, so their pointers must be null and
    // not dangling.
    EXPECT_EQ(scene->magnifier, nullptr);
    EXPECT_EQ(scene->lastCelebration, nullptr);
    EXPECT_EQ(scene->lastWhiteStars, nullptr);
    EXPECT_TRUE(scene->settingsClosed);
    EXPECT_THAT(audio().loopingEffectsRunning(), IsEmpty());
    // Nothing may be waiting on the scheduler: a callback pending at the start would change the
    // scene with no touch at all.
    EXPECT_EQ(eng::Director::instance().scheduler().pendingCount(), 0u);
}

TEST_P(SpaSetUpTest, TheParkedToolsStayOffEveryScreen) {
    const float width = scene->visibleSize.width;
    // A sample of the tools that wait to the right of the screen, taken from several pages.
    for (const eng::Sprite* tool :
         {scene->lotionBottles[1], scene->lotionAppliers[3], scene->tweezers,
          scene->pimpleRemoverDesk, scene->cucumberTray, scene->steamer, scene->darkSpotTray, scene->powderBrush})
        EXPECT_GT(tool->getBoundingBox().minX(), width);
}

TEST_P(SpaSetUpTest, WithTheSoundOffTheMusicItemShowsOffAndTheMusicPauses) {
    // Set before the second scene is built, because the set-up has to find the sound already off.
    MUSIC = 0;
    // Removes the calls of the fixture's own scene, so the record holds only what the quiet one
    // does.
    audio().clear();
    SpaScene* quiet = runFirstScene<SpaScene>(&SpaScene::createScene);
    ASSERT_NE(quiet, nullptr);
    // Building the scene must read the setting without switching it.
    EXPECT_EQ(MUSIC, 0);
    const auto& calls = audio().calls();
    // Asserted first, since back() on an empty list is undefined.
    ASSERT_FALSE(calls.empty());
    // The effects volume has to be the last call: a later one could turn the effects up again.
    EXPECT_EQ(calls.back().name, "setEffectsVolume");
    EXPECT_EQ(calls.back().volume, 0);
    // Counted and not merely looked for, so a second pause would fail as well.
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const auto& c) { return c.name == "pauseBackgroundMusic"; }), 1);
}

TEST_P(SpaSetUpTest, SendsLoadingChartboostOnceAndNothingWhenTheBaseSetUpFails) {
    // The host outlives a single test, so it is installed only if an earlier test has not done so.
    if (!JavaHost::installed()) JavaHost::install();
    // Taking the commands also empties the list, which discards what the fixture's scene sent and
    // leaves the next check with one scene's worth.
    JavaHost::takeCommands();
    ASSERT_NE(SpaScene::createScene(), nullptr);
    EXPECT_THAT(JavaHost::takeCommands(), ElementsAre("LoadingChartboost"));

    // Arms a single failure, which the next layer init uses up. That is why it is armed again
    // before the second factory.
    eng::failNextLayerInits(1);
    EXPECT_EQ(SpaScene::create(), nullptr);
    eng::failNextLayerInits(1);
    // The wrapper has to pass the failure on as null and not return a scene without its layer.
    EXPECT_EQ(SpaScene::createScene(), nullptr);
    // Covers both failed attempts: the command may go out only after the base set-up has
    // succeeded.
    EXPECT_THAT(JavaHost::takeCommands(), IsEmpty());
    frames(1);
}

ON_BOTH_FRAMES(SpaSetUpTest);

}  // namespace
}  // namespace game::testing
