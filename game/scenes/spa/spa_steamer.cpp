// The steamer: steam over the held steamer, and once per scene a 3 s
// steaming that fades the second grime layer and ends in white stars.
#include "engine/actions.hpp"
#include "engine/particles.hpp"
#include "engine/sprite.hpp"
#include "scenes/spa/spa_scene.hpp"

namespace game {
namespace {

constexpr double kSteamAboveSteamer = 130;
constexpr float kSteamingSeconds = 3.0f;
constexpr int kWhiteStarsZ = 600;   // above the held tools at z 500
const char* const kSteamKey = "Steamer_Method";
const char* const kStarsKey = "ParticalWhiteStars";

}  // namespace

void SpaScene::dragSteamer(int) {
    steamer->setPosition(touchPoint);
    closedEyes->setVisible(true);
    steamSmoke->setPosition(touchPoint + eng::Vec2{0, static_cast<float>(kSteamAboveSteamer * scaleY)});
    steamSmoke->setVisible(true);
    // Moves until the steaming starts ask again; the scheduler keeps one call.
    if (boxOverlap(steamer, dirtyFace2) && steamerReady == 1)
        scheduleOnce([this](float elapsed) { Steamer_Method(elapsed); }, 0, kSteamKey);
}

void SpaScene::Steamer_Method(float) {
    steamerReady = 0;
    dirtyFace2->runAction(eng::FadeOut::create(kSteamingSeconds));
    steamer->setPosition(design(394.981079, 256.419647));
    scheduleOnce([this](float elapsed) { ParticalWhiteStars(elapsed); }, kSteamingSeconds, kStarsKey);
}

void SpaScene::ParticalWhiteStars(float) {
    lastWhiteStars = celebrationBurst(Bell::None, kWhiteStarsZ);
    steamer->setPosition(design(565, 125));
    steamSmoke->setVisible(false);
    closedEyes->setVisible(false);
}

}  // namespace game
