// The dress-up category bar: two pages of category buttons turned by the
// bar arrows, and the buttons that pick a category for the side desk.
#include "engine/sprite.hpp"
#include "scenes/dressup/dress_up_scene.hpp"

namespace game {

void DressUpScene::pressBarArrows() {
    // A press beyond either end only pulses, logs and clamps: no sound.
    categoryBarArrows.handlePress(*this, [this](int oldPage, int newPage) { turnBarPage(oldPage, newPage); }, {});
}

void DressUpScene::turnBarPage(int oldPage, int newPage) {
    Tool_Sound();
    for (DressCategory category : kBarPages[oldPage - 1]) clearCategory(category);
    SideDeskOut();
    // Buttons jump, they do not slide. Page 2 leaves to the right when the
    // bar turns back, so it never crosses page 1.
    const double leavingX = newPage > oldPage ? kButtonLeftOfScreenX : kButtonRightParkedX;
    for (int row = 0; row < kButtonsPerBarPage; ++row) {
        categoryIcon[at(kBarPages[oldPage - 1][row])]->setPosition(design(leavingX, kBarRowY[row]));
        categoryIcon[at(kBarPages[newPage - 1][row])]->setPosition(design(kButtonOnBarX, kBarRowY[row]));
    }
}

void DressUpScene::pressCategoryButtons() {
    // Every button is tested where it stands now, also one that a bar turn
    // earlier in this press has just placed.
    for (DressCategory category : kButtonTestOrder) pressCategoryIcon(category);
}

}  // namespace game
