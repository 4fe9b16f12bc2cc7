// The make-up scene's factories, its set-up and its touch-began dispatch.
#include "scenes/makeup/make_up_scene.hpp"

#include <cstdint>

#include "app/program_state.hpp"
#include "engine/sprite.hpp"

namespace game {
namespace {

// The heroine and her face, created first; overlays take their file,
// place, z and visibility from their category row.
struct FaceNode {
    const char* file;          // null for an overlay
    DesignPoint spot;
    int z;
    MakeupCategory overlay;    // None for a plain sprite
    // Where the scene keeps the sprite, or null when it needs no pointer to it. Only the towel has
    // one, because applying a hair style hides it later.
    eng::Sprite* MakeUpScene::*member;
};
constexpr const char* kBackgroundImage = "makeup_bg.png";
// Each of the eleven categories must appear here once: this list is what fills faceOverlay, and
// applyItem uses those pointers without a null test.
constexpr FaceNode kFaceNodes[] = {
    {"spasection_eyes_back.png", {372.020081, 350}, 5, MakeupCategory::None, nullptr},
    {nullptr, {}, 0, MakeupCategory::EyeLenses, nullptr},
    {"makeup_character.png", {372.020081, 350}, 0, MakeupCategory::None, nullptr},
    {nullptr, {}, 0, MakeupCategory::Eyebrow, nullptr},
    {nullptr, {}, 0, MakeupCategory::EyeShadow, nullptr},
    {nullptr, {}, 0, MakeupCategory::Eyeliner, nullptr},
    {nullptr, {}, 0, MakeupCategory::Eyelash, nullptr},
    {nullptr, {}, 0, MakeupCategory::Blush, nullptr},
    {nullptr, {}, 0, MakeupCategory::Lips, nullptr},
    {"makeup_towel.png", {356.045471, 666.74585}, 9, MakeupCategory::None, &MakeUpScene::towelSprite},
    {nullptr, {}, 0, MakeupCategory::Hair, nullptr},
    {nullptr, {}, 0, MakeupCategory::Earrings, nullptr},
    {nullptr, {}, 0, MakeupCategory::Necklace, nullptr},
    {nullptr, {}, 0, MakeupCategory::HairBand, nullptr},
};

constexpr const char* kCategoryBarImage = "makeup_toolpanel.png";
constexpr DesignPoint kCategoryBarAt{384, 83};
constexpr int kCategoryBarZ = 10;

// The side desk's thumbnail families, created in this order (eye shadow
// before eye lenses).
constexpr MakeupCategory kThumbnailFamilies[] = {
    MakeupCategory::Hair,     MakeupCategory::EyeShadow, MakeupCategory::EyeLenses, MakeupCategory::Eyeliner,
    MakeupCategory::Eyelash,  MakeupCategory::Eyebrow,   MakeupCategory::Blush,     MakeupCategory::Lips,
    MakeupCategory::Earrings, MakeupCategory::Necklace,  MakeupCategory::HairBand,
};

struct BarArrowNode {
    const char* file;
    DesignPoint spot;
    // The previous arrow starts faded at 50 of 255, since the bar opens on page 0 and has no page
    // before it.
    std::uint8_t opacity;
    eng::Sprite* PageArrows::*member;
};
// Well above the icons' 10: an icon sliding between x 520 and its parking spot at 1200 crosses the
// next arrow at 714.
constexpr int kBarArrowZ = 1000;
constexpr BarArrowNode kBarArrows[] = {
    {"next_btn.png", {714, 75}, 255, &PageArrows::nextArrow},
    {"prev_btn.png", {55, 75}, 50, &PageArrows::prevArrow},
};
constexpr int kCategoryIconZ = 10;

}  // namespace

// The two functions let the shared desk code look up a category's desk layout and bar page without
// knowing the make-up table.
MakeUpScene::MakeUpScene()
    : WithFactories(kMakeUpPanel, kMakeUpCategoryBarArrows, kMakeUpSideDesk, &deskLayoutOf, &barPageOf) {}

bool MakeUpScene::init() {
    // A failed base set-up ends here, before any state is reset or node added.
    if (!ActivityScene::init()) return false;
    sendLoadingCommand();
    resetSceneState();
    // Comes before the three builders, which place their nodes through design().
    readDesignGrid();

    addHeroineAndFace();
    addCategoryBarAndDesk();
    addBarArrowsAndIcons();

    finishSetUp();
    return true;
}

void MakeUpScene::resetSceneState() {
    categoryBarArrows.page = 0;
    currentCategory = 0;
    // Index 0 stands for page 1, so all zeros means the bar is on page 0, which has no entry of
    // its own.
    barPageActive.fill(0);
    // The looks are globals that outlive the scene, so without this a new visit would start with
    // the numbers of the last one.
    for (const MakeupCategoryRow& row : kMakeupCategories) *row.look = 0;
    categoryPage.fill(0);
}

void MakeUpScene::addHeroineAndFace() {
    addSprite(kBackgroundImage, rawCentre());
    for (const FaceNode& node : kFaceNodes) {
        // Plain sprites carry their own data in the node; for an overlay the file, spot and z of
        // the node are ignored in favour of its category row.
        if (node.overlay == MakeupCategory::None) {
            eng::Sprite* sprite = addSprite(node.file, design(node.spot.x, node.spot.y), node.z);
            if (node.member) this->*node.member = sprite;
            continue;
        }
        const MakeupCategoryRow& row = rowOf(node.overlay);
        eng::Sprite* overlay =
            addSprite(row.overlayAtSetUp, design(row.overlayPosition.x, row.overlayPosition.y), row.overlayZ);
        // Eye lenses, eyebrows and lips start visible. The others are created hidden and still
        // recorded below, so applying an item only has to show them.
        if (!row.overlayShownAtSetUp) overlay->setVisible(false);
        faceOverlay[at(node.overlay)] = overlay;
    }
}

void MakeUpScene::addCategoryBarAndDesk() {
    addSprite(kCategoryBarImage, design(kCategoryBarAt.x, kCategoryBarAt.y), kCategoryBarZ);
    addDeskNodes(*this);
    for (MakeupCategory family : kThumbnailFamilies)
        addDeskThumbnails(itemThumbnail[at(family)], rowOf(family).thumbnailStem);
}

void MakeUpScene::addBarArrowsAndIcons() {
    for (const BarArrowNode& arrow : kBarArrows) {
        eng::Sprite* sprite = addSprite(arrow.file, design(arrow.spot.x, arrow.spot.y), kBarArrowZ);
        sprite->setOpacity(arrow.opacity);
        categoryBarArrows.*arrow.member = sprite;
    }
    for (const MakeupCategoryRow& row : kMakeupCategories) {
        // Hair starts on screen at x 220, while the eyeliner of page 1 waits at 1200 until a page
        // change slides it in. All icons exist from the start, as runBarPhase moves them and never
        // creates one.
        const DesignPoint spot = iconAtSetUp(row);
        categoryIcon[at(row.category)] = addSprite(row.iconFile, design(spot.x, spot.y), kCategoryIconZ);
    }
}

// No handler ends the dispatch, so one press can act in several of them. The arrows must come
// before the icons, because the icon tests go by the page the arrows have just set. The result is
// true even when nothing was hit.
bool MakeUpScene::touchBegan(eng::Touch* touch, eng::Event*) {
    storeTouchPoint(touch);
    closePanelOnPressElsewhere();
    pressBarArrows();
    pressCategoryIcons();
    pressDeskArrows();
    return true;
}

}  // namespace game
