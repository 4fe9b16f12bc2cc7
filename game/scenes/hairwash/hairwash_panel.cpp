// The settings panel of this activity: no back item; next leads on to the spa.
#include "scenes/hairwash/hairwash_scene.hpp"
#include "scenes/spa/spa_scene.hpp"

namespace game {

constexpr SettingsVariant kHairwashPanel{"HairwashScene", false, true, 100, PanelSound::TapSound2,
                                         TagLogValue::LayerTag, true, false,
                                         &HairwashScene::createScene, &SpaScene::createScene, nullptr};

}  // namespace game
