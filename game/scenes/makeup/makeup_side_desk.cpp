// The make-up side desk: each category's page shows and clear, and the
// desk's arrows paging the current category.
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "scenes/makeup/make_up_scene.hpp"

namespace game {

void MakeUpScene::showCategoryPage(MakeupCategory category, int page) {
    showDeskPage(itemThumbnail[at(category)], rowOf(category).desk, page);
}

void MakeUpScene::clearCategory(MakeupCategory category) {
    clearDeskThumbnails(itemThumbnail[at(category)], rowOf(category).desk);
}

void MakeUpScene::pressDeskArrows() {
    if (touchHit(deskDownArrow)) {
        tapPulse(deskDownArrow);
        Tool_Sound();
        stepCurrentCategory(+1);
    }
    if (touchHit(deskUpArrow)) {
        Tool_Sound();
        tapPulse(deskUpArrow);
        if (isMakeupCategory(currentCategory) && rowOf(currentCategory).upArrowLogsItemStep)
            eng::log("ITEM_STEP = %d", currentCategory);
        stepCurrentCategory(-1);
    }
}

void MakeUpScene::stepCurrentCategory(int step) {
    // With no current category the arrows only give their feedback.
    if (!isMakeupCategory(currentCategory)) return;
    const auto category = static_cast<MakeupCategory>(currentCategory);
    if (const int page = stepDeskPage(categoryPage[at(category)], step)) showCategoryPage(category, page);
}

}  // namespace game
