// The hair-wash tests' fixture: a hair-wash scene on each test frame, design
// points of that frame, the steps' tools and the touches that work them.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/particles.hpp"
#include "engine/sprite.hpp"
#include "scenes/hairwash/hairwash_scene.hpp"
#include "support/game_test.hpp"

namespace game::testing {

// The steps' tool icons, in step order.
inline eng::Sprite* HairwashScene::* const kToolIcons[] = {
    &HairwashScene::shampoo1, &HairwashScene::shower1,     &HairwashScene::shampoo2,  &HairwashScene::shower2,
    &HairwashScene::conditioner, &HairwashScene::shower3, &HairwashScene::dryerDesk, &HairwashScene::towelDesk,
};

// The tool-panel page of each step: two steps a page.
constexpr int pageOfStep(int step) { return (step + 1) / 2; }

// Runs every test on a 1080 × 1920 frame (scaleX 0.75) and on 768 × 1024.
class HairwashTest : public GameTest, public ::testing::WithParamInterface<eng::Size> {
protected:
    HairwashScene* start() {
        startEngine(GetParam());
        scene = runFirstScene<HairwashScene>(&HairwashScene::createScene);
        EXPECT_NE(scene, nullptr);
        return scene;
    }

    // The frame's scaleX; scaleY is 1 on both frames.
    float sx() const { return GetParam().width == 1080 ? 0.75f : 1.0f; }
    // A design point on this frame, multiplied in double precision.
    eng::Vec2 at(double x, double y) const { return {static_cast<float>(x * sx()), static_cast<float>(y)}; }

    static void expectAt(const eng::Node* node, eng::Vec2 expected, const std::string& what = "") {
        SCOPED_TRACE(what);
        ASSERT_NE(node, nullptr);
        EXPECT_NEAR(node->getPosition().x, expected.x, 1e-3);
        EXPECT_NEAR(node->getPosition().y, expected.y, 1e-3);
    }

    eng::Sprite* icon(int step) const { return scene->*kToolIcons[step - 1]; }

    // Makes `step` the current one, as if the steps before had been played.
    void makeCurrent(int step) {
        for (int n = 1; n <= HairwashScene::kStepCount; ++n) scene->stepReady[n] = n == step;
    }

    // Turns the tool panel with its arrows until `page` is shown.
    void pageTo(int page) {
        while (scene->toolPage < page) tapAt(scene->nextArrow->getPosition());
        while (scene->toolPage > page) tapAt(scene->prevArrow->getPosition());
    }

    // Shows the step's page and presses on its tool (the touch stays down).
    void pickUp(int step) {
        pageTo(pageOfStep(step));
        pressAt(icon(step)->getPosition());
    }

    // `count` move events at a node's position.
    void rub(const eng::Node* node, int count) {
        for (int i = 0; i < count; ++i) moveTo(node->getPosition());
    }

    void release() { releaseAt(scene->touchPoint); }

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

    HairwashScene* scene = nullptr;
};

inline std::string hairwashFrameName(const ::testing::TestParamInfo<eng::Size>& info) {
    return info.param.width == 1080 ? "Frame1080x1920" : "Frame768x1024";
}

}  // namespace game::testing
