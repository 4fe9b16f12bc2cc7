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

using node_table::design;
using node_table::raw;
using node_table::Spot;
using node_table::visibleCentre;

}  // namespace game::spa
