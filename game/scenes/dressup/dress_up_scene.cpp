// The dress-up scene's factories, its set-up and its touch-began dispatch.
#include "scenes/dressup/dress_up_scene.hpp"

#include "engine/sprite.hpp"

namespace game {
namespace {

// Also the item whose image each heroine layer is created with.
constexpr int kFirstItem = 1;
constexpr int kLastItem = 9;

}  // namespace

DressUpScene::DressUpScene()
    : WithFactories(kDressUpPanel, kDressUpCategoryBarArrows, kDressUpSideDesk, &deskLayoutOf, &barPageOf) {}

bool DressUpScene::init() {
    if (!ActivityScene::init()) return false;
    sendLoadingCommand();
    // Matches the layout made below, where page 1 stands on the bar. The page counts from 1, and
    // turnBarPage subtracts 1 to index kBarPages, so 0 would read before the table.
    categoryBarArrows.page = 1;
    currentCategory = 0;
    readDesignGrid();

    addHeroine();
    addCategoryBarAndDesk();
    // Needs addHeroine to have run: it changes sprites through faceOverlay, whose entries are null
    // until then.
    dressFaceFromMakeupLook();

    finishSetUp();
    return true;
}

eng::Sprite* DressUpScene::layerSprite(LayerRef layer) const {
    const auto index = static_cast<std::size_t>(layer.index);
    // Any kind but Face reads outfitLayer, so a Plain reference must not be passed in.
    return layer.kind == LayerKind::Face ? faceOverlay[index] : outfitLayer[index];
}

void DressUpScene::addHeroine() {
    addSprite(kBackgroundImage, rawCentre());
    for (const HeroineNode& node : kHeroineNodes) {
        // A plain node is fixed scenery: its file, place and depth come from the node, and no
        // pointer to it is kept.
        if (node.layer.kind == LayerKind::Plain) {
            addSprite(node.file, design(node.spot.x, node.spot.y), node.z);
            continue;
        }
        const HeroineLayerRow& row = layerRow(node.layer);
        eng::Sprite* sprite =
            addSprite(numberedItemFile(row.itemStem, kFirstItem).c_str(), design(row.spot.x, row.spot.y), row.z);
        // A hidden layer still gets its sprite, so dressing it later takes only a visibility and a
        // texture change.
        if (!row.shownAtSetUp) sprite->setVisible(false);
        const auto index = static_cast<std::size_t>(node.layer.index);
        (node.layer.kind == LayerKind::Face ? faceOverlay[index] : outfitLayer[index]) = sprite;
    }
}

void DressUpScene::addCategoryBarAndDesk() {
    addSprite(kCategoryBarImage, design(kCategoryBarSpot.x, kCategoryBarSpot.y), kCategoryBarZ);
    const auto addArrow = [this](const BarArrowNode& node) {
        eng::Sprite* arrow = addSprite(node.file, design(node.spot.x, node.spot.y), kBarControlZ);
        arrow->setOpacity(node.opacity);
        return arrow;
    };
    categoryBarArrows.nextArrow = addArrow(kNextArrowNode);
    categoryBarArrows.prevArrow = addArrow(kPrevArrowNode);
    // Page 1 shows; page 2 waits just past the left edge.
    for (int page = 1; page <= kBarPageCount; ++page) {
        // Both pages share the row heights and differ only in x: 58 for page 1, -58 for page 2.
        const double x = page == 1 ? kButtonOnBarX : kButtonLeftOfScreenX;
        for (int row = 0; row < kButtonsPerBarPage; ++row) {
            const DressCategory category = kBarPages[page - 1][row];
            // Indexed by category, not by place on the bar: Hair is the top button of page 1,
            // though its code is 2.
            categoryIcon[at(category)] =
                addSprite(dressCategoryRow(category).iconFile, design(x, kBarRowY[row]), kBarControlZ);
        }
    }
    addDeskNodes(*this);
    for (DressCategory family : kThumbnailFamilies)
        addDeskThumbnails(itemThumbnail[at(family)], dressCategoryRow(family).thumbnailStem);
}

void DressUpScene::dressFaceFromMakeupLook() {
    // Only an item the make-up scene can give counts; anything else leaves
    // the layer as it was made.
    for (FaceLayer layer : kDressingOrder) {
        const HeroineLayerRow& row = kFaceLayers[at(layer)];
        // Read once, at set-up; a later change of the look does not reach the sprite from here.
        const int item = *row.look;
        // A look of 0 leaves the layer alone, while 3 shows it with the image ending in "03.png".
        if (item < kFirstItem || item > kLastItem) continue;
        faceOverlay[at(layer)]->setVisible(true);
        faceOverlay[at(layer)]->setTexture(numberedItemFile(row.itemStem, item));
    }
}

bool DressUpScene::touchBegan(eng::Touch* touch, eng::Event*) {
    storeTouchPoint(touch);
    // The four steps run in turn for every press and none ends the dispatch, so one touch can act
    // in more than one of them.
    closePanelOnPressElsewhere();
    pressBarArrows();
    pressCategoryButtons();
    pressDeskArrows();
    return true;
}

}  // namespace game
