// The MakeUpScene factories, waiting for the scene.
#include "scenes/makeup/make_up_scene.hpp"

namespace game {

MakeUpScene* MakeUpScene::create() { return nullptr; }

eng::Scene* MakeUpScene::createScene() { return nullptr; }

}  // namespace game
