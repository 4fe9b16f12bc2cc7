// How a scene's tables name one of its node members: a member, an element of
// a member array (numbered from 1), or a member of a member. A slot creates
// the node of its member's own type and stores it there, so a table row
// cannot put one kind of node into a member of another.
#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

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

}  // namespace game
