// The activity select: the host's ad command, four rocking activity buttons and back.
#pragma once

#include "chrome/screen.hpp"

namespace game {

class Level_Screen : public WithFactories<Level_Screen> {
public:
    bool init() override;
    bool touchBegan(eng::Touch* touch, eng::Event* event) override;
    void touchMoved(eng::Touch* touch, eng::Event* event) override;
    void touchEnded(eng::Touch* touch, eng::Event* event) override;

    // Each pulses its button and fades to its target.
    void Home();
    void Spa_Scene();
    void MakeUp_Scene();
    void DressUp_Scene();

    eng::Sprite* backgroundSprite = nullptr;
    eng::Sprite* backButton = nullptr;
    eng::Sprite* levelsBanner = nullptr;
    eng::Sprite* hairSalonButton = nullptr;
    eng::Sprite* spaButton = nullptr;
    eng::Sprite* makeupButton = nullptr;
    eng::Sprite* dressupButton = nullptr;
};

}  // namespace game
