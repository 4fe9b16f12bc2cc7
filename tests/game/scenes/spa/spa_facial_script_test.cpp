// The whole facial, played as a player would: from the activity select into
// the spa, every treatment on its page, the steamer's stars, then the panel's
// next item on to the make-up scene.
#include "menus/level_screen.hpp"
#include "scenes/makeup/make_up_scene.hpp"
#include "scenes/spa/spa_fixture.hpp"

namespace game::testing {
namespace {

class SpaFacialScriptTest : public SpaTest {
protected:
    // The fixture's scene is not used: the script enters from the activity select.
    void SetUp() override {
        GameTest::SetUp();
        startEngine(GetParam());
        Level_Screen* select = runFirstScene<Level_Screen>(&Level_Screen::createScene);
        ASSERT_NE(select, nullptr);
        frames(1);
        tapNode(select->spaButton);
        seconds(0.6);
        scene = runningLayerAs<SpaScene>();
        ASSERT_NE(scene, nullptr);
    }
    void drag(const eng::Node* tool, int n, eng::Vec2 point) {
        pickUp(tool);
        moves(n, point);
        releaseAt(point);
    }
    eng::Vec2 fingerFor(const eng::Node* target, double dx, double dy) const {
        return target->getPosition() - at(dx, dy);
    }
};

TEST_P(SpaFacialScriptTest, PlaysTheWholeFacialAndGoesOnToMakeUp) {
    // Pages 1 to 4: cream, shower, towel; the last shower also washes the grime.
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        turnToPage(page);
        const eng::Vec2 onMask = centreOf(scene->faceMasks[page]);
        drag(page == 1 ? scene->soapDesk : scene->lotionBottles[page - 1], 86, onMask);
        EXPECT_EQ(scene->maskDone[page], 1);
        drag(scene->showers[page], 85, page == 4 ? centreOf(scene->dirtyFace) : onMask);
        EXPECT_EQ(scene->faceMasks[page]->getOpacity(), 0);
        drag(scene->towelDesks[page], 85, at(600, 900));
        for (int drop = 1; drop <= 12; ++drop) EXPECT_EQ(scene->waterDrops[drop]->getOpacity(), 0);
    }
    EXPECT_EQ(scene->dirtyFace->getOpacity(), 0);

    // Page 5: every stray hair, then every pimple, each in its timed removal.
    turnToPage(5);
    pickUp(scene->tweezers);
    for (int hair = 1; hair <= 8; ++hair) moveTo(fingerFor(scene->strayHairs[hair], -130, 45));
    releaseAt(scene->touchPoint);
    for (int k = 1; k <= 6; ++k) {
        pickUp(scene->pimpleRemoverDesk);
        moveTo(fingerFor(scene->acneShadows[k], 120, -10));
        seconds(3.1);
        releaseAt(scene->touchPoint);
        EXPECT_EQ(scene->pimples[k]->getPosition(), at(2000, 2000));
    }
    seconds(1.5);
    for (int hair = 1; hair <= 8; ++hair) EXPECT_EQ(scene->strayHairs[hair]->getPosition(), eng::Vec2(200, -500));

    // Page 6: the powder over every shadow, then the cucumbers.
    turnToPage(6);
    pickUp(scene->powderBrush);
    for (int k = 1; k <= 6; ++k) moves(85, fingerFor(scene->acneShadows[k], -15, 100));
    releaseAt(scene->touchPoint);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(scene->acneShadowCleared[k], 1);
    for (int side = 1; side <= 2; ++side) drag(scene->cucumberSlices[side], 1, scene->cucumberTargets[side]->getPosition());
    seconds(6.1);
    EXPECT_EQ(scene->cucumberDone, 1);

    // Page 7: the dark-spot creams, then the steamer.
    turnToPage(7);
    for (int side = 1; side <= 2; ++side) drag(scene->darkSpotCreams[side], 1, scene->darkSpotTargets[side]->getPosition());
    seconds(6.1);
    EXPECT_EQ(scene->darkSpotDone, 1);
    drag(scene->steamer, 1, scene->dirtyFace2->getPosition());
    seconds(3.1);
    ASSERT_NE(scene->lastWhiteStars, nullptr);
    EXPECT_EQ(scene->dirtyFace2->getOpacity(), 0);
    EXPECT_FALSE(scene->closedEyes->isVisible());

    // On to make-up through the panel.
    tapNode(scene->settingsItem);
    seconds(0.5);
    tapNode(scene->nextItem);
    seconds(0.6);
    EXPECT_NE(runningLayerAs<MakeUpScene>(), nullptr);
}

ON_BOTH_FRAMES(SpaFacialScriptTest);

}  // namespace
}  // namespace game::testing
