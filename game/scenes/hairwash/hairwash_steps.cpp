// The hair-wash step sequence: the completion routines, the final
// celebration, the water overlay of the showers and the pick-up sound.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/actions.hpp"
#include "engine/sprite.hpp"
#include "scenes/hairwash/hairwash_steps.hpp"

namespace game {
namespace {

constexpr float kHintHalfPeriod = 0.3f;
constexpr double kHintFactor = 1.1;

constexpr const char* kWaterFirstFrame = "waterAnim_01.png";
constexpr const char* kWaterFrameFormat = "waterAnim_0%d.png";
constexpr int kWaterFrames = 3;
constexpr float kWaterFrameSeconds = 0.4f;
constexpr unsigned kWaterLoops = 2;
constexpr double kWaterX = 373.011047;
constexpr double kWaterY = 543.947571;
constexpr int kWaterZ = 20;

}  // namespace

void HairwashScene::completeStep(int step) {
    lastCelebration = celebrationBurst(Bell::AfterStars);
    // The next tool pulses where it stands, also when its page is not shown.
    hintTool(this->*hairwash::stepRow(step).nextIcon);
    for (int earlier = 1; earlier <= step; ++earlier) stepReady[earlier] = false;
    stepReady[step + 1] = true;
}

void HairwashScene::hintTool(eng::Node* icon) { pulseHint(icon, kHintHalfPeriod, kHintFactor); }

void HairwashScene::ParticalCleanStars() { completeStep(1); }
void HairwashScene::Particalshawar_01() { completeStep(2); }
void HairwashScene::ParticalCleanStars2() { completeStep(3); }
void HairwashScene::Particalshawar_02() { completeStep(4); }
void HairwashScene::ParticalCleanStars3() { completeStep(5); }
void HairwashScene::Particalshawar_03() { completeStep(6); }
void HairwashScene::ParticalCleanStars4() { completeStep(7); }

void HairwashScene::ParticalCleanStars5(float) {
    if (finaleCount != 1) return;
    lastCelebration = celebrationBurst(Bell::AfterStars);
    for (bool& ready : stepReady) ready = false;
    ++finaleCount;
}

void HairwashScene::ShowWaterAnim() {
    // Earlier overlays stay in the scene, hidden by their release; the
    // newest is hidden again here, so only one water can ever show.
    if (waterAnim) waterAnim->setVisible(false);
    waterAnim = addSprite(kWaterFirstFrame, design(kWaterX, kWaterY), kWaterZ);
    std::vector<std::string> frameFiles;
    for (int frame = 1; frame <= kWaterFrames; ++frame) {
        char name[32];
        std::snprintf(name, sizeof name, kWaterFrameFormat, frame);
        frameFiles.emplace_back(name);
    }
    eng::Animation* animation = eng::Animation::create(std::move(frameFiles), kWaterFrameSeconds, kWaterLoops);
    waterAnim->runAction(eng::RepeatForever::create(eng::Animate::create(animation)));
}

void HairwashScene::clickSound() { PlaySound("Button.mp3"); }

}  // namespace game
