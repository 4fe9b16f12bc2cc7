// How the spa tables name a node member of the scene (a member, an element
// of a member array, or an arrow of the tool panel) and a point in design
// or raw coordinates.
#pragma once

#include "chrome/node_slot.hpp"
#include "scenes/spa/spa_scene.hpp"

namespace game::spa {

using NodeSlot = game::NodeSlot<SpaScene>;

// slot<&SpaScene::soapDesk>, slot<&SpaScene::pimples, 3>.
template <auto... Path>
inline constexpr NodeSlot slot = nodeSlot<SpaScene, Path...>;

inline constexpr NodeSlot noNode{};

// A point of a table: design units (scaled by the grid), raw, or the raw
// centre of the visible area (the backdrop).
struct Spot {
    enum class Frame { Design, Raw, VisibleCentre } frame;
    double x, y;
    eng::Vec2 on(const SpaScene& scene) const {
        switch (frame) {
            case Frame::Raw: return {static_cast<float>(x), static_cast<float>(y)};
            case Frame::VisibleCentre: return scene.rawCentre();
            case Frame::Design: break;
        }
        return scene.design(x, y);
    }
};
constexpr Spot design(double x, double y) { return {Spot::Frame::Design, x, y}; }
constexpr Spot raw(double x, double y) { return {Spot::Frame::Raw, x, y}; }
constexpr Spot visibleCentre() { return {Spot::Frame::VisibleCentre, 0, 0}; }

}  // namespace game::spa
