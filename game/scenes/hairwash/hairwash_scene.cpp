// The hair-wash scene's factories and set-up.
#include "scenes/hairwash/hairwash_scene.hpp"

namespace game {

HairwashScene::HairwashScene() : WithFactories(kHairwashPanel, kHairwashToolPanelArrows) {}

bool HairwashScene::init() {
    if (!ActivityScene::init()) return false;

    // Step 1 is current and nothing is held.
    activeTool = 0;
    for (bool& ready : stepReady) ready = false;
    stepReady[1] = true;
    for (int& done : stepDone) done = 0;
    finaleCount = 0;
    toolLoop = {};

    readDesignGrid();
    buildNodes();
    finishSetUp();
    return true;
}

}  // namespace game
