// The DressUpScene factories, waiting for the scene.
#include "scenes/dressup/dress_up_scene.hpp"

namespace game {

DressUpScene* DressUpScene::create() { return nullptr; }

eng::Scene* DressUpScene::createScene() { return nullptr; }

}  // namespace game
