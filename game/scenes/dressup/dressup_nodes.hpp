// The dress-up scene's layout as data: the heroine's sixteen layers, the
// order the set-up stacks her nodes in, the face dressed from the
// MakeupLook, and the category bar's nodes.
#pragma once

#include <array>
#include <cstdint>

#include "app/program_state.hpp"
#include "chrome/side_desk.hpp"

namespace game {

// The heroine's layers that take a MakeupLook item.
enum class FaceLayer : int { EyeShadow, Lips, Eyes, Blusher, Eyebrow, Eyelash, Hair, Necklace, Earrings, HairBand };
inline constexpr int kFaceLayerCount = 10;

// Her clothing layers.
enum class OutfitLayer : int { Dress, Bottom, Top, Flowers, Shoes, Veil };
inline constexpr int kOutfitLayerCount = 6;

// One of the heroine's nodes: a plain sprite, a face overlay or an outfit layer.
enum class LayerKind { Plain, Face, Outfit };
struct LayerRef {
    LayerKind kind;
    int index;
};
constexpr LayerRef layerRef(FaceLayer layer) { return {LayerKind::Face, static_cast<int>(layer)}; }
constexpr LayerRef layerRef(OutfitLayer layer) { return {LayerKind::Outfit, static_cast<int>(layer)}; }

// A layer as the set-up makes it: item N's image is itemStem + "0N.png",
// and it starts with item 1's.
struct HeroineLayerRow {
    const char* itemStem;
    DesignPoint spot;
    int z;
    bool shownAtSetUp;
    int* look;   // its MakeupLook global; null for clothing
};

// By FaceLayer.
inline constexpr std::array<HeroineLayerRow, kFaceLayerCount> kFaceLayers{{
    {"dressup_eye_shadow_", {389.989746, 813.504761}, 2, false, &BRIDGE_EYESHADOW},
    {"dressup_lips_", {389.989746, 765.583496}, 2, true, &BRIDGE_LIPS},
    {"dressup_eye_", {389.989746, 810.509766}, 2, true, &BRIDGE_EYES},
    {"dressup_blusher_", {389.989746, 775.567139}, 2, false, &BRIDGE_BLUZER},
    {"dressup_eyebrow_", {389.989746, 829.478577}, 2, true, &BRIDGE_EYEBROW},
    {"dressup_eyelash_", {390.988098, 814.503174}, 2, false, &BRIDGE_EYELESH},
    {"dressup_hair_", {380.006134, 760.591675}, 7, true, &BRIDGE_HAIR},
    {"dressup_necklace_", {387.993011, 682.719604}, 4, false, &BRIDGE_NECKLACE},
    {"dressup_ering_", {390.991425, 766.581848}, 8, true, &BRIDGE_EARINGS},
    {"dressup_bracelets_", {377.011047, 891.376831}, 8, false, &BRIDGE_HAIRBAND},
}};

// By OutfitLayer. The heroine starts in dress 1, her separates hidden.
inline constexpr std::array<HeroineLayerRow, kOutfitLayerCount> kOutfitLayers{{
    {"dressup_saree_", {409.95694, 631.803284}, 4, true, nullptr},
    {"dressup_bottom_", {388.991425, 436.124634}, 4, false, nullptr},
    {"dressup_top_", {381.004486, 635.796692}, 4, false, nullptr},
    {"dressup_sox_", {344.065186, 232.05752}, 3, true, nullptr},
    {"dressup_shoes_", {325.096344, 192.526382}, 9, true, nullptr},
    {"dressup_veli_", {435.914307, 580.886841}, 10, false, nullptr},
}};

constexpr const HeroineLayerRow& layerRow(LayerRef layer) {
    return layer.kind == LayerKind::Face ? kFaceLayers[static_cast<std::size_t>(layer.index)]
                                         : kOutfitLayers[static_cast<std::size_t>(layer.index)];
}

// The heroine's nodes in creation order, after the full-screen background.
// Equal z draws in this order, so it is part of the look: the hand over the
// outfit, the eye background under the eyes.
struct HeroineNode {
    LayerRef layer;
    const char* file;   // plain sprites only
    DesignPoint spot;
    int z;
};
constexpr HeroineNode plainNode(const char* file, DesignPoint spot, int z) { return {{LayerKind::Plain, 0}, file, spot, z}; }
constexpr HeroineNode layerNode(FaceLayer layer) { return {layerRef(layer), nullptr, {}, 0}; }
constexpr HeroineNode layerNode(OutfitLayer layer) { return {layerRef(layer), nullptr, {}, 0}; }

inline constexpr const char* kBackgroundImage = "dressup_bg.png";
inline constexpr DesignPoint kHeroineSpot{409.95694, 487.041016};
inline constexpr HeroineNode kHeroineNodes[] = {
    plainNode("zolva_dressup_character.png", kHeroineSpot, 2),
    plainNode("on_hand.png", kHeroineSpot, 5),
    layerNode(FaceLayer::EyeShadow),
    plainNode("dressup_eyeback.png", kHeroineSpot, 2),
    layerNode(FaceLayer::Lips),
    layerNode(FaceLayer::Eyes),
    layerNode(FaceLayer::Blusher),
    layerNode(FaceLayer::Eyebrow),
    layerNode(FaceLayer::Eyelash),
    layerNode(FaceLayer::Hair),
    layerNode(OutfitLayer::Dress),
    layerNode(OutfitLayer::Bottom),
    layerNode(OutfitLayer::Top),
    layerNode(FaceLayer::Necklace),
    layerNode(FaceLayer::Earrings),
    layerNode(OutfitLayer::Flowers),
    layerNode(OutfitLayer::Shoes),
    layerNode(FaceLayer::HairBand),
    layerNode(OutfitLayer::Veil),
};

// The order the face reads the MakeupLook in (every make-up category but
// the eyeliner, which has no layer here).
inline constexpr FaceLayer kDressingOrder[] = {
    FaceLayer::Hair,     FaceLayer::Eyes,    FaceLayer::Eyebrow,  FaceLayer::Eyelash,  FaceLayer::EyeShadow,
    FaceLayer::Lips,     FaceLayer::Blusher, FaceLayer::Earrings, FaceLayer::Necklace, FaceLayer::HairBand,
};

// The category bar: its panel, and the two arrows that turn it.
inline constexpr const char* kCategoryBarImage = "dressup_pnl.png";
inline constexpr DesignPoint kCategoryBarSpot{67, 393};
inline constexpr int kCategoryBarZ = 49;
inline constexpr int kBarControlZ = 50;   // the arrows and the category buttons

struct BarArrowNode {
    const char* file;
    DesignPoint spot;
    std::uint8_t opacity;
};
inline constexpr BarArrowNode kNextArrowNode{"dressup_down.png", {51, 67.729721}, 255};
inline constexpr BarArrowNode kPrevArrowNode{"dressup_up.png", {51, 718}, 50};

}  // namespace game
