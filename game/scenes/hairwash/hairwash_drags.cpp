// The hair-wash drags: the held tool follows the finger and each move event
// works its step's layer by one step of opacity.
#include "chrome/opacity.hpp"
#include "engine/particles.hpp"
#include "engine/sprite.hpp"
#include "scenes/hairwash/hairwash_drags.hpp"

namespace game {
namespace {

using hairwash::ToolKind;

// Where a dragged node stands from touchPoint (design units), and the z it
// is raised to while dragged (0: it keeps its set-up z).
struct Follow {
    double dx, dy;
    int z;
};

struct KindRow {
    Follow follower, particles;
    bool hidesIcon;          // the shower leaves the panel; the others leave their icon standing
    const char* loopSound;   // null for none
};

// By ToolKind. The shower and the dryer pass over the settings panel (z 100).
constexpr KindRow kKinds[] = {
    {{0, 0, 0}, {}, false, "Mask.mp3"},
    {{-40, 45, 550}, {-70, 78, 500}, true, "Shower.mp3"},
    {{-40, 45, 500}, {-85, 70, 550}, false, "Airsound.mp3"},
    {{0, 0, 0}, {}, false, nullptr},
};

constexpr const KindRow& kindRow(ToolKind kind) { return kKinds[static_cast<int>(kind)]; }

constexpr int kOpacityDone = 245;    // a rising layer completes its step here
constexpr int kLayerDoneZ = 11;
constexpr float kFinaleDelay = 0.5f;
constexpr const char* kFinaleKey = "ParticalCleanStars5";

}  // namespace

void HairwashScene::dragHeldTool() {
    if (activeTool >= 1 && activeTool <= kStepCount) dragTool(activeTool);
}

void HairwashScene::dragTool(int step) {
    const hairwash::StepRow& row = hairwash::stepRow(step);
    const hairwash::DragRow& drag = hairwash::dragRow(step);
    const KindRow& kind = kindRow(row.kind);

    const auto follow = [this](eng::Node* node, const Follow& where) {
        node->setPosition(touchPoint.x + static_cast<float>(where.dx * scaleX),
                          touchPoint.y + static_cast<float>(where.dy * scaleY));
        if (where.z != 0) reorderChild(node, where.z);
    };
    if (kind.hidesIcon) (this->*row.icon)->setVisible(false);
    eng::Sprite* follower = this->*drag.follower;
    // The slide off screen of the last release must not pull it away from the finger.
    follower->stopAllActions();
    follower->setVisible(true);
    follow(follower, kind.follower);
    if (drag.particles) follow(this->*drag.particles, kind.particles);
    closedEyes->setVisible(true);

    switch (row.kind) {
        case ToolKind::Lather: raiseLayer(this->*row.layer, step); break;
        case ToolKind::Shower: rinseLayer(this->*row.layer, step); break;
        case ToolKind::Dryer:
            raiseLayer(this->*row.layer, step);
            fadeHair(hair);
            fadeHair(hairStray);
            break;
        case ToolKind::Towel: dryWithTowel(); break;
    }
    // Whether or not the finger is over the head.
    if (kind.loopSound) startLoopingSound(kind.loopSound, toolLoop);
}

void HairwashScene::raiseLayer(eng::Sprite* layer, int step) {
    if (!touchHit(layer)) return;
    if (layer->getOpacity() < kOpacityDone) {
        if (stepOpacity(layer, +1) == kOpacityDone && stepReady[step]) (this->*hairwash::stepRow(step).completion)();
    } else {
        layer->setOpacity(255);
        reorderChild(layer, kLayerDoneZ);
        stepDone[step] = 1;
    }
}

void HairwashScene::rinseLayer(eng::Sprite* layer, int step) {
    if (!touchHit(layer)) return;
    if (layer->getOpacity() == 0) {
        stepDone[step] = 1;
        return;
    }
    if (stepOpacity(layer, -1) == 0) (this->*hairwash::stepRow(step).completion)();
}

void HairwashScene::fadeHair(eng::Sprite* sprite) {
    if (touchHit(sprite)) stepOpacity(sprite, -1);
}

void HairwashScene::dryWithTowel() {
    if (!boxOverlap(towelDrag, headTowel)) return;
    dryHair->setVisible(false);
    headTowel->setVisible(true);
    stepDone[8] = 1;
    finaleCount = 1;
    // One pending call at a time: further overlaps leave the first timer running.
    scheduleOnce([this](float elapsed) { ParticalCleanStars5(elapsed); }, kFinaleDelay, kFinaleKey);
}

}  // namespace game
