// The application object: launch, background and foreground.
#pragma once

#include "engine/application.hpp"

namespace game {

class GameApplication : private eng::Application {
public:
    GameApplication() = default;
    ~GameApplication() override = default;

    bool onLaunchFinished() override;
    void onEnteredBackground() override;
    void onWillEnterForeground() override;
    void initGLContextAttributes() override;
};

}  // namespace game
