// Small helpers shared by the action implementations.
#pragma once

#include "frame_timing.hpp"

namespace eng::detail {

template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

// Absolute interpolation; exact at both ends (t = 0 gives from, t = 1 gives to).
inline float lerp(float from, float to, float t) {
    const double u = t;
    return static_cast<float>(static_cast<double>(from) * (1.0 - u) + static_cast<double>(to) * u);
}

}  // namespace eng::detail
