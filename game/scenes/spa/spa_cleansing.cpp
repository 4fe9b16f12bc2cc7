// The cleansing pages' drags: a cream builds its page's mask up, a shower
// rinses it off, wets the face and, once every mask is done, washes the
// grime away; a towel dries the drops. Each finished layer celebrates.
#include <algorithm>

#include "chrome/opacity.hpp"
#include "engine/sprite.hpp"
#include "scenes/spa/spa_node_slots.hpp"

namespace game {
namespace {

using spa::noNode;
using spa::slot;

constexpr int kMaskStep = 3;
constexpr int kGrimeStep = 4;
constexpr int kDropStep = 3;
constexpr int kWetDropSnap = 245;    // a wet drop this opaque shows fully
constexpr int kWettableDrops = 10;   // the showers never reach drops 11 and 12
constexpr int kDrops = 12;
constexpr int kMaskOnFace = 3;       // above the heroine and her lips, under the eyes
constexpr const char* kShowerSound = "Shower.mp3";

// Cleansing page p's cream: what it hides at its first move and what follows the finger.
struct CreamRow {
    spa::NodeSlot hides;
    spa::NodeSlot follows;
};
constexpr CreamRow kCreams[] = {
    {},
    {slot<&SpaScene::soapDesk>, slot<&SpaScene::soapDrag>},
    {noNode, slot<&SpaScene::lotionAppliers, 1>},
    {noNode, slot<&SpaScene::lotionAppliers, 2>},
    {noNode, slot<&SpaScene::lotionAppliers, 3>},
};

}  // namespace

void SpaScene::ParticalCleanStars() { lastCelebration = celebrationBurst(Bell::BeforeStars); }

void SpaScene::dragCream(int page) {
    const CreamRow& cream = kCreams[page];
    if (cream.hides) cream.hides.of(*this)->setVisible(false);
    cream.follows.of(*this)->setPosition(touchPoint);
    closedEyes->setVisible(true);

    eng::Sprite* mask = faceMasks[page];
    reorderChild(mask, kMaskOnFace);
    if (!touchHit(mask)) return;
    // The page's cream is done once a move finds its mask already full.
    if (mask->getOpacity() == kOpaque) {
        mask->setOpacity(kOpaque);
        maskDone[page] = 1;
        return;
    }
    if (stepOpacity(mask, kMaskStep) == kOpaque) ParticalCleanStars();
}

void SpaScene::dragShower(int page) {
    showers[page]->setVisible(false);
    showerHead->setVisible(true);
    showerHead->setPosition(touchPoint + design(-20, 45));
    waterSprays[page]->setPosition(touchPoint + design(-50, 78));
    closedEyes->setVisible(true);
    startLoopingSound(kShowerSound, showerLoops[page]);

    eng::Sprite* mask = faceMasks[page];
    if (touchHit(mask)) stepOpacity(mask, -kMaskStep);

    const bool everyMaskDone = std::all_of(maskDone + 1, maskDone + 5, [](int done) { return done == 1; });
    if (everyMaskDone && touchHit(dirtyFace)) {
        if (dirtyFace->getOpacity() <= kGrimeStep)
            dirtyFace->setOpacity(0);
        else
            stepOpacity(dirtyFace, -kGrimeStep);
    }

    if (touchHit(mask)) {
        for (int drop = 1; drop <= kWettableDrops; ++drop) {
            if (waterDrops[drop]->getOpacity() >= kWetDropSnap)
                waterDrops[drop]->setOpacity(kOpaque);
            else
                stepOpacity(waterDrops[drop], kDropStep);
        }
    }
}

void SpaScene::dragTowel(int page) {
    towelDrags[page]->setPosition(touchPoint);
    // Wherever the towel goes, every wet drop dries a step; the first dry
    // drop ends the sweep.
    for (int index = 1; index <= kDrops; ++index) {
        eng::Sprite* drop = waterDrops[index];
        if (drop->getOpacity() == 0) {
            drop->setOpacity(0);
            return;
        }
        if (stepOpacity(drop, -kDropStep) == 0) ParticalCleanStars();
    }
}

}  // namespace game
