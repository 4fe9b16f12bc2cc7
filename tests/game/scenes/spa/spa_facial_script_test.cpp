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
        spa = runningLayerAs<SpaScene>();
        ASSERT_NE(spa, nullptr);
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
        const eng::Vec2 onMask = centreOf(spa->faceMasks[page]);
        drag(page == 1 ? spa->soapDesk : spa->lotionBottles[page - 1], 86, onMask);
        EXPECT_EQ(spa->maskDone[page], 1);
        drag(spa->showers[page], 85, page == 4 ? centreOf(spa->dirtyFace) : onMask);
        EXPECT_EQ(spa->faceMasks[page]->getOpacity(), 0);
        drag(spa->towelDesks[page], 85, at(600, 900));
        for (int drop = 1; drop <= 12; ++drop) EXPECT_EQ(spa->waterDrops[drop]->getOpacity(), 0);
    }
    EXPECT_EQ(spa->dirtyFace->getOpacity(), 0);

    // Page 5: every stray hair, then every pimple, each in its timed removal.
    turnToPage(5);
    pickUp(spa->tweezers);
    for (int hair = 1; hair <= 8; ++hair) moveTo(fingerFor(spa->strayHairs[hair], -130, 45));
    releaseAt(spa->touchPoint);
    for (int k = 1; k <= 6; ++k) {
        pickUp(spa->pimpleRemoverDesk);
        moveTo(fingerFor(spa->acneShadows[k], 120, -10));
        seconds(3.1);
        releaseAt(spa->touchPoint);
        EXPECT_EQ(spa->pimples[k]->getPosition(), at(2000, 2000));
    }
    seconds(1.5);
    for (int hair = 1; hair <= 8; ++hair) EXPECT_EQ(spa->strayHairs[hair]->getPosition(), eng::Vec2(200, -500));

    // Page 6: the powder over every shadow, then the cucumbers.
    turnToPage(6);
    pickUp(spa->powderBrush);
    for (int k = 1; k <= 6; ++k) moves(85, fingerFor(spa->acneShadows[k], -15, 100));
    releaseAt(spa->touchPoint);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(spa->acneShadowCleared[k], 1);
    for (int side = 1; side <= 2; ++side) drag(spa->cucumberSlices[side], 1, spa->cucumberTargets[side]->getPosition());
    seconds(6.1);
    EXPECT_EQ(spa->cucumberDone, 1);

    // Page 7: the dark-spot creams, then the steamer.
    turnToPage(7);
    for (int side = 1; side <= 2; ++side) drag(spa->darkSpotCreams[side], 1, spa->darkSpotTargets[side]->getPosition());
    seconds(6.1);
    EXPECT_EQ(spa->darkSpotDone, 1);
    drag(spa->steamer, 1, spa->dirtyFace2->getPosition());
    seconds(3.1);
    ASSERT_NE(spa->lastWhiteStars, nullptr);
    EXPECT_EQ(spa->dirtyFace2->getOpacity(), 0);
    EXPECT_FALSE(spa->closedEyes->isVisible());

    // On to make-up through the panel.
    tapNode(spa->settingsItem);
    seconds(0.5);
    tapNode(spa->nextItem);
    seconds(0.6);
    EXPECT_NE(runningLayerAs<MakeUpScene>(), nullptr);
}

SPA_ON_BOTH_FRAMES(SpaFacialScriptTest);

}  // namespace
}  // namespace game::testing
