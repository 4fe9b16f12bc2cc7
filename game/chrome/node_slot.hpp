// How a scene's tables name one of its node members: a member, an element of
// a member array (numbered from 1), or a member of a member. A slot creates
// the node of its member's own type and stores it there, so a table row
// cannot put one kind of node into a member of another. On slots stands the
// node table a scene builds its nodes from, row by row, in creation order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>

#include "chrome/screen.hpp"
#include "engine/node.hpp"

namespace game {

namespace node_slot {

template <class MemberPointer>
struct MemberOwner;
template <class Owner, class Field>
struct MemberOwner<Field Owner::*> {
    using type = Owner;
};

// The field that a path of member pointers and array indices reaches from `at`.
template <auto Step, auto... Rest, class At>
constexpr auto& follow(At& at) {
    if constexpr (std::is_member_object_pointer_v<decltype(Step)>) {
        static_assert(std::is_base_of_v<typename MemberOwner<decltype(Step)>::type, std::remove_cv_t<At>>,
                      "each member of a path belongs to what the path has reached");
        auto& field = at.*Step;
        if constexpr (sizeof...(Rest) == 0)
            return field;
        else
            return follow<Rest...>(field);
    } else {
        static_assert(std::is_integral_v<decltype(Step)>, "a path step is a member pointer or an index");
        static_assert(std::is_array_v<At>, "an index follows an array member");
        static_assert(Step >= 1 && static_cast<std::size_t>(Step) < std::extent_v<At>,
                      "arrays are numbered from 1, and the index lies within the array");
        auto& element = at[Step];
        if constexpr (sizeof...(Rest) == 0)
            return element;
        else
            return follow<Rest...>(element);
    }
}

}  // namespace node_slot

// What the path names in Scene: a pointer to a node type that can be made
// from a file.
template <class Scene, auto... Path>
struct SlotTraits {
    using Field = std::remove_reference_t<decltype(node_slot::follow<Path...>(std::declval<Scene&>()))>;
    static_assert(std::is_pointer_v<Field> && std::is_base_of_v<eng::Node, std::remove_pointer_t<Field>>,
                  "a slot names a pointer to a node");
    using Node = std::remove_pointer_t<Field>;
};

// One node member of Scene; empty for "no node". `create` makes the node
// from its file, stores it and hands it on for placing.
template <class Scene>
struct NodeSlot {
    eng::Node* (*read)(const Scene&) = nullptr;
    eng::Node* (*create)(Scene&, const char* file) = nullptr;

    eng::Node* of(const Scene& scene) const { return read ? read(scene) : nullptr; }
    explicit constexpr operator bool() const { return read != nullptr; }
};

template <class Scene, auto... Path>
eng::Node* readSlot(const Scene& scene) {
    typename SlotTraits<Scene, Path...>::Node* node = node_slot::follow<Path...>(scene);
    return node;
}

template <class Scene, auto... Path>
eng::Node* createInSlot(Scene& scene, const char* file) {
    using Node = typename SlotTraits<Scene, Path...>::Node;
    Node* node = Node::create(file);
    node_slot::follow<Path...>(scene) = node;
    return node;
}

// nodeSlot<SpaScene, &SpaScene::soapDesk>, nodeSlot<SpaScene, &SpaScene::pimples, 3>,
// nodeSlot<SpaScene, &SpaScene::toolArrows, &PageArrows::nextArrow>.
template <class Scene, auto... Path>
inline constexpr NodeSlot<Scene> nodeSlot{&readSlot<Scene, Path...>, &createInSlot<Scene, Path...>};

namespace node_table {

// A point of a table: design units (scaled by the grid), raw, or the raw
// centre of the visible area (a backdrop).
struct Spot {
    enum class Frame { Design, Raw, VisibleCentre } frame;
    double x, y;
    eng::Vec2 on(const Screen& screen) const {
        switch (frame) {
            case Frame::Raw: return {static_cast<float>(x), static_cast<float>(y)};
            case Frame::VisibleCentre: return screen.rawCentre();
            case Frame::Design: break;
        }
        return screen.design(x, y);
    }
};
constexpr Spot design(double x, double y) { return {Spot::Frame::Design, x, y}; }
constexpr Spot raw(double x, double y) { return {Spot::Frame::Raw, x, y}; }
constexpr Spot visibleCentre() { return {Spot::Frame::VisibleCentre, 0, 0}; }

// How a node is scaled once its slot has made it and placed it at its spot.
enum class Placement {
    OnGrid,      // by (scaleX, scaleY), times the row's factor
    Particles,   // particles that follow a finger: uniformly by scaleX, so they keep their shape on any screen
    Unscaled,    // never scaled (the spa's steam)
};

// One node of a scene, numbered from 1 in creation order.
template <class Scene>
struct Row {
    int number;
    NodeSlot<Scene> member;
    const char* file;
    Spot position;
    int z;
    Placement placement = Placement::OnGrid;
    bool hidden = false;
    int opacity = 255;
    float rotation = 0;
    double scaleFactor = 1;
    bool turnsAboutFoot = false;

    constexpr Row hide() const { Row row = *this; row.hidden = true; return row; }
    constexpr Row withOpacity(int value) const { Row row = *this; row.opacity = value; return row; }
    constexpr Row turned(float degrees) const { Row row = *this; row.rotation = degrees; return row; }
    constexpr Row scaledBy(double factor) const { Row row = *this; row.scaleFactor = factor; return row; }
    constexpr Row aboutFoot() const { Row row = *this; row.turnsAboutFoot = true; return row; }
};

template <class Scene>
constexpr Row<Scene> sprite(int number, NodeSlot<Scene> member, const char* file, Spot position, int z) {
    return {number, member, file, position, z};
}
template <class Scene>
constexpr Row<Scene> particles(int number, NodeSlot<Scene> member, const char* file, Spot position, int z) {
    return {number, member, file, position, z, Placement::Particles};
}
template <class Scene>
constexpr Row<Scene> unscaled(int number, NodeSlot<Scene> member, const char* file, Spot position, int z) {
    return {number, member, file, position, z, Placement::Unscaled};
}

// The rows number the nodes 1 to N, in order.
template <class Scene, std::size_t N>
constexpr bool numberedInOrder(const Row<Scene> (&rows)[N]) {
    int expected = 1;
    for (const Row<Scene>& row : rows)
        if (row.number != expected++) return false;
    return true;
}

// Makes every node of the table, places it and adds it to the scene.
template <class Scene>
void build(Scene& scene, std::span<const Row<Scene>> rows) {
    for (const Row<Scene>& row : rows) {
        eng::Node* node = row.member.create(scene, row.file);
        node->setPosition(row.position.on(scene));
        switch (row.placement) {
            case Placement::OnGrid:
                node->setScaleX(static_cast<float>(row.scaleFactor * scene.scaleX));
                node->setScaleY(static_cast<float>(row.scaleFactor * scene.scaleY));
                break;
            case Placement::Particles: node->setScale(scene.scaleX); break;
            case Placement::Unscaled: break;
        }
        if (row.turnsAboutFoot) node->setAnchorPoint({0.5f, 0});
        scene.addChild(node, row.z);
        if (row.hidden) node->setVisible(false);
        node->setOpacity(static_cast<std::uint8_t>(row.opacity));
        if (row.rotation != 0) node->setRotation(row.rotation);
    }
}

}  // namespace node_table

}  // namespace game
