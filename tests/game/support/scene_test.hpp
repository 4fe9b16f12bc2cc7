// The fixture of the activity-scene tests: a fresh scene of one class on
// each test frame, 1080 × 1920 (visible 576 × 1024, scaleX 0.75) and
// 768 × 1024, with design points of that frame and the checks all of them
// make.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/node.hpp"
#include "support/game_test.hpp"

namespace game::testing {

template <class Scene>
class SceneTest : public GameTest, public ::testing::WithParamInterface<eng::Size> {
protected:
    // Starts the engine on the test's frame with a new scene of the class.
    Scene* start() {
        startEngine(GetParam());
        scene = runFirstScene<Scene>(&Scene::createScene);
        EXPECT_NE(scene, nullptr);
        return scene;
    }

    // The frame's scaleX; scaleY is 1 on both frames.
    float sx() const { return GetParam().width == 1080 ? 0.75f : 1.0f; }
    // A design point on this frame, multiplied in double precision.
    eng::Vec2 at(double x, double y) const { return {static_cast<float>(x * sx()), static_cast<float>(y)}; }

    static eng::Vec2 centreOf(const eng::Node* node) {
        const eng::Rect box = node->getBoundingBox();
        return {box.midX(), box.midY()};
    }

    static void expectAt(const eng::Node* node, eng::Vec2 expected, const std::string& what = "") {
        SCOPED_TRACE(what);
        ASSERT_NE(node, nullptr);
        EXPECT_NEAR(node->getPosition().x, expected.x, 1e-3);
        EXPECT_NEAR(node->getPosition().y, expected.y, 1e-3);
    }

    // The line every lift logs, at a layer point.
    static std::string liftLine(eng::Vec2 point) {
        char line[64];
        std::snprintf(line, sizeof line, "X==>%f,Y==%f", point.x, point.y);
        return line;
    }

    Scene* scene = nullptr;
};

// Names the frames "Frame1080x1920" and "Frame768x1024" in test names.
inline std::string frameName(const ::testing::TestParamInfo<eng::Size>& info) {
    return "Frame" + std::to_string(static_cast<int>(info.param.width)) + "x" +
           std::to_string(static_cast<int>(info.param.height));
}

}  // namespace game::testing

// Runs every test of a scene fixture on both frames.
#define ON_BOTH_FRAMES(Suite)                                                                              \
    INSTANTIATE_TEST_SUITE_P(Frames, Suite,                                                                \
                             ::testing::Values(::game::testing::kFrame1080, ::game::testing::kFrame768), \
                             ::game::testing::frameName)
