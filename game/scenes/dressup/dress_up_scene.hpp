// The DressUpScene screen. Not built yet: its factories return null, so links to
// it change nothing.
#pragma once

#include "chrome/settings_panel.hpp"

namespace game {

class DressUpScene : public ActivityScene {
public:
    static DressUpScene* create();
    static eng::Scene* createScene();
};

}  // namespace game
