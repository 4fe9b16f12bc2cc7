// Putting an item on the heroine: the thumbnail under the lifted finger, the
// layers it shows and hides, the layer's new image, the burst and the sound.
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "scenes/dressup/dress_up_scene.hpp"

namespace game {
namespace {

// The order a lift tests the categories in, with the burst of each.
struct ItemBurstRow {
    DressCategory category;
    void (DressUpScene::*burst)();
};
constexpr ItemBurstRow kItemTestOrder[] = {
    {DressCategory::Hair, &DressUpScene::Particalhair},
    {DressCategory::Dress, &DressUpScene::Particaldress},
    {DressCategory::Top, &DressUpScene::Particaldress},
    {DressCategory::Bottom, &DressUpScene::Particaldress},
    {DressCategory::Necklace, &DressUpScene::ParticalNeckless},
    {DressCategory::HairBand, &DressUpScene::Particalbreclet},
    {DressCategory::Earrings, &DressUpScene::ParticalFace},
    {DressCategory::Flowers, &DressUpScene::ParticalSox},
    {DressCategory::Veil, &DressUpScene::ParticalBag},
    {DressCategory::Shoes, &DressUpScene::ParticalShoe},
};

}  // namespace

void DressUpScene::touchEnded(eng::Touch* touch, eng::Event*) {
    storeTouchPoint(touch);
    eng::log("X==>%f,Y==%f", static_cast<double>(touchPoint.x), static_cast<double>(touchPoint.y));
    // One lift can put on several items: the last one put on stays.
    for (const ItemBurstRow& row : kItemTestOrder) {
        liftOnThumbnails(row.category, [&](int item) {
            putOnItem(row.category, item);
            (this->*row.burst)();
            Item_Sound();
        });
    }
}

void DressUpScene::putOnItem(DressCategory category, int item) {
    const DressCategoryRow& row = dressCategoryRow(category);
    tapPulse(itemThumbnail[at(category)][static_cast<std::size_t>(item - 1)]);
    wear(row.wearing, row.layer);
    layerSprite(row.layer)->setTexture(numberedItemFile(layerRow(row.layer).itemStem, item));
}

void DressUpScene::wear(Wearing wearing, LayerRef layer) {
    eng::Sprite* dress = outfitLayer[at(OutfitLayer::Dress)];
    eng::Sprite* top = outfitLayer[at(OutfitLayer::Top)];
    eng::Sprite* bottom = outfitLayer[at(OutfitLayer::Bottom)];
    switch (wearing) {
        case Wearing::ImageOnly: break;
        case Wearing::ShowLayer: layerSprite(layer)->setVisible(true); break;
        // A hidden layer keeps its image, so going back shows the last one chosen.
        case Wearing::Dress:
            dress->setVisible(true);
            top->setVisible(false);
            bottom->setVisible(false);
            break;
        case Wearing::Separates:
            top->setVisible(true);
            bottom->setVisible(true);
            dress->setVisible(false);
            break;
    }
}

}  // namespace game
