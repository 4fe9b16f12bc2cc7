// The settings panel of this activity: no back item; next leads on to make-up.
#include "scenes/spa/spa_scene.hpp"

namespace game {

constexpr SettingsVariant kSpaPanel{"SpaScene", 1000, PanelSound::TapSound2, TagLogValue::LayerTag,
                                    true, true, SceneId::Spa, SceneId::MakeUp, std::nullopt};

}  // namespace game
