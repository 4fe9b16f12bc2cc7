// The settings panel of this activity: next leads on to dress-up, back to the spa.
#include "scenes/dressup/dress_up_scene.hpp"
#include "scenes/makeup/make_up_scene.hpp"
#include "scenes/spa/spa_scene.hpp"

namespace game {

constexpr SettingsVariant kMakeUpPanel{"MakeUpScene", true, true, 1000, PanelSound::TapSound,
                                       TagLogValue::ClosedFlag, false, true,
                                       &MakeUpScene::createScene, &DressUpScene::createScene, &SpaScene::createScene};

}  // namespace game
