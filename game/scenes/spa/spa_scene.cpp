// The SpaScene factories, waiting for the scene.
#include "scenes/spa/spa_scene.hpp"

namespace game {

SpaScene* SpaScene::create() { return nullptr; }

eng::Scene* SpaScene::createScene() { return nullptr; }

}  // namespace game
