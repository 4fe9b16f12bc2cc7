// Letting a spa tool go: each tool's row puts it back on the panel or out of
// sight, undoes what its drag hid, and no tool is held afterwards.
#include "engine/actions.hpp"
#include "engine/sprite.hpp"
#include "scenes/spa/spa_node_slots.hpp"
#include "scenes/spa/spa_tools.hpp"

namespace game {
namespace {

using spa::design;
using spa::noNode;
using spa::raw;
using spa::slot;
using spa::Spot;

constexpr float kEaseSeconds = 0.3f;

enum class Motion {
    None,
    SetAt,    // placed at once
    EaseTo,   // a 0.3 s sine-in move to the spot
    FallTo,   // a 0.3 s sine-in move straight down to the spot's y, keeping x
};

// Rows are filled by position, so a field inserted in the middle shifts the helper functions and
// the written-out rows below. A field left at noNode, Motion::None, 0 or false makes
// releaseHeldTool skip that step.
struct ReleaseRow {
    int code;
    spa::NodeSlot tool;
    Motion motion;
    Spot spot;
    bool showTool;
    spa::NodeSlot shows, hides;
    spa::NodeSlot parks;
    Spot parkSpot;
    int showerPage;   // the page whose shower loop stops, 0 for none
    bool opensEyes;
};

// The finger carries showerHead, not the shower on the panel, so nothing travels back: the panel's
// shower is shown, the shared head hidden and the page's own spray parked far away. The page
// number also picks the sound loop to stop.
constexpr ReleaseRow shower(int code, int page, spa::NodeSlot panelShower, spa::NodeSlot spray) {
    return {code, panelShower, Motion::None, {}, true, noNode, slot<&SpaScene::showerHead>, spray, raw(2000, 2000),
            page, true};
}
constexpr ReleaseRow moved(int code, spa::NodeSlot tool, Motion motion, Spot spot, bool opensEyes = true) {
    return {code, tool, motion, spot, false, noNode, noNode, noNode, {}, 0, opensEyes};
}
// Picking an eye item up shows closedEyes; this row does not hide them again, so the eyes stay
// shut after the item is back on its tray.
constexpr ReleaseRow laidBack(int code, spa::NodeSlot item, Spot trayPlace) {
    return {code, item, Motion::SetAt, trayPlace, true, noNode, noNode, noNode, {}, 0, false};
}

// Codes are distinct, so the order of rows does not matter. Each code a pick-up can set needs a
// row here, because activeTool is cleared only inside a matching row.
constexpr ReleaseRow kReleases[] = {
    {SpaTool::Soap, slot<&SpaScene::soapDrag>, Motion::SetAt, design(50000, 50000), false, slot<&SpaScene::soapDesk>,
     noNode, noNode, {}, 0, true},
    shower(SpaTool::Shower1, 1, slot<&SpaScene::showers, 1>, slot<&SpaScene::waterSprays, 1>),
    moved(SpaTool::Towel1, slot<&SpaScene::towelDrags, 1>, Motion::FallTo, design(0, -1000)),
    moved(SpaTool::Lotion1, slot<&SpaScene::lotionAppliers, 1>, Motion::EaseTo, design(200, 120)),
    shower(SpaTool::Shower2, 2, slot<&SpaScene::showers, 2>, slot<&SpaScene::waterSprays, 2>),
    moved(SpaTool::Towel2, slot<&SpaScene::towelDrags, 2>, Motion::FallTo, design(0, -600)),
    moved(SpaTool::Lotion2, slot<&SpaScene::lotionAppliers, 2>, Motion::EaseTo, design(200, 120)),
    shower(SpaTool::Shower3, 3, slot<&SpaScene::showers, 3>, slot<&SpaScene::waterSprays, 3>),
    moved(SpaTool::Towel3, slot<&SpaScene::towelDrags, 3>, Motion::FallTo, design(0, -600)),
    moved(SpaTool::Lotion3, slot<&SpaScene::lotionAppliers, 3>, Motion::EaseTo, design(200, 120)),
    shower(SpaTool::Shower4, 4, slot<&SpaScene::showers, 4>, slot<&SpaScene::waterSprays, 4>),
    moved(SpaTool::Towel4, slot<&SpaScene::towelDrags, 4>, Motion::FallTo, design(0, -600)),
    // The tips of the tweezers and the remover stay, unseen, where the last move left them.
    moved(SpaTool::Tweezers, slot<&SpaScene::tweezers>, Motion::EaseTo, design(220, 80)),
    {SpaTool::PimpleRemover, slot<&SpaScene::pimpleHand>, Motion::SetAt, design(5000, 5000), false,
     slot<&SpaScene::pimpleRemoverDesk>, noNode, noNode, {}, 0, true},
    laidBack(SpaTool::CucumberLeft, slot<&SpaScene::cucumberSlices, 1>, design(180, 80)),
    laidBack(SpaTool::CucumberRight, slot<&SpaScene::cucumberSlices, 2>, design(280, 80)),
    {SpaTool::Steamer, slot<&SpaScene::steamer>, Motion::SetAt, design(565, 115), false, noNode,
     slot<&SpaScene::steamSmoke>, noNode, {}, 0, true},
    laidBack(SpaTool::DarkSpotCreamLeft, slot<&SpaScene::darkSpotCreams, 1>, design(150, 95)),
    laidBack(SpaTool::DarkSpotCreamRight, slot<&SpaScene::darkSpotCreams, 2>, design(250, 95)),
    {SpaTool::Powder, slot<&SpaScene::powderBrush>, Motion::SetAt, design(600, 100), false, noNode, noNode,
     slot<&SpaScene::powderTip>, design(50000, 5000), 0, true},
};

}  // namespace

// With nothing held, activeTool is SpaTool::None, which matches no row, and the call changes
// nothing.
void SpaScene::releaseHeldTool() {
    for (const ReleaseRow& row : kReleases) {
        if (row.code != activeTool) continue;
        eng::Node* tool = row.tool.of(*this);
        const eng::Vec2 spot = row.spot.on(*this);
        switch (row.motion) {
            case Motion::SetAt: tool->setPosition(spot); break;
            case Motion::EaseTo:
                // runToolMove tags the ease, so picking the tool up again within the 0.3 s stops
                // it and the tool stays under the finger.
                runToolMove(tool, eng::EaseSineIn::create(eng::MoveTo::create(kEaseSeconds, spot)));
                break;
            case Motion::FallTo:
                // The x is read at the moment of release: a towel let go at x 300 moves to (300,
                // spot.y), and the 0 given as x in its row is not used.
                runToolMove(
                    tool, eng::EaseSineIn::create(eng::MoveTo::create(kEaseSeconds, {tool->getPositionX(), spot.y})));
                break;
            case Motion::None: break;
        }
        if (row.showTool) tool->setVisible(true);
        // For the soap and the pimple remover, the dragged sprite has just jumped far off and its
        // counterpart on the desk reappears here.
        if (row.shows) row.shows.of(*this)->setVisible(true);
        if (row.hides) row.hides.of(*this)->setVisible(false);
        if (row.parks) row.parks.of(*this)->setPosition(row.parkSpot.on(*this));
        // Loops are numbered by page from 1, which leaves 0 free to mean no shower.
        if (row.showerPage != 0) stopLoopingSound(showerLoops[row.showerPage]);
        if (row.opensEyes) closedEyes->setVisible(false);
        // Cleared last, since the loop finds its row by this code; from here dragHeldTool matches
        // no row until the next pick-up.
        activeTool = SpaTool::None;
        return;
    }
}

}  // namespace game
