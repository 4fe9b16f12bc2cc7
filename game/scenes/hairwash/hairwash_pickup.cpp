// A hair-wash press with no tool held: the page arrows, then the pick-up of
// the current step's tool.
#include "engine/sprite.hpp"
#include "scenes/hairwash/hairwash_steps.hpp"

namespace game {

void HairwashScene::pressToolPanel() {
    // An open settings panel stays open here: only its own item closes it.
    pressPageArrows();
    pickUpTool();
}

void HairwashScene::pickUpTool() {
    for (int step = 1; step <= kStepCount; ++step) {
        const hairwash::StepRow& row = hairwash::stepRow(step);
        eng::Sprite* icon = this->*row.icon;
        if (!stepReady[step] || !touchHit(icon)) continue;
        clickSound();
        // The pulse stops wherever it is, so the icon may keep part of it.
        icon->stopAllActions();
        if (row.kind == hairwash::ToolKind::Shower) ShowWaterAnim();
        activeTool = step;
    }
}

}  // namespace game
