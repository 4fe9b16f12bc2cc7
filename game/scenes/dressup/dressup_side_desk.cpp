// The dress-up side desk: each category's page shows and clear on the shared
// desk, and the desk's arrows paging the current category.
#include "scenes/dressup/dress_up_scene.hpp"

namespace game {

void DressUpScene::showCategoryPage(DressCategory category, int page) {
    showDeskPage(itemThumbnail[at(category)], kDressUpDeskLayout, page);
}

void DressUpScene::clearCategory(DressCategory category) {
    clearDeskThumbnails(itemThumbnail[at(category)], kDressUpDeskLayout);
}

void DressUpScene::pressDeskArrows() {
    if (touchHit(deskDownArrow)) {
        Tool_Sound();
        tapPulse(deskDownArrow);
        stepCurrentCategory(+1);
    }
    if (touchHit(deskUpArrow)) {
        Tool_Sound();
        tapPulse(deskUpArrow);
        stepCurrentCategory(-1);
    }
}

void DressUpScene::stepCurrentCategory(int step) {
    // Before the first category press the arrows only give their feedback:
    // there is no page to step.
    if (!isDressCategory(currentCategory)) return;
    const auto category = static_cast<DressCategory>(currentCategory);
    if (const int page = stepDeskPage(categoryPage[at(category)], step)) showCategoryPage(category, page);
}

}  // namespace game
