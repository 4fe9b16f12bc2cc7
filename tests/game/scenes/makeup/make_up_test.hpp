// The make-up tests' fixture: a make-up scene on each test frame, with the
// overlays and the bar pages of its categories.
#pragma once

#include "scenes/makeup/make_up_scene.hpp"
#include "scenes/support/desk_scene_test.hpp"

namespace game::testing {

class MakeUpTest : public DeskSceneTest<MakeUpScene> {
protected:
    eng::Sprite* overlay(int code) const { return scene->faceOverlay[static_cast<std::size_t>(code - 1)]; }

    // The bar page (0..4) on which each category's icon stands.
    static int barPageOf(int code) {
        constexpr int kPages[] = {0, 0, 1, 1, 2, 2, 3, 3, 3, 4, 4};
        return kPages[code - 1];
    }
    // Turns the bar forward to a page with the next arrow, then picks the category.
    void pickCategory(int code) {
        for (int i = 0; i < barPageOf(code); ++i) tapAndSettle(scene->nextArrow(), 0.15);
        tapAndSettle(icon(code));
    }
};

}  // namespace game::testing
