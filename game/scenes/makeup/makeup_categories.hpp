// The eleven make-up categories: their codes and, one row each, their icon
// and its spots on the category bar, their thumbnails on the side desk,
// their overlay on the heroine and their global in the MakeupLook.
#pragma once

#include <array>
#include <limits>

#include "app/program_state.hpp"
#include "chrome/side_desk.hpp"

namespace game {

// The code of a make-up category; 0 is none.
enum class MakeupCategory : int {
    None = 0,
    Hair = 1,
    EyeLenses = 2,
    Eyeliner = 3,
    EyeShadow = 4,
    Eyelash = 5,
    Eyebrow = 6,
    Blush = 7,
    Lips = 8,
    Earrings = 9,
    Necklace = 10,
    HairBand = 11,
};

inline constexpr int kMakeupCategoryCount = 11;
inline constexpr int kCategoryBarPages = 5;   // bar pages 0..4

constexpr int code(MakeupCategory category) { return static_cast<int>(category); }
constexpr bool isMakeupCategory(int code) { return code >= 1 && code <= kMakeupCategoryCount; }

// A spot an icon never takes: page 0's icons are never right-parked and
// page 4's never left-parked.
inline constexpr DesignPoint kNoSpot{std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::quiet_NaN()};

// What applying an item does to the category's overlay before its image changes.
enum class OverlayChange {
    ImageOnly,            // the overlay shows from the set-up on
    ShowThenImage,
    TowelOffThenShow,     // a hair style takes the towel off first
};

struct MakeupCategoryRow {
    MakeupCategory category;
    // Category bar: the icon, its bar page (0..4) and its three spots.
    const char* iconFile;
    int barPage;
    DesignPoint iconOnScreen;
    DesignPoint iconLeftParked;
    DesignPoint iconRightParked;    // also where the set-up puts icons of pages 1..4
    // Side desk: thumbnail N is thumbnailStem + "0N.png".
    const char* thumbnailStem;
    DeskLayout desk;
    bool upArrowLogsItemStep;       // the desk's up arrow writes "ITEM_STEP = %d"
    // Heroine: the overlay as the set-up makes it, and item N's image.
    const char* overlayAtSetUp;
    const char* overlayStem;
    DesignPoint overlayPosition;
    int overlayZ;
    bool overlayShownAtSetUp;
    OverlayChange change;
    int* look;                      // its global in the MakeupLook
};

inline constexpr DeskLayout kDeskA{kDeskProfileA, false};
inline constexpr DeskLayout kDeskB{kDeskProfileB, false};
inline constexpr DeskLayout kDeskBLowNinth{kDeskProfileB, true};

// In code order 1..11.
inline constexpr std::array<MakeupCategoryRow, kMakeupCategoryCount> kMakeupCategories{{
    {MakeupCategory::Hair, "hair_desk.png", 0, {220, 80}, {-780, 80}, kNoSpot,
     "makeup_hair_thumb_", kDeskA, false,
     "makeup_hair_01.png", "makeup_hair_", {369.0242, 392.196808}, 9, false, OverlayChange::TowelOffThenShow,
     &BRIDGE_HAIR},
    {MakeupCategory::EyeLenses, "eye_desk.png", 0, {500, 96}, {-500, 96}, kNoSpot,
     "makeup_eye_thumb_", kDeskB, true,
     "makeup_eyes_01.png", "makeup_eyes_", {364.03241, 548.939331}, 5, true, OverlayChange::ImageOnly,
     &BRIDGE_EYES},
    {MakeupCategory::Eyeliner, "eyeliner_desk.png", 1, {250, 115}, {-750, 115}, {1200, 115},
     "makeup_eyeliner_thumb_", kDeskB, true,
     "makeup_eye_liner_01.png", "makeup_eye_liner_", {364.03241, 552.9328}, 5, false, OverlayChange::ShowThenImage,
     &BRIDGE_EYELINER},
    {MakeupCategory::EyeShadow, "eye_shadow.png", 1, {500, 110}, {-500, 110}, {1200, 110},
     "makeup_eyeshadow_thumb_", kDeskB, true,
     "makeup_eye_shadow_01.png", "makeup_eye_shadow_", {364.03241, 559.921265}, 4, false,
     OverlayChange::ShowThenImage, &BRIDGE_EYESHADOW},
    {MakeupCategory::Eyelash, "eyelesh_desk.png", 2, {280, 110}, {-720, 110}, {1200, 110},
     "makeup_eye_lash_thumb_", kDeskB, true,
     "makeup_eyelash_01.png", "makeup_eyelash_", {364.03241, 557.922974}, 5, false, OverlayChange::ShowThenImage,
     &BRIDGE_EYELESH},
    {MakeupCategory::Eyebrow, "eyebrow_desk.png", 2, {520, 110}, {-480, 110}, {1200, 110},
     "makeup_eyebrow_thumb_", kDeskB, true,
     "makeup_eyebrow_01.png", "makeup_eyebrow_", {365.030731, 597.859009}, 9, true, OverlayChange::ShowThenImage,
     &BRIDGE_EYEBROW},
    {MakeupCategory::Blush, "makeup_Blush_desk.png", 3, {220, 90}, {-780, 110}, {1200, 90},
     "makeup_blusher_thumb_", kDeskB, true,
     "makeup_blusher_01.png", "makeup_blusher_", {365.030731, 443.11319}, 5, false, OverlayChange::ShowThenImage,
     &BRIDGE_BLUZER},
    {MakeupCategory::Lips, "lips_desk.png", 3, {384, 100}, {-616, 100}, {1200, 100},
     "makeup_lipstik_thumb_", kDeskBLowNinth, true,
     "makeup_lips.png", "makeup_lips_", {364.03241, 413.162323}, 9, true, OverlayChange::ShowThenImage,
     &BRIDGE_LIPS},
    {MakeupCategory::Earrings, "ering_desk.png", 3, {580, 105}, {-420, 110}, {1200, 105},
     "makeup_ering_thumb_", kDeskBLowNinth, true,
     "makeup_ering_01.png", "makeup_ering_", {365.030731, 414.160706}, 9, false, OverlayChange::ShowThenImage,
     &BRIDGE_EARINGS},
    {MakeupCategory::Necklace, "necklace_desk.png", 4, {280, 100}, kNoSpot, {1200, 100},
     "makeup_necklace_thumb_", kDeskBLowNinth, true,
     "makeup_necklace_01.png", "makeup_necklace_", {367.027466, 147.598526}, 5, false, OverlayChange::ShowThenImage,
     &BRIDGE_NECKLACE},
    {MakeupCategory::HairBand, "hair_band_desk.png", 4, {520, 80}, kNoSpot, {1200, 80},
     "makeup_hair_band_thumb_", kDeskBLowNinth, true,
     "makeup_hair_band_01.png", "makeup_hair_band_", {332.084839, 760.591675}, 9, false,
     OverlayChange::ShowThenImage, &BRIDGE_HAIRBAND},
}};

// The row of a category code 1..11.
constexpr const MakeupCategoryRow& rowOf(int code) { return kMakeupCategories[static_cast<std::size_t>(code - 1)]; }
constexpr const MakeupCategoryRow& rowOf(MakeupCategory category) { return rowOf(code(category)); }

// How a category's thumbnails stand on the side desk.
constexpr const DeskLayout& deskLayoutOf(MakeupCategory category) { return rowOf(category).desk; }

// The bar page (0..4) that carries a category's icon.
constexpr int barPageOf(MakeupCategory category) { return rowOf(category).barPage; }

// Where the set-up puts a category's icon: on screen for bar page 0, else right-parked.
constexpr DesignPoint iconAtSetUp(const MakeupCategoryRow& row) {
    return row.barPage == 0 ? row.iconOnScreen : row.iconRightParked;
}

}  // namespace game
