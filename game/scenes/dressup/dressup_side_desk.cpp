// The dress-up side desk's arrows paging the current category.
#include "scenes/dressup/dress_up_scene.hpp"

namespace game {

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

}  // namespace game
