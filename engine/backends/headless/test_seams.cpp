// Failure injection that only the headless back end's users (the tests) reach.
#include "engine/headless.hpp"
#include "layer_init_failures.hpp"

namespace eng {

void failNextLayerInits(int count) { detail::layerInitFailuresToCome = count; }

}  // namespace eng
