// Layers (the screens derive from them) and scenes (the roots of the graph).
#pragma once

#include "engine/node.hpp"

namespace eng {

class Layer : public Node {
public:
    Layer();
    static Layer* create();
    // The base set-up: the layer covers the visible area. False when it
    // fails, and the factories give null.
    bool init() override;
    NodeKind kind() const override { return NodeKind::Layer; }
};

class Scene : public Node {
public:
    Scene();
    static Scene* create();
    bool init() override;
    NodeKind kind() const override { return NodeKind::Scene; }
};

}  // namespace eng
