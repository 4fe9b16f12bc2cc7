// The 8-bit opacity steps that treatments and washes work a layer with,
// computed in int and clamped, so a step never wraps round.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/node.hpp"

namespace game {

inline constexpr int kOpaque = 255;

// Adds `step` (negative to fade) and returns the new opacity.
inline int stepOpacity(eng::Node* node, int step) {
    const int opacity = std::clamp(static_cast<int>(node->getOpacity()) + step, 0, kOpaque);
    node->setOpacity(static_cast<std::uint8_t>(opacity));
    return opacity;
}

}  // namespace game
