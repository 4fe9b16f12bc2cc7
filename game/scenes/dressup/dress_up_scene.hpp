// The dress-up scene: the heroine in her make-up look, the two-page category
// bar, the side desk with each category's nine items, and the items put on
// her layer by layer, a dress against top and bottom.
#pragma once

#include <array>

#include "chrome/category_desk_scene.hpp"
#include "scenes/dressup/dressup_categories.hpp"

namespace game {

struct DressBurst;

// The row of its settings panel, with the scenes it leads to.
extern const SettingsVariant kDressUpPanel;

class DressUpScene : public WithFactories<DressUpScene, CategoryDeskScene<DressCategory, kDressCategoryCount>> {
public:
    DressUpScene();

    bool init() override;
    // The one dispatcher of every press: panel, bar arrows, buttons, desk arrows.
    bool touchBegan(eng::Touch* touch, eng::Event* event) override;
    // Puts on the item under the lifted finger.
    void touchEnded(eng::Touch* touch, eng::Event* event) override;

    void Item_Sound();    // "MakeUp_Items.mp3"

    // --- side desk: each category's page shows and clear --------------------------
    void Show_Dress1() { showCategoryPage(DressCategory::Dress, 1); }
    void Show_Dress2() { showCategoryPage(DressCategory::Dress, 2); }
    void Show_Dress3() { showCategoryPage(DressCategory::Dress, 3); }
    void remove_Dress() { clearCategory(DressCategory::Dress); }
    void Show_Hair1() { showCategoryPage(DressCategory::Hair, 1); }
    void Show_Hair2() { showCategoryPage(DressCategory::Hair, 2); }
    void Show_Hair3() { showCategoryPage(DressCategory::Hair, 3); }
    void remove_Hair() { clearCategory(DressCategory::Hair); }
    void Show_Necklace1() { showCategoryPage(DressCategory::Necklace, 1); }
    void Show_Necklace2() { showCategoryPage(DressCategory::Necklace, 2); }
    void Show_Necklace3() { showCategoryPage(DressCategory::Necklace, 3); }
    void remove_Necklace() { clearCategory(DressCategory::Necklace); }
    void Show_Braclate1() { showCategoryPage(DressCategory::HairBand, 1); }
    void Show_Braclate2() { showCategoryPage(DressCategory::HairBand, 2); }
    void Show_Braclate3() { showCategoryPage(DressCategory::HairBand, 3); }
    void remove_Braclate() { clearCategory(DressCategory::HairBand); }
    void Show_Earings1() { showCategoryPage(DressCategory::Earrings, 1); }
    void Show_Earings2() { showCategoryPage(DressCategory::Earrings, 2); }
    void Show_Earings3() { showCategoryPage(DressCategory::Earrings, 3); }
    void remove_Earings() { clearCategory(DressCategory::Earrings); }
    void Show_Sox1() { showCategoryPage(DressCategory::Flowers, 1); }
    void Show_Sox2() { showCategoryPage(DressCategory::Flowers, 2); }
    void Show_Sox3() { showCategoryPage(DressCategory::Flowers, 3); }
    void remove_Sox() { clearCategory(DressCategory::Flowers); }
    void Show_Vali1() { showCategoryPage(DressCategory::Veil, 1); }
    void Show_Vali2() { showCategoryPage(DressCategory::Veil, 2); }
    void Show_Vali3() { showCategoryPage(DressCategory::Veil, 3); }
    void remove_Vali() { clearCategory(DressCategory::Veil); }
    void Show_Shoes1() { showCategoryPage(DressCategory::Shoes, 1); }
    void Show_Shoes2() { showCategoryPage(DressCategory::Shoes, 2); }
    void Show_Shoes3() { showCategoryPage(DressCategory::Shoes, 3); }
    void remove_Shoes() { clearCategory(DressCategory::Shoes); }
    void Show_Top1() { showCategoryPage(DressCategory::Top, 1); }
    void Show_Top2() { showCategoryPage(DressCategory::Top, 2); }
    void Show_Top3() { showCategoryPage(DressCategory::Top, 3); }
    void remove_Top() { clearCategory(DressCategory::Top); }
    void Show_Bottom1() { showCategoryPage(DressCategory::Bottom, 1); }
    void Show_Bottom2() { showCategoryPage(DressCategory::Bottom, 2); }
    void Show_Bottom3() { showCategoryPage(DressCategory::Bottom, 3); }
    void remove_Bottom() { clearCategory(DressCategory::Bottom); }

    // --- item bursts ----------------------------------------------------------------
    void Particaldress();       // dress, top and bottom
    void Particalhair();
    void ParticalNeckless();
    void Particalbreclet();     // hair band
    void ParticalFace();        // earrings
    void ParticalSox();         // flowers
    void ParticalBag();         // veil
    void ParticalShoe();

    // --- the heroine's layers, indexed by layer -----------------------------------
    using CategoryDeskScene::at;
    static constexpr std::size_t at(FaceLayer layer) { return static_cast<std::size_t>(layer); }
    static constexpr std::size_t at(OutfitLayer layer) { return static_cast<std::size_t>(layer); }

    // The heroine: her make-up, and her clothes.
    std::array<eng::Sprite*, kFaceLayerCount> faceOverlay{};
    std::array<eng::Sprite*, kOutfitLayerCount> outfitLayer{};
    eng::Sprite* layerSprite(LayerRef layer) const;

private:
    // Set-up, in the order the player's view is stacked.
    void addHeroine();
    void dressFaceFromMakeupLook();
    void addCategoryBarAndDesk();

    // Category bar.
    void pressBarArrows();
    void turnBarPage(int oldPage, int newPage);
    void pressCategoryButtons();

    // Side desk arrows.
    void pressDeskArrows();

    // Item application.
    void putOnItem(DressCategory category, int item);
    void wear(Wearing wearing, LayerRef layer);
    void placeBurst(const DressBurst& burst);
};

}  // namespace game
