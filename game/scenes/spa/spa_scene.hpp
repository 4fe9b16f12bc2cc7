// The SpaScene screen. Not built yet: its factories return null, so links to
// it change nothing.
#pragma once

#include "chrome/settings_panel.hpp"

namespace game {

class SpaScene : public ActivityScene {
public:
    static SpaScene* create();
    static eng::Scene* createScene();
};

}  // namespace game
