// The dump of the running scene: its screen, the program-wide state and
// every node in draw order, as one JSON document.
#pragma once

#include <string>

namespace eng {
class Node;
class Scene;
}  // namespace eng

namespace desktop {

// The scene the player is being shown: the running scene, or during a fade
// the scene it fades to.
eng::Scene* currentScene();

// The class name of the scene's screen (its first layer), without namespace:
// "HelloWorld". "Scene" for a scene that holds no layer; "" for none.
std::string screenClassName(const eng::Scene* scene);

std::string dumpScene(const eng::Scene* scene);

// One node's fields (its children not included).
std::string dumpNode(const eng::Node& node, int depth);

}  // namespace desktop
