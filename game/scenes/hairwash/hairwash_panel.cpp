// The settings panel of this activity: no back item; next leads on to the spa.
#include "scenes/hairwash/hairwash_scene.hpp"

namespace game {

constexpr SettingsVariant kHairwashPanel{"HairwashScene", 100, PanelSound::TapSound2, TagLogValue::LayerTag,
                                         true, false, SceneId::HairWash, SceneId::Spa, std::nullopt};

}  // namespace game
