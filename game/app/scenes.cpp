// Turns a scene id into its factory: the one file that knows every scene.
#include "app/scenes.hpp"

#include <iterator>

#include "menus/hello_world.hpp"
#include "scenes/dressup/dress_up_scene.hpp"
#include "scenes/hairwash/hairwash_scene.hpp"
#include "scenes/makeup/make_up_scene.hpp"
#include "scenes/spa/spa_scene.hpp"

namespace game {
namespace {

// By SceneId.
constexpr SceneFactory kFactories[] = {
    &HelloWorld::createScene, &HairwashScene::createScene, &SpaScene::createScene,
    &MakeUpScene::createScene, &DressUpScene::createScene,
};
static_assert(std::size(kFactories) == static_cast<std::size_t>(SceneId::DressUp) + 1,
              "one factory for every scene id");

}  // namespace

SceneFactory sceneFactory(SceneId id) { return kFactories[static_cast<std::size_t>(id)]; }

}  // namespace game
