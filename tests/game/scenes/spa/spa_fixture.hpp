// The spa tests' fixture: a fresh spa scene on a 1080 × 1920 or a 768 × 1024
// frame, with helpers that page the panel and drag tools by node centres.
#pragma once

#include <cstdio>
#include <string>

#include "app/program_state.hpp"
#include "engine/menu.hpp"
#include "engine/director.hpp"
#include "engine/node.hpp"
#include "engine/sprite.hpp"
#include "scenes/spa/spa_scene.hpp"
#include "support/game_test.hpp"

namespace game::testing {

// A table column naming a scene member: M(soapDesk) reads that node from a scene.
using Member = eng::Node* (*)(const SpaScene&);
#define M(member) [](const SpaScene& s) -> eng::Node* { return s.member; }

class SpaTest : public GameTest, public ::testing::WithParamInterface<eng::Size> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        startEngine(GetParam());
        spa = runFirstScene<SpaScene>(&SpaScene::createScene);
        ASSERT_NE(spa, nullptr);
        frames(1);
    }

    // A design point on this frame.
    eng::Vec2 at(double x, double y) const { return spa->design(x, y); }
    static eng::Vec2 centreOf(const eng::Node* node) {
        const eng::Rect box = node->getBoundingBox();
        return {box.midX(), box.midY()};
    }
    // The node stands at design (x, y) on this frame.
    void expectAt(const eng::Node* node, double x, double y) const {
        EXPECT_NEAR(node->getPositionX(), at(x, y).x, 1e-3);
        EXPECT_NEAR(node->getPositionY(), at(x, y).y, 1e-3);
    }
    // The line every lift logs.
    static std::string releaseLine(eng::Vec2 point) {
        char line[64];
        std::snprintf(line, sizeof line, "X==>%f,Y==%f", point.x, point.y);
        return line;
    }

    // Pages forward with the next arrow and lets the moves end; the taps'
    // sounds are forgotten.
    void turnToPage(int page) {
        while (spa->toolPage() < page) tapNode(spa->nextArrow());
        seconds(0.5);
        audio().clear();
    }
    // Touches the tool down at its centre (a pick-up) without letting go.
    void pickUp(const eng::Node* tool) { pressAt(centreOf(tool)); }
    // n moves of the held tool, each to `point` (alternating by a hair so
    // every move is a move).
    void moves(int n, eng::Vec2 point) {
        for (int i = 0; i < n; ++i) moveTo({point.x + (i % 2 ? 0.25f : 0.0f), point.y});
    }
    int bells() const { return countEffect("Bell.mp3"); }
    int countEffect(const std::string& file) const {
        int count = 0;
        for (const std::string& played : effectsPlayed()) count += played == file;
        return count;
    }
    // Whether the director runs this very scene (not a newer one).
    bool stillRunning() const { return runningLayer() == spa; }

    SpaScene* spa = nullptr;
};

inline std::string frameName(const ::testing::TestParamInfo<eng::Size>& info) {
    return "Frame" + std::to_string(static_cast<int>(info.param.width)) + "x" +
           std::to_string(static_cast<int>(info.param.height));
}

}  // namespace game::testing

// Runs a spa suite on both frames.
#define SPA_ON_BOTH_FRAMES(Suite)                                                                          \
    INSTANTIATE_TEST_SUITE_P(Frames, Suite,                                                                \
                             ::testing::Values(::game::testing::kFrame1080, ::game::testing::kFrame768), \
                             ::game::testing::frameName)
