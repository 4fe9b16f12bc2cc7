// Design points of the 768 × 1024 grid as frame pixels of a script, for a
// frame whose height maps to 1024 units.
#pragma once

#include <cmath>
#include <sstream>
#include <string>

#include "engine/math.hpp"

namespace desktop::testing {

struct FrameGrid {
    eng::Size frame;
    float scale() const { return frame.height / 1024; }                      // pixels per unit
    float visibleWidth() const { return std::ceil(frame.width / scale()); }
    float scaleX() const { return visibleWidth() / 768; }
    // A design point (placed at x × scaleX, y) in frame pixels, origin top-left.
    eng::Vec2 pixel(float designX, float designY) const {
        return {designX * scaleX() * scale(), (1024 - designY) * scale()};
    }
    std::string at(float designX, float designY) const {
        const eng::Vec2 p = pixel(designX, designY);
        std::ostringstream out;
        out << p.x << " " << p.y;
        return out.str();
    }
};

}  // namespace desktop::testing
