// The blemish treatments: the tweezers pluck the stray hairs, the pimple
// remover squeezes one pimple at a time in a three-second timed removal
// that holds the scene's touches, and the powder fades the acne shadows.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "chrome/opacity.hpp"
#include "engine/actions.hpp"
#include "engine/particles.hpp"
#include "engine/sprite.hpp"
#include "scenes/spa/spa_node_slots.hpp"
#include "scenes/spa/spa_tools.hpp"

namespace game {
namespace {

constexpr int kPimples = 6;
constexpr int kStrayHairs = 8;
constexpr int kShadowStep = 3;

// Where each tool and its tip stand from touchPoint, in design units.
constexpr spa::Spot kTweezersAtFinger = spa::design(-50, 20);
constexpr spa::Spot kTweezersTipAtFinger = spa::design(-130, 45);
constexpr spa::Spot kRemoverHandAtFinger = spa::design(60, 10);
constexpr spa::Spot kRemoverTipAtFinger = spa::design(120, -10);
constexpr spa::Spot kBrushAtFinger = spa::design(-10, 50);
constexpr spa::Spot kBrushTipAtFinger = spa::design(-15, 100);

// A plucked hair flies off the top of the screen, turning.
constexpr spa::Spot kPluckedHairGoesTo = spa::raw(200, -500);
constexpr float kPluckFlySeconds = 1.5f;
constexpr float kPluckTurnSeconds = 1.0f;
constexpr float kPluckTurnDegrees = 500;
constexpr float kSnapFrameSeconds = 0.1f;

// The timed removal: the magnifier grows in 1 s, the squeeze starts at 1 s
// (five frames of 0.3 s), the touches come back at 3 s.
constexpr int kMagnifierZ = 600;
constexpr float kMagnifierGrowSeconds = 1.0f;
constexpr float kSqueezeStartsAfter = 1.0f;
constexpr float kRemovalEndsAfter = 3.0f;
constexpr float kSqueezeFrameSeconds = 0.3f;
constexpr int kSqueezeFrames = 5;

// Where the hand stands while pimple k is squeezed.
constexpr spa::Spot kHandSpots[] = {
    {},
    spa::design(295, 630),
    spa::design(318.107208, 565.911194),
    spa::design(377.01181, 491.035034),
    spa::design(406.96228, 415.159149),
    spa::design(288.173248, 383.177948),
    spa::design(222.266052, 479.053833),
};

const char* const kRemoveKey = "pimple_remove_method";
const char* const kShowKey = "pimple_show_method";
const char* const kResumeKey = "pimple_resume_method";

std::vector<std::string> squeezeFrames() {
    std::vector<std::string> files;
    for (int d = 1; d <= kSqueezeFrames; ++d) {
        char name[32];
        std::snprintf(name, sizeof name, "pimple_0%d.png", d);
        files.emplace_back(name);
    }
    return files;
}

}  // namespace

void SpaScene::dragTweezers(int) {
    tweezers->setPosition(touchPoint + kTweezersAtFinger.on(*this));
    tweezersTip->setPosition(touchPoint + kTweezersTipAtFinger.on(*this));
    closedEyes->setVisible(true);
    for (int hair = 1; hair <= kStrayHairs; ++hair) {
        if (!boxOverlap(tweezersTip, strayHairs[hair])) continue;
        strayHairs[hair]->runAction(eng::MoveTo::create(kPluckFlySeconds, kPluckedHairGoesTo.on(*this)));
        strayHairs[hair]->runAction(eng::RotateTo::create(kPluckTurnSeconds, kPluckTurnDegrees));
        loadparticals();
    }
}

void SpaScene::loadparticals() {
    tweezersAnimation = eng::Animation::create({"spasection_twizzer_close.png", "spasection_twizzer_open.png"},
                                               kSnapFrameSeconds, 1);
    tweezersAnimate = eng::Animate::create(tweezersAnimation);
    tweezers->runAction(tweezersAnimate);
    PlaySound("Twizzer.mp3");
}

void SpaScene::dragPimpleRemover(int) {
    pimpleRemoverDesk->setVisible(false);
    pimpleHand->setPosition(touchPoint + kRemoverHandAtFinger.on(*this));
    removerTip->setPosition(touchPoint + kRemoverTipAtFinger.on(*this));
    closedEyes->setVisible(true);
    for (int k = 1; k <= kPimples; ++k) {
        if (!boxOverlap(removerTip, acneShadows[k])) continue;
        // One removal at a time: while one is pending or running no other
        // pimple is marked, so none is left marked and never squeezed.
        if (pimpleStarted[k] != 0 || currentPimple != 0) return;
        pimpleStarted[k] = 1;
        currentPimple = k;
        scheduleOnce([this](float elapsed) { pimple_remove_method(elapsed); }, 0, kRemoveKey);
        return;
    }
}

void SpaScene::pimple_remove_method(float) {
    // Only the layer's own listener: the settings menu keeps answering.
    pauseTouchListeners();
    PlaySound("Pimple Burst.mp3");
    magnifier = eng::Sprite::create("magnifyer.png");
    magnifier->setPosition(removerTip->getPosition());
    magnifier->setScaleX(0);
    magnifier->setScaleY(0);
    addChild(magnifier, kMagnifierZ);
    magnifier->runAction(eng::ScaleTo::create(kMagnifierGrowSeconds, 1));
    scheduleOnce([this](float elapsed) { pimple_show_method(elapsed); }, kSqueezeStartsAfter, kShowKey);
    scheduleOnce([this](float elapsed) { pimple_resume_method(elapsed); }, kRemovalEndsAfter, kResumeKey);
}

void SpaScene::pimple_show_method(float) {
    pimpleHand->setTexture("pimple_hand_01.png");
    eng::Animation* squeeze = eng::Animation::create(squeezeFrames(), kSqueezeFrameSeconds, 1);
    if (currentPimple < 1 || currentPimple > kPimples) return;
    pimpleHand->setPosition(kHandSpots[currentPimple].on(*this));
    pimples[currentPimple]->runAction(eng::Animate::create(squeeze));
}

void SpaScene::pimple_resume_method(float) {
    resumeTouchListeners();
    magnifier->setScaleX(0);
    magnifier->setScaleY(0);
    if (currentPimple >= 1 && currentPimple <= kPimples) pimples[currentPimple]->setPosition(design(2000, 2000));
    currentPimple = 0;
    pimpleHand->setTexture("pimple_hand_02.png");
    // The end of the removal ends whatever hold there is. Another finger may
    // have taken a tool in the frame between the move that asked for the
    // removal and its start; with the touches held since, that tool goes home
    // too rather than stay where the finger left it, with no owner.
    if (activeTool != SpaTool::PimpleRemover) releaseHeldTool();
    // The remover goes back on the panel whether or not the finger is still down.
    closedEyes->setVisible(false);
    pimpleRemoverDesk->setVisible(true);
    pimpleHand->setPosition(design(5000, 5000));
    activeTool = SpaTool::None;
}

void SpaScene::dragPowder(int) {
    powderBrush->setPosition(touchPoint + kBrushAtFinger.on(*this));
    powderTip->setPosition(touchPoint + kBrushTipAtFinger.on(*this));
    closedEyes->setVisible(true);
    for (int k = 1; k <= kPimples; ++k) {
        eng::Sprite* shadow = acneShadows[k];
        if (!boxOverlap(powderTip, shadow) || pimpleStarted[k] != 1) continue;
        if (shadow->getOpacity() == 0) {
            shadow->setOpacity(0);
            continue;
        }
        if (stepOpacity(shadow, -kShadowStep) != 0) continue;
        acneShadowCleared[k] = 1;
        // The burst keeps the scale its file gives it.
        eng::ParticleSystem* stars = eng::ParticleSystem::create("star_earring.plist");
        addChild(stars, 100);
        stars->setPosition(shadow->getPosition());
        if (std::all_of(acneShadowCleared + 1, acneShadowCleared + 1 + kPimples, [](int cleared) { return cleared == 1; }))
            ParticalCleanStars();
    }
}

}  // namespace game
