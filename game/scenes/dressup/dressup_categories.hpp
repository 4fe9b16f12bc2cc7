// The ten dress-up categories: their codes and, one row each, their button
// on the category bar, their thumbnails on the side desk and the layer of
// the heroine that their items dress; and the orders the scene walks them in.
#pragma once

#include <array>

#include "chrome/side_desk.hpp"
#include "scenes/dressup/dressup_nodes.hpp"

namespace game {

// The code of a dress-up category; 0 is none.
enum class DressCategory : int {
    None = 0,
    Dress = 1,
    Hair = 2,
    Necklace = 3,
    HairBand = 4,
    Earrings = 5,
    Flowers = 6,
    Veil = 7,
    Shoes = 8,
    Top = 9,
    Bottom = 10,
};

inline constexpr int kDressCategoryCount = 10;

constexpr int code(DressCategory category) { return static_cast<int>(category); }

// What an item does to the heroine's layers before its image changes.
enum class Wearing {
    ImageOnly,    // the hair: always shown
    ShowLayer,    // an accessory: shown from its first item on
    Dress,        // the dress shown, top and bottom hidden
    Separates,    // top and bottom shown, the dress hidden
};

struct DressCategoryRow {
    DressCategory category;
    const char* iconFile;
    // Thumbnail N is thumbnailStem + "0N.png".
    const char* thumbnailStem;
    LayerRef layer;
    Wearing wearing;
};

// In code order 1..10.
inline constexpr std::array<DressCategoryRow, kDressCategoryCount> kDressCategories{{
    {DressCategory::Dress, "dressup_dress_btn.png", "dressup_dress_thumb_", layerRef(OutfitLayer::Dress),
     Wearing::Dress},
    {DressCategory::Hair, "dressup_hairstyles_btn.png", "dressup_hair_thumb_", layerRef(FaceLayer::Hair),
     Wearing::ImageOnly},
    {DressCategory::Necklace, "dressup_necklace_btn.png", "dressup_necklace_thumb_", layerRef(FaceLayer::Necklace),
     Wearing::ShowLayer},
    {DressCategory::HairBand, "dressup_bracelet.png", "dressup_hair_band_thumb_", layerRef(FaceLayer::HairBand),
     Wearing::ShowLayer},
    {DressCategory::Earrings, "dressup_erring.png", "dressup_ering_thums_", layerRef(FaceLayer::Earrings),
     Wearing::ShowLayer},
    {DressCategory::Flowers, "dressup_flowers.png", "dressup_flower_thumb_", layerRef(OutfitLayer::Flowers),
     Wearing::ShowLayer},
    {DressCategory::Veil, "dressup_vali.png", "dressup_veli_thumb_", layerRef(OutfitLayer::Veil), Wearing::ShowLayer},
    {DressCategory::Shoes, "dressup_shoes_btn.png", "dressup_Shoes_thumb_", layerRef(OutfitLayer::Shoes),
     Wearing::ShowLayer},
    {DressCategory::Top, "dressup_top.png", "dressup_top_thumb_", layerRef(OutfitLayer::Top), Wearing::Separates},
    {DressCategory::Bottom, "dressup_bottom.png", "dressup_bottom_thumb_", layerRef(OutfitLayer::Bottom),
     Wearing::Separates},
}};

constexpr const DressCategoryRow& dressCategoryRow(DressCategory category) {
    return kDressCategories[static_cast<std::size_t>(code(category) - 1)];
}

// Every dress-up category's thumbnails share one desk look.
inline constexpr DeskLayout kDressUpDeskLayout{kDeskProfileA, false};
constexpr const DeskLayout& deskLayoutOf(DressCategory) { return kDressUpDeskLayout; }

// The bar's two pages, buttons from the top of the bar down. A page's
// buttons sit at x 58 while it shows; this is also the order the buttons are
// created in and the order a page's categories are cleared in.
inline constexpr int kBarPageCount = 2;
inline constexpr int kButtonsPerBarPage = 5;
inline constexpr double kBarRowY[kButtonsPerBarPage] = {618, 500, 387, 273, 163};
inline constexpr DressCategory kBarPages[kBarPageCount][kButtonsPerBarPage] = {
    {DressCategory::Hair, DressCategory::Dress, DressCategory::Top, DressCategory::Bottom, DressCategory::Necklace},
    {DressCategory::HairBand, DressCategory::Earrings, DressCategory::Veil, DressCategory::Flowers,
     DressCategory::Shoes},
};
inline constexpr double kButtonOnBarX = 58;
inline constexpr double kButtonLeftOfScreenX = -58;   // the page not shown yet, and page 1 while 2 shows
inline constexpr double kButtonRightParkedX = 1500;   // page 2 after a turn back to page 1

// The order the touch-began handler tests the category buttons in.
inline constexpr DressCategory kButtonTestOrder[] = {
    DressCategory::Dress,    DressCategory::Hair,     DressCategory::Necklace, DressCategory::Top,
    DressCategory::Bottom,   DressCategory::HairBand, DressCategory::Earrings, DressCategory::Flowers,
    DressCategory::Veil,     DressCategory::Shoes,
};

// The order the set-up creates the thumbnail families in.
inline constexpr DressCategory kThumbnailFamilies[] = {
    DressCategory::Dress,    DressCategory::Top,      DressCategory::Bottom,   DressCategory::Hair,
    DressCategory::Necklace, DressCategory::HairBand, DressCategory::Earrings, DressCategory::Flowers,
    DressCategory::Veil,     DressCategory::Shoes,
};

// The bar page (1 or 2) that carries a category's button.
constexpr int barPageOf(DressCategory category) {
    for (int page = 0; page < kBarPageCount; ++page)
        for (DressCategory onPage : kBarPages[page])
            if (onPage == category) return page + 1;
    return 0;
}

}  // namespace game
