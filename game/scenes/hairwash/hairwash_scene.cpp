// The HairwashScene factories, waiting for the scene.
#include "scenes/hairwash/hairwash_scene.hpp"

namespace game {

HairwashScene* HairwashScene::create() { return nullptr; }

eng::Scene* HairwashScene::createScene() { return nullptr; }

}  // namespace game
