// The spa scene: the heroine's facial, worked with the tools of a seven-page
// tool panel. Arrays of like nodes and flags are numbered from 1.
#pragma once

#include "chrome/held_tool_scene.hpp"

namespace eng {
class Animate;
class Animation;
class ParticleSystem;
class Sprite;
}  // namespace eng

namespace game {

struct SpaEyeTreatment;

// The row of its settings panel, with the scenes it leads to.
extern const SettingsVariant kSpaPanel;

class SpaScene : public WithFactories<SpaScene, HeldToolScene> {
public:
    SpaScene();

    bool init() override;

    // --- tool panel pages -------------------------------------------------------------
    void Remove_Phase_1();     // 1 → 2
    void Remove_Phase_2();     // 2 → 3
    void Remove_Phase_3();     // 3 → 4
    void Remove_Phase_3_1();   // 4 → 5
    void Remove_Phase_4();     // 5 → 6
    void Remove_Phase_5();     // 6 → 7
    void Return_Phase_1();     // 2 → 1
    void Return_Phase_2();     // 3 → 2
    void Return_Phase_3();     // 4 → 3
    void Return_Phase_3_1();   // 5 → 4
    void Return_Phase_4();     // 6 → 5
    void Return_Phase_5();     // 7 → 6

    // --- celebrations, timed treatments and their steps --------------------------------
    void ParticalCleanStars();
    void loadparticals();                     // the tweezers' snap
    void pimple_remove_method(float elapsed);
    void pimple_show_method(float elapsed);
    void pimple_resume_method(float elapsed);
    void flowerMethod1();
    void flowerMethod2();
    void clockMethod();
    void flowerRemove();
    void PouchMethod1();
    void PouchMethod2();
    void PouchclockMethod();
    void PouchRemove();
    void ShowOpenEye(float elapsed);
    void Steamer_Method(float elapsed);
    void ParticalWhiteStars(float elapsed);

    // --- members ---------------------------------------------------------------------
    // The looping "Shower.mp3" of each cleansing page's shower (its id and
    // its playing flag), page 1 first.
    LoopingSound showerLoops[5];
    int maskDone[5] = {};

    eng::Sprite* background = nullptr;
    eng::Sprite* toolPanel = nullptr;
    eng::Sprite* heroine = nullptr;
    eng::Sprite* headTowel = nullptr;
    eng::Sprite* lips = nullptr;
    eng::Sprite* eyebrows = nullptr;
    eng::Sprite* openEyes = nullptr;
    eng::Sprite* closedEyes = nullptr;
    eng::Sprite* dirtyFace = nullptr;
    eng::Sprite* dirtyFace2 = nullptr;
    eng::Sprite* pimples[7] = {};
    eng::Sprite* acneShadows[7] = {};
    eng::Sprite* waterDrops[13] = {};
    eng::Sprite* strayHairs[9] = {};
    eng::Sprite* watchHand = nullptr;
    eng::Sprite* watchFace = nullptr;
    eng::Sprite* watchCentre = nullptr;

    // nextArrow() and prevArrow() (inherited) are the tool panel's arrows;
    // activeTool (inherited) holds the SpaTool code of the tool in the hand.
    // The arrows' page counter, 0 to 6, and the page it shows, 1 to 7.
    int toolPageIndex() const { return toolArrows.page; }
    int toolPage() const { return toolPageIndex() + 1; }
    int cucumberDone = 0;
    int darkSpotDone = 0;
    eng::ParticleSystem* lastWhiteStars = nullptr;
    int steamerReady = 0;

    eng::Sprite* faceMasks[5] = {};
    eng::Sprite* soapTray = nullptr;
    eng::Sprite* towelDesks[5] = {};
    eng::Sprite* soapDesk = nullptr;
    eng::Sprite* soapDrag = nullptr;
    eng::Sprite* showers[5] = {};
    eng::Sprite* showerHead = nullptr;
    eng::Sprite* towelDrags[5] = {};
    eng::Sprite* lotionBottles[4] = {};
    eng::Sprite* lotionAppliers[4] = {};

    eng::Sprite* tweezers = nullptr;
    eng::Sprite* pimpleRemoverDesk = nullptr;
    eng::Sprite* pimpleHand = nullptr;
    eng::Sprite* magnifier = nullptr;
    int currentPimple = 0;
    int pimpleStarted[7] = {};
    int acneShadowCleared[7] = {};
    eng::Sprite* cucumberTray = nullptr;
    eng::Sprite* cucumberSlices[3] = {};
    eng::Sprite* cucumberOnEyes[3] = {};
    eng::Sprite* steamer = nullptr;
    eng::ParticleSystem* steamSmoke = nullptr;
    eng::Sprite* powderTip = nullptr;
    eng::Sprite* darkSpots[3] = {};
    eng::Sprite* darkSpotCreams[3] = {};
    eng::Sprite* eyePouches[3] = {};
    eng::Sprite* darkSpotTray = nullptr;
    eng::Sprite* powderDesk = nullptr;
    eng::Sprite* powderBrush = nullptr;
    eng::Sprite* darkSpotTargets[3] = {};
    eng::Sprite* removerTip = nullptr;
    eng::Sprite* tweezersTip = nullptr;
    eng::Sprite* cucumberTargets[3] = {};
    // The newest snap; kept as handles only, never dereferenced (the
    // action frees both once it has played).
    eng::Animation* tweezersAnimation = nullptr;
    eng::Animate* tweezersAnimate = nullptr;
    eng::ParticleSystem* waterSprays[5] = {};
    eng::ParticleSystem* lastCelebration = nullptr;

private:
    friend struct SpaDragTable;

    // Set-up: every node of the scene, in drawing order within each z.
    void buildNodes();

    // The touch rules' steps: a press on the panel, a drag, the release.
    void pressToolPanel() override;
    void dragHeldTool() override;
    void releaseHeldTool() override;

    // Tool panel: the arrows, one page turn, the pick-ups.
    void pressPageArrows();
    void turnPage(int fromPage, int toPage);
    void runTransition(int row);
    void pickUpTools();

    // Drag branches, one per kind of tool; `index` is the page or the side.
    void dragCream(int page);
    void dragShower(int page);
    void dragTowel(int page);
    void dragTweezers(int);
    void dragPimpleRemover(int);
    void dragPowder(int);
    void dragCucumber(int side);
    void dragDarkSpotCream(int side);
    void dragEyeItem(const SpaEyeTreatment& treatment, int side);
    void dragSteamer(int);

    // Eye treatments: an item laid on its eye, the watch, its end.
    void placeOnEye(eng::Sprite* overlay, eng::Sprite* item);
    void startWatch(void (SpaScene::*endCall)());
    void endWatch();
    void parkEyeItems(eng::Sprite* const (&items)[3]);

    // A page slide or the ease of a release, the moves a tool makes on its
    // own: a pick-up stops those of its tool, and only those.
    static void runToolMove(eng::Node* tool, eng::Action* move);
    static void stopToolMoves(eng::Node* tool);
};

}  // namespace game
