// The dress-up side desk's arrows paging the current category.
#include "scenes/dressup/dress_up_scene.hpp"

namespace game {

void DressUpScene::pressDeskArrows() {
    if (deskArrowPressed(deskDownArrow)) {
        Tool_Sound();
        tapPulse(deskDownArrow);
        stepCurrentCategory(+1);
    }
    if (deskArrowPressed(deskUpArrow)) {
        Tool_Sound();
        tapPulse(deskUpArrow);
        stepCurrentCategory(-1);
    }
}

}  // namespace game
