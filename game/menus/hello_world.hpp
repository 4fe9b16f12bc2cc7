// The home screen: stars, the heroine, the dropping title and the play button.
#pragma once

#include "chrome/screen.hpp"

namespace game {

class HelloWorld : public WithFactories<HelloWorld> {
public:
    bool init() override;
    bool touchBegan(eng::Touch* touch, eng::Event* event) override;
    void touchMoved(eng::Touch* touch, eng::Event* event) override;
    void touchEnded(eng::Touch* touch, eng::Event* event) override;

    eng::Sprite* backgroundSprite = nullptr;
    eng::Sprite* titleSprite = nullptr;
    eng::Sprite* characterSprite = nullptr;
    eng::Sprite* playButton = nullptr;
    eng::ParticleSystem* starsParticle = nullptr;
};

}  // namespace game
