// The hair-wash tests' fixture: a hair-wash scene on each test frame, design
// points of that frame, the steps' tools and the touches that work them.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/particles.hpp"
#include "engine/sprite.hpp"
#include "scenes/hairwash/hairwash_scene.hpp"
#include "support/scene_test.hpp"

namespace game::testing {

// The steps' tool icons, in step order.
inline eng::Sprite* HairwashScene::* const kToolIcons[] = {
    &HairwashScene::shampoo1, &HairwashScene::shower1,     &HairwashScene::shampoo2,  &HairwashScene::shower2,
    &HairwashScene::conditioner, &HairwashScene::shower3, &HairwashScene::dryerDesk, &HairwashScene::towelDesk,
};

// The tool-panel page of each step: two steps a page.
constexpr int pageOfStep(int step) { return (step + 1) / 2; }

// What each step's drag moves and works: the sprite that follows the finger
// and the particle system with it, at design offsets from the finger; the
// layer it works (null for the towel, which meets the head towel) and its loop.
struct StepDrag {
    eng::Sprite* HairwashScene::*follower;
    double followerDx, followerDy;
    eng::ParticleSystem* HairwashScene::*particles;   // null for none
    double particlesDx, particlesDy;
    bool shower;   // hides its icon while dragged, and is back on the panel at once
    eng::Sprite* HairwashScene::*layer;
    const char* loop;   // null for none
};
inline constexpr StepDrag kStepDrags[] = {
    {&HairwashScene::hand1, 0, 0, nullptr, 0, 0, false, &HairwashScene::lather1, "Mask.mp3"},
    {&HairwashScene::showerHead1, -40, 45, &HairwashScene::waterSpray1, -70, 78, true, &HairwashScene::lather1,
     "Shower.mp3"},
    {&HairwashScene::hand2, 0, 0, nullptr, 0, 0, false, &HairwashScene::lather2, "Mask.mp3"},
    {&HairwashScene::showerHead2, -40, 45, &HairwashScene::waterSpray2, -70, 78, true, &HairwashScene::lather2,
     "Shower.mp3"},
    {&HairwashScene::hand3, 0, 0, nullptr, 0, 0, false, &HairwashScene::conditionerCoat, "Mask.mp3"},
    {&HairwashScene::showerHead3, -40, 45, &HairwashScene::waterSpray3, -70, 78, true,
     &HairwashScene::conditionerCoat, "Shower.mp3"},
    {&HairwashScene::dryer, -40, 45, &HairwashScene::dryerAir, -85, 70, false, &HairwashScene::dryHair,
     "Airsound.mp3"},
    {&HairwashScene::towelDrag, 0, 0, nullptr, 0, 0, false, nullptr, nullptr},
};
constexpr const StepDrag& stepDrag(int step) { return kStepDrags[step - 1]; }

// Runs every test on a 1080 × 1920 frame (scaleX 0.75) and on 768 × 1024.
class HairwashTest : public SceneTest<HairwashScene> {
protected:
    eng::Sprite* icon(int step) const { return scene->*kToolIcons[step - 1]; }

    // Makes `step` the current one, as if the steps before had been played.
    void makeCurrent(int step) {
        for (int n = 1; n <= HairwashScene::kStepCount; ++n) scene->stepReady[n] = n == step;
    }

    // Turns the tool panel with its arrows until `page` is shown.
    void pageTo(int page) {
        while (scene->toolPage() < page) tapAt(scene->nextArrow()->getPosition());
        while (scene->toolPage() > page) tapAt(scene->prevArrow()->getPosition());
    }

    // Shows the step's page and presses on its tool (the touch stays down).
    void pickUp(int step, int id = 0) {
        pageTo(pageOfStep(step));
        pressAt(icon(step)->getPosition(), id);
    }

    // `count` move events at a node's position.
    void rub(const eng::Node* node, int count) {
        for (int i = 0; i < count; ++i) moveTo(node->getPosition());
    }

    void release() { releaseAt(scene->touchPoint); }

    // The step's drag sprites stand at the finger, as the drag table places them.
    void expectFollowing(int step, eng::Vec2 finger) const {
        const StepDrag& drag = stepDrag(step);
        const auto offset = [&](double dx, double dy) {
            return eng::Vec2{finger.x + static_cast<float>(dx * sx()), finger.y + static_cast<float>(dy)};
        };
        EXPECT_TRUE((scene->*drag.follower)->isVisible());
        expectAt(scene->*drag.follower, offset(drag.followerDx, drag.followerDy), "the follower at the finger");
        if (drag.particles) expectAt(scene->*drag.particles, offset(drag.particlesDx, drag.particlesDy), "its particles");
    }

    // Right after the release of the step's tool: nothing held, the eyes open,
    // a shower back on the panel with its water gone, the others sliding off,
    // the particles parked raw.
    void expectSentHome(int step) const {
        const StepDrag& drag = stepDrag(step);
        EXPECT_EQ(scene->activeTool, 0);
        EXPECT_FALSE(scene->closedEyes->isVisible());
        eng::Sprite* follower = scene->*drag.follower;
        if (drag.shower) {
            EXPECT_TRUE(icon(step)->isVisible());
            expectAt(icon(step), at(540, 95), "the shower on the panel");
            EXPECT_FALSE(follower->isVisible());
            ASSERT_NE(scene->waterAnim, nullptr);
            EXPECT_FALSE(scene->waterAnim->isVisible());
        } else {
            EXPECT_EQ(follower->getNumberOfRunningActions(), 1u) << "sliding off the screen";
        }
        if (drag.particles) expectAt(scene->*drag.particles, {2000, 2000}, "parked raw");
    }

    // The loop `id` was stopped by its id, once, and no loop plays.
    void expectLoopStopped(unsigned id) {
        const std::vector<eng::RecordingAudio::Call> stops = callsNamed("stopEffect");
        ASSERT_EQ(stops.size(), 1u);
        EXPECT_EQ(stops[0].id, id);
        EXPECT_TRUE(audio().loopingEffectsRunning().empty());
    }

    int count(const std::vector<std::string>& effects, const char* file) const {
        return static_cast<int>(std::count(effects.begin(), effects.end(), file));
    }
    int bellsRung() const { return count(effectsPlayed(), "Bell.mp3"); }

    // The celebrations' particle systems, in draw order.
    std::vector<eng::ParticleSystem*> celebrations() const {
        std::vector<eng::ParticleSystem*> systems;
        for (eng::Node* child : scene->getChildren())
            if (auto* system = dynamic_cast<eng::ParticleSystem*>(child);
                system && system->plistFile() == "Clean Stars.plist")
                systems.push_back(system);
        return systems;
    }

    // The playEffect calls that looped, and the stopEffect calls.
    std::vector<eng::RecordingAudio::Call> callsNamed(const char* name, bool loopingOnly = false) {
        std::vector<eng::RecordingAudio::Call> found;
        for (const eng::RecordingAudio::Call& call : audio().calls())
            if (call.name == name && (!loopingOnly || call.loop)) found.push_back(call);
        return found;
    }

};


}  // namespace game::testing
