// The make-up side desk's arrows paging the current category.
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "scenes/makeup/make_up_scene.hpp"

namespace game {

// Turns presses on the desk's two arrows into steps through the current category, down forward and
// up back; each arrow is tested on its own.
void MakeUpScene::pressDeskArrows() {
    if (deskArrowPressed(deskDownArrow)) {
        tapPulse(deskDownArrow);
        Tool_Sound();
        stepCurrentCategory(+1);
    }
    if (deskArrowPressed(deskUpArrow)) {
        Tool_Sound();
        tapPulse(deskUpArrow);
        // The category check comes first, so rowOf is asked only about a make-up category.
        if (isMakeupCategory(currentCategory) && rowOf(currentCategory).upArrowLogsItemStep)
            eng::log("ITEM_STEP = %d", currentCategory);
        stepCurrentCategory(-1);
    }
}

}  // namespace game
