// The spa scene's factories, its set-up, and the steps the touch rules call:
// a press on the panel, and the drag branch of the tool in the hand.
#include "scenes/spa/spa_scene.hpp"

#include "scenes/spa/spa_tools.hpp"

namespace game {
// The drag branch of each tool, in the order the codes are compared (a
// friend of the scene, whose branches are private).
struct SpaDragTable {
    struct DragRow {
        int code;
        void (SpaScene::*branch)(int);
        int index;   // the page of a cleansing tool, the side of an eye item
    };
    static constexpr DragRow kRows[] = {
        {SpaTool::Soap, &SpaScene::dragCream, 1},
        {SpaTool::Shower1, &SpaScene::dragShower, 1},
        {SpaTool::Towel1, &SpaScene::dragTowel, 1},
        {SpaTool::Lotion1, &SpaScene::dragCream, 2},
        {SpaTool::Shower2, &SpaScene::dragShower, 2},
        {SpaTool::Towel2, &SpaScene::dragTowel, 2},
        {SpaTool::Lotion2, &SpaScene::dragCream, 3},
        {SpaTool::Shower3, &SpaScene::dragShower, 3},
        {SpaTool::Towel3, &SpaScene::dragTowel, 3},
        {SpaTool::Lotion3, &SpaScene::dragCream, 4},
        {SpaTool::Shower4, &SpaScene::dragShower, 4},
        {SpaTool::Towel4, &SpaScene::dragTowel, 4},
        {SpaTool::Tweezers, &SpaScene::dragTweezers, 0},
        {SpaTool::PimpleRemover, &SpaScene::dragPimpleRemover, 0},
        {SpaTool::CucumberLeft, &SpaScene::dragCucumber, 1},
        {SpaTool::CucumberRight, &SpaScene::dragCucumber, 2},
        {SpaTool::Steamer, &SpaScene::dragSteamer, 0},
        {SpaTool::DarkSpotCreamLeft, &SpaScene::dragDarkSpotCream, 1},
        {SpaTool::DarkSpotCreamRight, &SpaScene::dragDarkSpotCream, 2},
        {SpaTool::Powder, &SpaScene::dragPowder, 0},
    };
};

SpaScene::SpaScene() : WithFactories(kSpaPanel, kSpaToolPanelArrows) {}

bool SpaScene::init() {
    if (!ActivityScene::init()) return false;
    sendLoadingCommand();

    // The treatment state of a fresh facial; every other member starts at 0,
    // and the panel starts on page 1 when the set-up ends.
    activeTool = SpaTool::None;
    currentPimple = 0;
    steamerReady = 1;

    readDesignGrid();
    buildNodes();
    finishSetUp();
    return true;
}

void SpaScene::pressToolPanel() {
    pressPageArrows();
    pickUpTools();
}

void SpaScene::dragHeldTool() {
    for (const SpaDragTable::DragRow& row : SpaDragTable::kRows) {
        if (row.code != activeTool) continue;
        (this->*row.branch)(row.index);
        return;
    }
}

}  // namespace game
