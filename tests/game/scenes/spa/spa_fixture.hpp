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
#include "support/scene_test.hpp"

namespace game::testing {

// A table column naming a scene member: M(soapDesk) reads that node from a scene.
using Member = eng::Node* (*)(const SpaScene&);
#define M(member) [](const SpaScene& s) -> eng::Node* { return s.member; }

class SpaTest : public SceneTest<SpaScene> {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        ASSERT_NE(start(), nullptr);
        frames(1);
    }

    using SceneTest::expectAt;
    // The node stands at design (x, y) on this frame.
    void expectAt(const eng::Node* node, double x, double y) const {
        EXPECT_NEAR(node->getPositionX(), at(x, y).x, 1e-3);
        EXPECT_NEAR(node->getPositionY(), at(x, y).y, 1e-3);
    }

    // Pages forward with the next arrow and lets the moves end; the taps'
    // sounds are forgotten.
    void turnToPage(int page) {
        while (scene->toolPage() < page) tapNode(scene->nextArrow());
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
    bool stillRunning() const { return runningLayer() == scene; }

};


}  // namespace game::testing

