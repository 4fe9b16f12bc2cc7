// The hair-wash drag table: per step the sprite that follows the finger and
// the particle system that goes with it.
#pragma once

#include "scenes/hairwash/hairwash_steps.hpp"

namespace game::hairwash {

using ParticlesMember = eng::ParticleSystem* HairwashScene::*;

struct DragRow {
    SpriteMember follower;        // a hand, a shower head, the dryer or the towel
    ParticlesMember particles;    // the water spray or the dryer's air; null for none
};

// Steps 1 to 8, in order.
inline constexpr DragRow kDragTable[HairwashScene::kStepCount] = {
    {&HairwashScene::hand1, nullptr},
    {&HairwashScene::showerHead1, &HairwashScene::waterSpray1},
    {&HairwashScene::hand2, nullptr},
    {&HairwashScene::showerHead2, &HairwashScene::waterSpray2},
    {&HairwashScene::hand3, nullptr},
    {&HairwashScene::showerHead3, &HairwashScene::waterSpray3},
    {&HairwashScene::dryer, &HairwashScene::dryerAir},
    {&HairwashScene::towelDrag, nullptr},
};

constexpr const DragRow& dragRow(int step) { return kDragTable[step - 1]; }

// The raw spot where a finger's particle system waits between drags.
inline constexpr float kParticleParking = 2000;

}  // namespace game::hairwash
