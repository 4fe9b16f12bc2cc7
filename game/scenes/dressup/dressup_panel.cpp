// The settings panel of this activity: the last activity: no next and no back item.
#include "scenes/dressup/dress_up_scene.hpp"

namespace game {

constexpr SettingsVariant kDressUpPanel{"DressUpScene", 1000, PanelSound::TapSound, TagLogValue::ClosedFlag,
                                        false, true, SceneId::DressUp, std::nullopt, std::nullopt};

}  // namespace game
