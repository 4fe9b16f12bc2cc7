// The MakeUpScene screen. Not built yet: its factories return null, so links to
// it change nothing.
#pragma once

#include "chrome/settings_panel.hpp"

namespace game {

class MakeUpScene : public ActivityScene {
public:
    static MakeUpScene* create();
    static eng::Scene* createScene();
};

}  // namespace game
