// Applying a make-up item: the thumbnail under the lifted finger, the
// overlay's new image, the category's particle burst, the item sound and
// the MakeupLook.
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "scenes/makeup/make_up_scene.hpp"

namespace game {

// One category's burst: one or two systems of a file, at design points or
// at the category's own overlay, with the factor k of their scale.
struct MakeupBurst {
    const char* plistFile;
    int systems;
    // Only the first "systems" entries are read, and none when atOverlay is set, so a single burst
    // can leave the second point at zero.
    std::array<DesignPoint, 2> points;   // left first
    bool atOverlay;
    // Picks the overlay whose position is used when atOverlay is set; a burst at design points
    // does not read it.
    MakeupCategory category;
    double k;
};

namespace {

constexpr const char* kItemSound = "MakeUp_Items.mp3";
constexpr double kPairedK = 1.7;

// By category code 1..11.
constexpr MakeupBurst kBursts[] = {
    {"Hair_Plist.plist", 1, {{{363, 804}}}, false, MakeupCategory::Hair, 1},
    {"star_earring.plist", 2, {{{287.158661, 545.944275}, {443.901215, 545.944275}}}, false,
     MakeupCategory::EyeLenses, kPairedK},
    {"EyeShadow_Plist.plist", 1, {}, true, MakeupCategory::Eyeliner, 1},
    {"EyeShadow_Plist.plist", 1, {}, true, MakeupCategory::EyeShadow, 1},
    {"EyeShadow_Plist.plist", 1, {}, true, MakeupCategory::Eyelash, 1},
    {"EyeShadow_Plist.plist", 1, {}, true, MakeupCategory::Eyebrow, 1},
    {"star_earring.plist", 2, {{{253.214417, 440.118073}, {473.85199, 440.118073}}}, false, MakeupCategory::Blush,
     kPairedK},
    {"Lips_Plist.plist", 1, {}, true, MakeupCategory::Lips, 1},
    {"star_earring.plist", 2, {{{230.252121, 459.086945}, {500.807739, 459.086945}}}, false,
     MakeupCategory::Earrings, kPairedK},
    {"Bindi_Plist.plist", 1, {{{383, 266}}}, false, MakeupCategory::Necklace, 1},
    {"Hair_Plist.plist", 1, {{{363, 804}}}, false, MakeupCategory::HairBand, 1},
};

constexpr const MakeupBurst& burstOf(MakeupCategory category) {
    // Lips, code 8, reads entry 7. The table must stay in code order, and None must not come here:
    // its index of -1 would wrap to a huge value.
    return kBursts[static_cast<std::size_t>(code(category) - 1)];
}

}  // namespace

void MakeUpScene::touchEnded(eng::Touch* touch, eng::Event*) {
    // Stored first, as the log line reads it back and the thumbnail tests are handed no touch of
    // their own.
    storeTouchPoint(touch);
    eng::log("X==>%f,Y==%f", touchPoint.x, touchPoint.y);
    // One lift can apply several items: the last one applied stays.
    for (const MakeupCategoryRow& row : kMakeupCategories)
        liftOnThumbnails(row.category, [&](int item) { applyItem(row.category, item); });
}

// Items count from 1: item 3 pulses the thumbnail at index 2, and 0 would index far outside the
// array. The number is kept in the category's look, where 0 is what the set-up writes before
// anything is applied.
void MakeUpScene::applyItem(MakeupCategory category, int item) {
    const MakeupCategoryRow& row = rowOf(category);
    tapPulse(itemThumbnail[at(category)][static_cast<std::size_t>(item - 1)]);
    eng::Sprite* overlay = faceOverlay[at(category)];
    // Only the Hair row asks for this. Applying other items does not bring the towel back.
    if (row.change == OverlayChange::TowelOffThenShow) towelSprite->setVisible(false);
    if (row.change != OverlayChange::ImageOnly) overlay->setVisible(true);
    // Only the image is replaced; the sprite is not moved from its set-up place, which the bursts
    // at the overlay go by.
    overlay->setTexture(numberedItemFile(row.overlayStem, item));
    placeBurst(burstOf(category));
    Items_Sounds();
    *row.look = item;
}

void MakeUpScene::placeBurst(const MakeupBurst& burst) {
    for (int i = 0; i < burst.systems; ++i) {
        // The overlay was placed through design() at set-up, so its position is used as it is,
        // while table points still need converting. Two systems at an overlay would share one
        // spot; the table gives such bursts just one.
        const eng::Vec2 position = burst.atOverlay ? faceOverlay[at(burst.category)]->getPosition()
                                                   : design(burst.points[static_cast<std::size_t>(i)].x,
                                                            burst.points[static_cast<std::size_t>(i)].y);
        placeParticle(burst.plistFile, position, burst.k);
    }
}

// These routines place a category's burst alone, with no change to overlay, sound or look.
// applyItem does not go through them but reads the same table row, so an edit to kBursts reaches
// both.
void MakeUpScene::Hair_Particle() { placeBurst(burstOf(MakeupCategory::Hair)); }
void MakeUpScene::Eyes_Particle() { placeBurst(burstOf(MakeupCategory::EyeLenses)); }
void MakeUpScene::EyeLiner_Particle() { placeBurst(burstOf(MakeupCategory::Eyeliner)); }
void MakeUpScene::EyeShadow_Particle() { placeBurst(burstOf(MakeupCategory::EyeShadow)); }
void MakeUpScene::EyeLesh_Particle() { placeBurst(burstOf(MakeupCategory::Eyelash)); }
void MakeUpScene::EyeBrow_Particle() { placeBurst(burstOf(MakeupCategory::Eyebrow)); }
void MakeUpScene::Blush_Particle() { placeBurst(burstOf(MakeupCategory::Blush)); }
void MakeUpScene::Lips_Particle() { placeBurst(burstOf(MakeupCategory::Lips)); }
void MakeUpScene::Earring_Particle() { placeBurst(burstOf(MakeupCategory::Earrings)); }
void MakeUpScene::Necklace_Particle() { placeBurst(burstOf(MakeupCategory::Necklace)); }
void MakeUpScene::Hairband_Particle() { placeBurst(burstOf(MakeupCategory::HairBand)); }

void MakeUpScene::Items_Sounds() { PlaySound(kItemSound); }

}  // namespace game
