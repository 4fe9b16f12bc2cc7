// How many of the coming base set-ups of a layer fail. Only the headless
// back end's test seam sets it, so tests can reach the factories' null path
// while the engine's public face offers no way to.
#pragma once

namespace eng::detail {

inline int layerInitFailuresToCome = 0;

}  // namespace eng::detail
