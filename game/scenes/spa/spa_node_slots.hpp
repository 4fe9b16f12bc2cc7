// How the spa tables name a node member of the scene (a single member or an
// element of a member array) and a point in design or raw coordinates.
#pragma once

#include <type_traits>

#include "engine/node.hpp"
#include "scenes/spa/spa_scene.hpp"

namespace game::spa {

// Reads and writes one node member; empty for "no node".
struct NodeSlot {
    eng::Node* (*read)(const SpaScene&) = nullptr;
    void (*write)(SpaScene&, eng::Node*) = nullptr;

    eng::Node* of(const SpaScene& scene) const { return read ? read(scene) : nullptr; }
    explicit constexpr operator bool() const { return read != nullptr; }
};

template <auto Member, int Index>
constexpr auto& memberOf(SpaScene& scene) {
    if constexpr (Index == 0)
        return scene.*Member;
    else
        return (scene.*Member)[Index];
}

template <auto Member, int Index>
eng::Node* readSlot(const SpaScene& scene) {
    return memberOf<Member, Index>(const_cast<SpaScene&>(scene));
}

template <auto Member, int Index>
void writeSlot(SpaScene& scene, eng::Node* node) {
    auto& member = memberOf<Member, Index>(scene);
    member = static_cast<std::remove_reference_t<decltype(member)>>(node);
}

// slot<&SpaScene::soapDesk>, slot<&SpaScene::pimples, 3>.
template <auto Member, int Index = 0>
inline constexpr NodeSlot slot{&readSlot<Member, Index>, &writeSlot<Member, Index>};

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
