// Leaving the spa in the middle of a timed treatment, the steaming or a
// shower drag: the old scene's callbacks never run once it is gone, and no
// loop plays on.
#include "menus/hello_world.hpp"
#include "scenes/spa/spa_fixture.hpp"

namespace game::testing {
namespace {

using ::testing::IsEmpty;

enum class During { PimpleRemoval, CucumberWatch, DarkSpotWatch, Steaming, ShowerDrag };
enum class Press { Home, Restart };

struct LeavingCase {
    const char* name;
    During during;
    Press press;
};

const LeavingCase kCases[] = {
    {"HomeDuringPimpleRemoval", During::PimpleRemoval, Press::Home},
    {"RestartDuringPimpleRemoval", During::PimpleRemoval, Press::Restart},
    {"HomeDuringCucumberWatch", During::CucumberWatch, Press::Home},
    {"RestartDuringDarkSpotWatch", During::DarkSpotWatch, Press::Restart},
    {"HomeDuringSteaming", During::Steaming, Press::Home},
    {"HomeDuringShowerDrag", During::ShowerDrag, Press::Home},
    {"RestartDuringShowerDrag", During::ShowerDrag, Press::Restart},
};

class SpaLeavingTest : public SpaTest {
protected:
    // Starts the treatment with finger 0, which stays down.
    void start(During during) {
        switch (during) {
            case During::PimpleRemoval:
                turnToPage(5);
                pickUp(scene->pimpleRemoverDesk);
                moveTo(scene->acneShadows[1]->getPosition() - at(120, -10));
                frames(1);
                ASSERT_EQ(scene->currentPimple, 1);
                break;
            case During::CucumberWatch:
            case During::DarkSpotWatch: {
                const bool cucumbers = during == During::CucumberWatch;
                turnToPage(cucumbers ? 6 : 7);
                for (int side = 1; side <= 2; ++side) {
                    eng::Sprite* item = cucumbers ? scene->cucumberSlices[side] : scene->darkSpotCreams[side];
                    eng::Sprite* target = cucumbers ? scene->cucumberTargets[side] : scene->darkSpotTargets[side];
                    pickUp(item);
                    moveTo(target->getPosition());
                    if (side == 1) releaseAt(target->getPosition());
                }
                ASSERT_TRUE(scene->watchHand->isVisible());
                break;
            }
            case During::Steaming:
                turnToPage(7);
                pickUp(scene->steamer);
                moveTo(scene->dirtyFace2->getPosition());
                frames(1);
                ASSERT_EQ(scene->steamerReady, 0);
                break;
            case During::ShowerDrag:
                pickUp(scene->showers[1]);
                moves(3, centreOf(scene->faceMasks[1]));
                ASSERT_EQ(audio().loopingEffectsRunning().size(), 1u);
                break;
        }
    }
    // Finger 1 opens the panel and presses home or restart.
    void leave(Press press) {
        tapNode(scene->settingsItem, 1);
        seconds(0.5);
        tapNode(press == Press::Home ? scene->homeItem : scene->restartItem, 1);
    }
};

TEST_P(SpaLeavingTest, NoCallbackOfTheOldSceneRunsAndNoLoopPlaysOn) {
    for (const LeavingCase& c : kCases) {
        SCOPED_TRACE(c.name);
        SetUp();
        start(c.during);
        leave(c.press);
        seconds(0.5);   // the fade ends; the old scene is gone
        ASSERT_FALSE(stillRunning());
        scene = nullptr;
        const std::size_t effectsBefore = effectsPlayed().size();
        seconds(5);
        EXPECT_THAT(audio().loopingEffectsRunning(), IsEmpty());
        // Nothing of the old scene played meanwhile (the pimple's burst, a bell).
        EXPECT_EQ(effectsPlayed().size(), effectsBefore);
        EXPECT_EQ(eng::Director::instance().scheduler().pendingCount(), 0u);
        if (c.press == Press::Home) {
            EXPECT_NE(runningLayerAs<HelloWorld>(), nullptr);
        } else {
            // A fresh facial: closed panel, eyes open, no tool, touches live.
            SpaScene* fresh = runningLayerAs<SpaScene>();
            ASSERT_NE(fresh, nullptr);
            EXPECT_TRUE(fresh->settingsClosed);
            EXPECT_FALSE(fresh->closedEyes->isVisible());
            EXPECT_FALSE(fresh->watchHand->isVisible());
            EXPECT_EQ(fresh->activeTool, 0);
            releaseAt({0, 0});
            pressAt(centreOf(fresh->soapDesk));
            EXPECT_EQ(fresh->activeTool, 1);
            releaseAt(centreOf(fresh->soapDesk));
        }
    }
}

ON_BOTH_FRAMES(SpaLeavingTest);

}  // namespace
}  // namespace game::testing
