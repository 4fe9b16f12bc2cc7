// Layers and scenes: full-screen nodes that keep their origin at their position.
#include "engine/layer.hpp"

#include "engine/director.hpp"
#include "layer_init_failures.hpp"

namespace eng {

// Sizes layers and scenes to the director's visible area once, at init; with no view set that size
// is the default Size{}.
Layer::Layer() {
    setIgnoreAnchor(true);
    setAnchorPoint({0.5f, 0.5f});
}

Layer* Layer::create() { return makeAutoreleased<Layer>(); }

bool Layer::init() {
    // Set to 2, the counter makes the next two inits fail and the third succeed; Scene::init()
    // doesn't consult it.
    if (detail::layerInitFailuresToCome > 0) {
        --detail::layerInitFailuresToCome;
        return false;
    }
    setContentSize(Director::instance().visibleSize());
    return true;
}

Scene::Scene() {
    setIgnoreAnchor(true);
    setAnchorPoint({0.5f, 0.5f});
}

Scene* Scene::create() { return makeAutoreleased<Scene>(); }

bool Scene::init() {
    setContentSize(Director::instance().visibleSize());
    return true;
}

}  // namespace eng
