// The hair-wash scene: eight fixed steps, one tool each, on a four-page tool
// panel. Arrays of like nodes and of step flags are numbered from 1.
#pragma once

#include "chrome/held_tool_scene.hpp"

namespace eng {
class ParticleSystem;
class Sprite;
}  // namespace eng

namespace game {

// The row of its settings panel, with the scenes it leads to.
extern const SettingsVariant kHairwashPanel;

class HairwashScene : public WithFactories<HairwashScene, HeldToolScene> {
public:
    static constexpr int kStepCount = 8;

    HairwashScene();

    bool init() override;

    // --- step sequence ------------------------------------------------------------------
    void clickSound();      // "Button.mp3", the pick-up
    void ShowWaterAnim();   // a new water overlay over the hair
    // The completion routines of steps 1 to 7.
    void ParticalCleanStars();
    void Particalshawar_01();
    void ParticalCleanStars2();
    void Particalshawar_02();
    void ParticalCleanStars3();
    void Particalshawar_03();
    void ParticalCleanStars4();
    // The final celebration, 0.5 s after the towel reaches the head.
    void ParticalCleanStars5(float elapsed);

    // --- members --------------------------------------------------------------------------
    // The one looping tool sound ("Mask.mp3", "Shower.mp3" or "Airsound.mp3").
    LoopingSound toolLoop;

    eng::Sprite* background = nullptr;
    eng::Sprite* toolPanel = nullptr;
    eng::Sprite* heroine = nullptr;
    eng::Sprite* cloth = nullptr;
    eng::Sprite* hair = nullptr;
    eng::Sprite* hairStray = nullptr;
    eng::Sprite* headTowel = nullptr;
    eng::Sprite* hairLips = nullptr;
    eng::Sprite* eyebrows = nullptr;
    eng::Sprite* strayHairs[9] = {};
    eng::Sprite* dirtyFace = nullptr;
    eng::Sprite* dirtyFace2 = nullptr;
    eng::Sprite* pimples[10] = {};
    eng::Sprite* openEyes = nullptr;
    eng::Sprite* closedEyes = nullptr;

    eng::Sprite* shampoo1 = nullptr;
    eng::Sprite* hand1 = nullptr;
    eng::Sprite* shower1 = nullptr;
    eng::Sprite* showerHead1 = nullptr;
    eng::ParticleSystem* waterSpray1 = nullptr;
    eng::ParticleSystem* lastCelebration = nullptr;
    eng::Sprite* lather1 = nullptr;
    eng::Sprite* waterAnim = nullptr;
    eng::Sprite* shampoo2 = nullptr;
    eng::Sprite* hand2 = nullptr;
    eng::Sprite* shower2 = nullptr;
    eng::Sprite* showerHead2 = nullptr;
    eng::ParticleSystem* waterSpray2 = nullptr;
    eng::Sprite* lather2 = nullptr;
    eng::Sprite* conditioner = nullptr;
    eng::Sprite* hand3 = nullptr;
    eng::Sprite* shower3 = nullptr;
    eng::Sprite* showerHead3 = nullptr;
    eng::ParticleSystem* waterSpray3 = nullptr;
    eng::Sprite* conditionerCoat = nullptr;
    eng::Sprite* dryerDesk = nullptr;
    eng::Sprite* dryer = nullptr;
    eng::Sprite* dryHair = nullptr;
    eng::ParticleSystem* dryerAir = nullptr;
    eng::Sprite* towelDesk = nullptr;
    eng::Sprite* towelDrag = nullptr;
    // nextArrow() and prevArrow() (inherited) are the tool panel's arrows.

    // Step flags, by step 1 to 8: the step whose tool may be picked up, and
    // the steps whose layer was found at its end value.
    bool stepReady[kStepCount + 1] = {};
    int stepDone[kStepCount + 1] = {};
    // 1 while the final celebration is armed, 2 once it has run.
    int finaleCount = 0;
    // activeTool (inherited) is the step whose tool is held, 1 to 8.
    // The tool-panel page on screen, 1 to 4.
    int toolPage() const { return toolArrows.page; }

private:
    // Pages the tool panel, then picks up the current step's tool.
    void pressToolPanel() override;
    // Drags the held tool and works its step's layer.
    void dragHeldTool() override;
    // Puts the held tool back.
    void releaseHeldTool() override;

    void buildNodes();

    // One routine behind the seven completion routines.
    void completeStep(int step);
    // The endless pulse that marks the tool to pick up.
    void hintTool(eng::Node* icon);

    // Tool panel.
    void pressPageArrows();
    void showToolPage(int oldPage, int newPage);
    void pickUpTool();

    // Drags: the held tool follows the finger and works its layer.
    void dragTool(int step);
    void raiseLayer(eng::Sprite* layer, int step);
    void rinseLayer(eng::Sprite* layer, int step);
    void fadeHair(eng::Sprite* sprite);
    void dryWithTowel();

    // The release.
    void releaseTool(int step);
    void hintAgainUnlessDone(eng::Sprite* icon, int step);
};

}  // namespace game
