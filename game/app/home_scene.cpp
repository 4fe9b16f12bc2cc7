/*
 * Forwards home-scene creation to HelloWorld's factory and returns its result unchecked.
 */
#include "app/home_scene.hpp"

#include "menus/hello_world.hpp"

namespace game {

eng::Scene* createHomeScene() { return HelloWorld::createScene(); }

}  // namespace game
