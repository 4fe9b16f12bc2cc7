// Layers and scenes: full-screen nodes that keep their origin at their position.
#include "engine/layer.hpp"

#include "engine/director.hpp"

namespace eng {
namespace {
int pendingInitFailures = 0;
}

Layer::Layer() {
    setIgnoreAnchor(true);
    setAnchorPoint({0.5f, 0.5f});
}

Layer* Layer::create() { return makeAutoreleased<Layer>(); }

bool Layer::init() {
    if (pendingInitFailures > 0) {
        --pendingInitFailures;
        return false;
    }
    setContentSize(Director::instance().visibleSize());
    return true;
}

void Layer::failNextInitsForTesting(int count) { pendingInitFailures = count; }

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
