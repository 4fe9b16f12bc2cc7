// The dress-up tests' fixture: a dress-up scene on each test frame, design
// points of that frame, and the presses the scene's controls take.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/layer.hpp"
#include "engine/particles.hpp"
#include "engine/sprite.hpp"
#include "scenes/dressup/dress_up_scene.hpp"
#include "support/game_test.hpp"

namespace game::testing {

// Category codes as the game numbers them, written out for the tests.
enum Code { kDress = 1, kHair, kNecklace, kHairBand, kEarrings, kFlowers, kVeil, kShoes, kTop, kBottom };

// Runs every test on a 1080 × 1920 frame (scaleX 0.75) and on 768 × 1024.
class DressUpTest : public GameTest, public ::testing::WithParamInterface<eng::Size> {
protected:
    DressUpScene* start() {
        startEngine(GetParam());
        scene = runFirstScene<DressUpScene>(&DressUpScene::createScene);
        EXPECT_NE(scene, nullptr);
        return scene;
    }

    // The frame's scaleX; scaleY is 1 on both frames.
    float sx() const { return GetParam().width == 1080 ? 0.75f : 1.0f; }
    // A design point on this frame, multiplied in double precision.
    eng::Vec2 at(double x, double y) const { return {static_cast<float>(x * sx()), static_cast<float>(y)}; }

    static void expectAt(const eng::Node* node, eng::Vec2 expected, const std::string& what) {
        SCOPED_TRACE(what);
        ASSERT_NE(node, nullptr);
        EXPECT_NEAR(node->getPosition().x, expected.x, 1e-3);
        EXPECT_NEAR(node->getPosition().y, expected.y, 1e-3);
    }

    // A press and its release at a node's centre, then `settle` seconds.
    void tapAndSettle(const eng::Node* node, double settle = 0.25) {
        tapNode(node);
        seconds(settle);
    }

    eng::Sprite* icon(int code) const { return scene->categoryIcon[static_cast<std::size_t>(code - 1)]; }
    eng::Sprite* thumbnail(int code, int item) const {
        return scene->itemThumbnail[static_cast<std::size_t>(code - 1)][static_cast<std::size_t>(item - 1)];
    }
    int page(int code) const { return scene->categoryPage[static_cast<std::size_t>(code - 1)]; }
    eng::Sprite* face(FaceLayer layer) const { return scene->faceOverlay[static_cast<std::size_t>(layer)]; }
    eng::Sprite* outfit(OutfitLayer layer) const { return scene->outfitLayer[static_cast<std::size_t>(layer)]; }

    // The bar page that carries each category's button, by code.
    static int barPageOf(int code) {
        constexpr int kPages[] = {1, 1, 1, 2, 2, 2, 2, 2, 1, 1};
        return kPages[code - 1];
    }
    // Turns the bar to the category's page if need be, then presses its button.
    void pickCategory(int code) {
        if (barPageOf(code) != scene->categoryBarPage)
            tapAndSettle(barPageOf(code) == 2 ? scene->nextArrow : scene->prevArrow);
        tapAndSettle(icon(code));
    }
    // Picks the category, pages the desk to the item and taps its thumbnail.
    void putOn(int code, int item) {
        pickCategory(code);
        for (int desk = 1; desk < (item + 2) / 3; ++desk) tapAndSettle(scene->deskDownArrow);
        tapAndSettle(thumbnail(code, item));
    }

    // The game's log lines that start with `prefix`, in order.
    std::vector<std::string> logLinesStartingWith(const char* prefix) const {
        std::vector<std::string> lines;
        for (const std::string& line : gameLog())
            if (line.rfind(prefix, 0) == 0) lines.push_back(line);
        return lines;
    }

    // The particle systems of the layer, in draw order.
    std::vector<eng::ParticleSystem*> bursts() const {
        std::vector<eng::ParticleSystem*> systems;
        for (eng::Node* child : scene->getChildren())
            if (auto* system = dynamic_cast<eng::ParticleSystem*>(child)) systems.push_back(system);
        return systems;
    }

    DressUpScene* scene = nullptr;
};

inline std::string dressUpFrameName(const ::testing::TestParamInfo<eng::Size>& info) {
    return info.param.width == 1080 ? "Frame1080x1920" : "Frame768x1024";
}

}  // namespace game::testing
