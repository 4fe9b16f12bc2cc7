// The HairwashScene screen. Not built yet: its factories return null, so links to
// it change nothing.
#pragma once

#include "chrome/settings_panel.hpp"

namespace game {

class HairwashScene : public ActivityScene {
public:
    static HairwashScene* create();
    static eng::Scene* createScene();
};

}  // namespace game
