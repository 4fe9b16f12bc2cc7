// The game's scenes by id, for every place that leads to a scene without
// knowing it: the settings panel, the activity select and the launch.
#pragma once

namespace eng {
class Scene;
}  // namespace eng

namespace game {

// Makes a new scene; null when it cannot be built.
using SceneFactory = eng::Scene* (*)();

enum class SceneId { Home, HairWash, Spa, MakeUp, DressUp };

// The factory of the scene with that id.
SceneFactory sceneFactory(SceneId id);

}  // namespace game
