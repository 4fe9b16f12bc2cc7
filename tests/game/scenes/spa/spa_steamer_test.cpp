// The steamer: steam over the held steamer, and once per scene a 3 s
// steaming of the second grime layer that ends in white stars, with no bell.
#include <algorithm>

#include "engine/particles.hpp"
#include "scenes/spa/spa_fixture.hpp"

namespace game::testing {
namespace {

using ::testing::IsEmpty;

class SpaSteamerTest : public SpaTest {
protected:
    int whiteStars() const {
        return static_cast<int>(std::count_if(scene->getChildren().begin(), scene->getChildren().end(), [](eng::Node* n) {
            auto* system = dynamic_cast<eng::ParticleSystem*>(n);
            return system && system->plistFile() == "Clean Stars.plist";
        }));
    }
};

TEST_P(SpaSteamerTest, TheSteamingFadesTheGrimeInThreeSecondsOnceAndEndsInWhiteStars) {
    turnToPage(7);
    pickUp(scene->steamer);
    EXPECT_EQ(scene->steamer->getLocalZOrder(), 500);
    const eng::Vec2 clear = at(600, 800);
    moveTo(clear);
    EXPECT_EQ(scene->steamer->getPosition(), clear);
    EXPECT_TRUE(scene->steamSmoke->isVisible());
    EXPECT_EQ(scene->steamSmoke->getPosition(), (clear + eng::Vec2{0, 130 * scene->scaleY}));
    EXPECT_TRUE(scene->closedEyes->isVisible());
    EXPECT_EQ(scene->steamerReady, 1);

    const eng::Vec2 onGrime = scene->dirtyFace2->getPosition();
    moveTo(onGrime);
    EXPECT_EQ(scene->steamerReady, 1);   // the steaming starts on the next frame
    moveTo(onGrime);                    // asks again; one call stays pending
    EXPECT_EQ(scene->steamerReady, 0);
    EXPECT_EQ(scene->steamer->getPosition(), onGrime);   // the move after the snap follows the finger
    frames(1);
    EXPECT_EQ(scene->steamer->getPosition(), onGrime);
    moveTo(onGrime + at(1, 0));
    // The fade began in the advance of the second move's frame; 2 frames counted since.
    frames(177);
    EXPECT_GT(scene->dirtyFace2->getOpacity(), 0);
    EXPECT_EQ(whiteStars(), 0);
    frames(1);   // 3 s after the steaming began
    EXPECT_EQ(scene->dirtyFace2->getOpacity(), 0);
    ASSERT_EQ(whiteStars(), 1);
    ASSERT_NE(scene->lastWhiteStars, nullptr);
    EXPECT_EQ(scene->lastWhiteStars->getLocalZOrder(), 600);
    EXPECT_EQ(scene->lastWhiteStars->getPosition(), at(384, 490));
    EXPECT_FLOAT_EQ(scene->lastWhiteStars->getScaleX(), scene->scaleY);
    EXPECT_EQ(bells(), 0);
    EXPECT_EQ(scene->steamer->getPosition(), at(565, 125));
    EXPECT_FALSE(scene->steamSmoke->isVisible());
    EXPECT_FALSE(scene->closedEyes->isVisible());

    // The finger still down brings the steamer and the steam back; the grime
    // starts nothing more.
    moveTo(onGrime);
    EXPECT_EQ(scene->steamer->getPosition(), onGrime);
    EXPECT_TRUE(scene->steamSmoke->isVisible());
    EXPECT_TRUE(scene->closedEyes->isVisible());
    releaseAt(onGrime);
    EXPECT_EQ(scene->steamer->getPosition(), at(565, 115));
    pickUp(scene->steamer);
    moves(3, onGrime);
    releaseAt(onGrime);
    seconds(3.5);
    EXPECT_EQ(whiteStars(), 1);
}

TEST_P(SpaSteamerTest, TheSteamerSnapsBelowTheFaceWhenTheSteamingStarts) {
    turnToPage(7);
    pickUp(scene->steamer);
    moveTo(scene->dirtyFace2->getPosition());
    frames(1);
    EXPECT_EQ(scene->steamerReady, 0);
    EXPECT_EQ(scene->steamer->getPosition(), at(394.981079, 256.419647));
    EXPECT_EQ(scene->dirtyFace2->getNumberOfRunningActions(), 1u);
    // Let go and page away: the stars still come, and the steamer lands on the panel shown.
    releaseAt(scene->steamer->getPosition());
    tapNode(scene->prevArrow());
    seconds(3);
    EXPECT_EQ(scene->toolPage(), 6);
    EXPECT_EQ(scene->steamer->getPosition(), at(565, 125));
    EXPECT_NE(scene->lastWhiteStars, nullptr);
}

ON_BOTH_FRAMES(SpaSteamerTest);

}  // namespace
}  // namespace game::testing
