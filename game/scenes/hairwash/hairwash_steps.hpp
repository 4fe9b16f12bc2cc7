// The hair-wash step table: per step its tool icon, the layer it works, its
// completion routine and the tool hinted next.
#pragma once

#include "scenes/hairwash/hairwash_scene.hpp"

namespace game::hairwash {

// How a step's drag works its layer.
enum class ToolKind {
    Lather,   // a shampoo or the conditioner: its layer rises
    Shower,   // rinses the layer the step before built up
    Dryer,    // the dry hair rises while the wet hair fades
    Towel,    // done when the towel's box meets the head towel's
};

using SpriteMember = eng::Sprite* HairwashScene::*;

struct StepRow {
    ToolKind kind;
    SpriteMember icon;
    SpriteMember layer;                    // the towel: the head towel it must meet
    void (HairwashScene::*completion)();   // null for the towel, which ends by the finale
    SpriteMember nextIcon;                 // hinted on completion; null for the towel
};

// Steps 1 to 8, in order.
inline constexpr StepRow kStepTable[HairwashScene::kStepCount] = {
    {ToolKind::Lather, &HairwashScene::shampoo1, &HairwashScene::lather1, &HairwashScene::ParticalCleanStars,
     &HairwashScene::shower1},
    {ToolKind::Shower, &HairwashScene::shower1, &HairwashScene::lather1, &HairwashScene::Particalshawar_01,
     &HairwashScene::shampoo2},
    {ToolKind::Lather, &HairwashScene::shampoo2, &HairwashScene::lather2, &HairwashScene::ParticalCleanStars2,
     &HairwashScene::shower2},
    {ToolKind::Shower, &HairwashScene::shower2, &HairwashScene::lather2, &HairwashScene::Particalshawar_02,
     &HairwashScene::conditioner},
    {ToolKind::Lather, &HairwashScene::conditioner, &HairwashScene::conditionerCoat,
     &HairwashScene::ParticalCleanStars3, &HairwashScene::shower3},
    {ToolKind::Shower, &HairwashScene::shower3, &HairwashScene::conditionerCoat, &HairwashScene::Particalshawar_03,
     &HairwashScene::dryerDesk},
    {ToolKind::Dryer, &HairwashScene::dryerDesk, &HairwashScene::dryHair, &HairwashScene::ParticalCleanStars4,
     &HairwashScene::towelDesk},
    {ToolKind::Towel, &HairwashScene::towelDesk, &HairwashScene::headTowel, nullptr, nullptr},
};

constexpr const StepRow& stepRow(int step) { return kStepTable[step - 1]; }

}  // namespace game::hairwash
