// The settings panel of this activity: no back item; next leads on to make-up.
#include "scenes/makeup/make_up_scene.hpp"
#include "scenes/spa/spa_scene.hpp"

namespace game {

constexpr SettingsVariant kSpaPanel{"SpaScene", false, true, 1000, PanelSound::TapSound2,
                                    TagLogValue::LayerTag, true, true,
                                    &SpaScene::createScene, &MakeUpScene::createScene, nullptr};

}  // namespace game
