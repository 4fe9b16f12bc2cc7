// The make-up scene: the heroine, the five-page category bar, the side desk
// with each category's nine items, and the items applied to her face, hair
// and jewellery, recorded in the MakeupLook for the dress-up scene.
#pragma once

#include <array>

#include "chrome/category_desk_scene.hpp"
#include "scenes/makeup/makeup_categories.hpp"

namespace game {

struct MakeupBurst;
struct BarPhase;

// The row of its settings panel, with the scenes it leads to.
extern const SettingsVariant kMakeUpPanel;

class MakeUpScene : public WithFactories<MakeUpScene, CategoryDeskScene<MakeupCategory, kMakeupCategoryCount>> {
public:
    MakeUpScene();

    bool init() override;
    // The one dispatcher of every press: panel, bar arrows, icons, desk arrows.
    bool touchBegan(eng::Touch* touch, eng::Event* event) override;
    // Applies the item under the lifted finger.
    void touchEnded(eng::Touch* touch, eng::Event* event) override;

    void Items_Sounds();    // "MakeUp_Items.mp3"

    // --- category bar: the slides of one page change each ------------------------
    void Remove_Phase_1();
    void Remove_Phase_2();
    void Remove_Phase_3();
    void Remove_Phase_4();
    void Return_Phase_1();
    void Return_Phase_2();
    void Return_Phase_3();
    void Return_Phase_4();

    // --- side desk: each category's page shows and clear --------------------------
    void Show_Hair1() { showCategoryPage(MakeupCategory::Hair, 1); }
    void Show_Hair2() { showCategoryPage(MakeupCategory::Hair, 2); }
    void Show_Hair3() { showCategoryPage(MakeupCategory::Hair, 3); }
    void remove_Hair() { clearCategory(MakeupCategory::Hair); }
    void Show_Eyelance1() { showCategoryPage(MakeupCategory::EyeLenses, 1); }
    void Show_Eyelance2() { showCategoryPage(MakeupCategory::EyeLenses, 2); }
    void Show_Eyelance3() { showCategoryPage(MakeupCategory::EyeLenses, 3); }
    void remove_Eyelance() { clearCategory(MakeupCategory::EyeLenses); }
    void Show_EyeLine1() { showCategoryPage(MakeupCategory::Eyeliner, 1); }
    void Show_EyeLine2() { showCategoryPage(MakeupCategory::Eyeliner, 2); }
    void Show_EyeLine3() { showCategoryPage(MakeupCategory::Eyeliner, 3); }
    void remove_EyeLine() { clearCategory(MakeupCategory::Eyeliner); }
    void Show_EyeShadow1() { showCategoryPage(MakeupCategory::EyeShadow, 1); }
    void Show_EyeShadow2() { showCategoryPage(MakeupCategory::EyeShadow, 2); }
    void Show_EyeShadow3() { showCategoryPage(MakeupCategory::EyeShadow, 3); }
    void remove_eyeshadow() { clearCategory(MakeupCategory::EyeShadow); }
    void Show_EyeLash1() { showCategoryPage(MakeupCategory::Eyelash, 1); }
    void Show_EyeLash2() { showCategoryPage(MakeupCategory::Eyelash, 2); }
    void Show_EyeLash3() { showCategoryPage(MakeupCategory::Eyelash, 3); }
    void remove_eyelesh() { clearCategory(MakeupCategory::Eyelash); }
    void Show_EyeBrow1() { showCategoryPage(MakeupCategory::Eyebrow, 1); }
    void Show_EyeBrow2() { showCategoryPage(MakeupCategory::Eyebrow, 2); }
    void Show_EyeBrow3() { showCategoryPage(MakeupCategory::Eyebrow, 3); }
    void remove_Eyebrow() { clearCategory(MakeupCategory::Eyebrow); }
    void Show_Blush1() { showCategoryPage(MakeupCategory::Blush, 1); }
    void Show_Blush2() { showCategoryPage(MakeupCategory::Blush, 2); }
    void Show_Blush3() { showCategoryPage(MakeupCategory::Blush, 3); }
    void remove_blush() { clearCategory(MakeupCategory::Blush); }
    void Show_Lips1() { showCategoryPage(MakeupCategory::Lips, 1); }
    void Show_Lips2() { showCategoryPage(MakeupCategory::Lips, 2); }
    void Show_Lips3() { showCategoryPage(MakeupCategory::Lips, 3); }
    void remove_lips() { clearCategory(MakeupCategory::Lips); }
    void Show_Earings1() { showCategoryPage(MakeupCategory::Earrings, 1); }
    void Show_Earings2() { showCategoryPage(MakeupCategory::Earrings, 2); }
    void Show_Earings3() { showCategoryPage(MakeupCategory::Earrings, 3); }
    void remove_Earings() { clearCategory(MakeupCategory::Earrings); }
    void Show_Necklace1() { showCategoryPage(MakeupCategory::Necklace, 1); }
    void Show_Necklace2() { showCategoryPage(MakeupCategory::Necklace, 2); }
    void Show_Necklace3() { showCategoryPage(MakeupCategory::Necklace, 3); }
    void remove_Necklace() { clearCategory(MakeupCategory::Necklace); }
    void Show_Hairband1() { showCategoryPage(MakeupCategory::HairBand, 1); }
    void Show_Hairband2() { showCategoryPage(MakeupCategory::HairBand, 2); }
    void Show_Hairband3() { showCategoryPage(MakeupCategory::HairBand, 3); }
    void remove_Hairband() { clearCategory(MakeupCategory::HairBand); }

    // --- item bursts ----------------------------------------------------------------
    void Hair_Particle();
    void Eyes_Particle();
    void EyeLiner_Particle();
    void EyeShadow_Particle();
    void EyeLesh_Particle();
    void EyeBrow_Particle();
    void Blush_Particle();
    void Lips_Particle();
    void Earring_Particle();
    void Necklace_Particle();
    void Hairband_Particle();

    // --- per-category members, indexed by category code − 1 ---------------------
    std::array<eng::Sprite*, kMakeupCategoryCount> faceOverlay{};
    eng::Sprite* towelSprite = nullptr;

    // Per bar page 1..4 (index page − 1): 1 while that page is shown.
    std::array<int, kCategoryBarPages - 1> barPageActive{};

private:
    // Set-up, in the order the player's view is stacked.
    void resetSceneState();
    void addHeroineAndFace();
    void addCategoryBarAndDesk();
    void addBarArrowsAndIcons();

    // Category bar.
    void pressBarArrows();
    void changeBarPage(int oldPage, int newPage);
    void runBarPhase(const BarPhase& phase);
    void pressCategoryIcons();

    // Side desk arrows.
    void pressDeskArrows();

    // Item application.
    void applyItem(MakeupCategory category, int item);
    void placeBurst(const MakeupBurst& burst);
};

}  // namespace game
