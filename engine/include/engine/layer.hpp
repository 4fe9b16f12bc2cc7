// Layers (the screens derive from them) and scenes (the roots of the graph).
#pragma once

#include "engine/node.hpp"

namespace eng {

class Layer : public Node {
public:
    Layer();
    static Layer* create();
    // The base set-up. Tests can make it fail to exercise the factories' null path.
    bool init() override;
    NodeKind kind() const override { return NodeKind::Layer; }

    static void failNextInitsForTesting(int count);
};

class Scene : public Node {
public:
    Scene();
    static Scene* create();
    bool init() override;
    NodeKind kind() const override { return NodeKind::Scene; }
};

}  // namespace eng
