// The dress-up tests' fixture: a dress-up scene on each test frame, with the
// heroine's layers, the bar pages of its categories and an item put on.
#pragma once

#include "scenes/dressup/dress_up_scene.hpp"
#include "scenes/support/desk_scene_test.hpp"

namespace game::testing {

// Category codes as the game numbers them, written out for the tests.
enum Code { kDress = 1, kHair, kNecklace, kHairBand, kEarrings, kFlowers, kVeil, kShoes, kTop, kBottom };

class DressUpTest : public DeskSceneTest<DressUpScene> {
protected:
    eng::Sprite* face(FaceLayer layer) const { return scene->faceOverlay[static_cast<std::size_t>(layer)]; }
    eng::Sprite* outfit(OutfitLayer layer) const { return scene->outfitLayer[static_cast<std::size_t>(layer)]; }

    // The bar page that carries each category's button, by code.
    static int barPageOf(int code) {
        constexpr int kPages[] = {1, 1, 1, 2, 2, 2, 2, 2, 1, 1};
        return kPages[code - 1];
    }
    // Turns the bar to the category's page if need be, then presses its button.
    void pickCategory(int code) {
        if (barPageOf(code) != scene->categoryBarPage())
            tapAndSettle(barPageOf(code) == 2 ? scene->nextArrow() : scene->prevArrow());
        tapAndSettle(icon(code));
    }
    // Picks the category, pages the desk to the item and taps its thumbnail.
    void putOn(int code, int item) {
        pickCategory(code);
        for (int desk = 1; desk < (item + 2) / 3; ++desk) tapAndSettle(scene->deskDownArrow);
        tapAndSettle(thumbnail(code, item));
    }
};

}  // namespace game::testing
