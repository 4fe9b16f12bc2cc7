// The hair-wash release: the held tool goes back to the panel, its hint
// starts again unless its step is done, and its loop stops.
#include "engine/actions.hpp"
#include "engine/particles.hpp"
#include "engine/sprite.hpp"
#include "scenes/hairwash/hairwash_drags.hpp"

namespace game {
namespace {

constexpr float kSlideOffSeconds = 0.5f;
constexpr double kSlideOffX = 384;    // design, below the screen
constexpr double kSlideOffY = -500;
constexpr double kShowerSpotX = 540;   // the right-hand spot on the panel
constexpr double kShowerSpotY = 95;

}  // namespace

void HairwashScene::releaseHeldTool() {
    if (activeTool >= 1 && activeTool <= kStepCount) releaseTool(activeTool);
}

void HairwashScene::releaseTool(int step) {
    const hairwash::StepRow& row = hairwash::stepRow(step);
    const hairwash::DragRow& drag = hairwash::dragRow(step);
    eng::Sprite* icon = this->*row.icon;
    eng::Sprite* follower = this->*drag.follower;

    closedEyes->setVisible(false);
    if (row.kind == hairwash::ToolKind::Shower) {
        // The shower comes back to the panel at once; its water stops.
        if (waterAnim) waterAnim->setVisible(false);
        icon->setVisible(true);
        follower->setVisible(false);
        icon->setPosition(design(kShowerSpotX, kShowerSpotY));
    } else {
        // The others slide down off the screen and stay visible there.
        follower->runAction(eng::MoveTo::create(kSlideOffSeconds, design(kSlideOffX, kSlideOffY)));
    }
    if (drag.particles)
        (this->*drag.particles)->setPosition(hairwash::kParticleParking, hairwash::kParticleParking);
    activeTool = 0;
    hintAgainUnlessDone(icon, step);
    // Every release stops a loop that still plays, the towel's too, so no
    // loop can outlive the hold that started it.
    stopLoopingSound(toolLoop);
}

void HairwashScene::hintAgainUnlessDone(eng::Sprite* icon, int step) {
    if (stepDone[step] == 1)
        icon->stopAllActions();
    else
        hintTool(icon);
}

}  // namespace game
