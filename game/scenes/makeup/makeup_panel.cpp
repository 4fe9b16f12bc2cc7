// The settings panel of this activity: next leads on to dress-up, back to the spa.
#include "scenes/makeup/make_up_scene.hpp"

namespace game {

constexpr SettingsVariant kMakeUpPanel{"MakeUpScene", 1000, PanelSound::TapSound, TagLogValue::ClosedFlag,
                                       false, true, SceneId::MakeUp, SceneId::DressUp, SceneId::Spa};

}  // namespace game
