// Picking a spa tool up from the page shown: one test per tool, in the
// order of the SpaTool table, each only on its own page.
#include "engine/actions.hpp"
#include "engine/sprite.hpp"
#include "scenes/spa/spa_node_slots.hpp"
#include "scenes/spa/spa_tools.hpp"

namespace game {
namespace {

using spa::noNode;
using spa::slot;

// A node lifted above the face and the panel when its tool is taken.
struct Raise {
    spa::NodeSlot node;
    int z;
};

struct PickUpRow {
    int code;
    int page;
    spa::NodeSlot landsOn, orLandsOn;
    spa::NodeSlot carried;   // the sprite the finger moves
    Raise raises[2];
    bool carriedToFinger;    // it jumps to touchPoint
    bool closesEyes;
    const char* sound;
};

constexpr int kHeld = 500;
constexpr int kShowerHeadHeld = 600;
constexpr int kSprayHeld = 550;
constexpr const char* kTowelSound = "towel touch.mp3";

// Marks the moves a tool makes on its own (a page slide, a release's ease).
constexpr int kToolMoveTag = 1;

constexpr PickUpRow shower(int code, int page, spa::NodeSlot panelShower, spa::NodeSlot spray) {
    constexpr spa::NodeSlot head = slot<&SpaScene::showerHead>;
    return {code, page, panelShower, noNode, head, {{head, kShowerHeadHeld}, {spray, kSprayHeld}}, false, false,
            nullptr};
}
constexpr PickUpRow towel(int code, int page, spa::NodeSlot desk, spa::NodeSlot drag) {
    return {code, page, desk, noNode, drag, {{drag, kHeld}, {}}, true, true, kTowelSound};
}
constexpr PickUpRow lotion(int code, int page, spa::NodeSlot bottle, spa::NodeSlot applier) {
    return {code, page, bottle, applier, applier, {{applier, kHeld}, {}}, true, false, nullptr};
}
constexpr PickUpRow raising(int code, int page, spa::NodeSlot landsOn, spa::NodeSlot orLandsOn, spa::NodeSlot lifted) {
    return {code, page, landsOn, orLandsOn, lifted, {{lifted, kHeld}, {}}, false, false, nullptr};
}
constexpr PickUpRow eyeItem(int code, int page, spa::NodeSlot item) {
    return {code, page, item, noNode, item, {}, false, true, nullptr};
}

constexpr PickUpRow kPickUps[] = {
    raising(SpaTool::Soap, 1, slot<&SpaScene::soapDesk>, noNode, slot<&SpaScene::soapDrag>),
    shower(SpaTool::Shower1, 1, slot<&SpaScene::showers, 1>, slot<&SpaScene::waterSprays, 1>),
    towel(SpaTool::Towel1, 1, slot<&SpaScene::towelDesks, 1>, slot<&SpaScene::towelDrags, 1>),
    lotion(SpaTool::Lotion1, 2, slot<&SpaScene::lotionBottles, 1>, slot<&SpaScene::lotionAppliers, 1>),
    shower(SpaTool::Shower2, 2, slot<&SpaScene::showers, 2>, slot<&SpaScene::waterSprays, 2>),
    towel(SpaTool::Towel2, 2, slot<&SpaScene::towelDesks, 2>, slot<&SpaScene::towelDrags, 2>),
    lotion(SpaTool::Lotion2, 3, slot<&SpaScene::lotionBottles, 2>, slot<&SpaScene::lotionAppliers, 2>),
    shower(SpaTool::Shower3, 3, slot<&SpaScene::showers, 3>, slot<&SpaScene::waterSprays, 3>),
    towel(SpaTool::Towel3, 3, slot<&SpaScene::towelDesks, 3>, slot<&SpaScene::towelDrags, 3>),
    lotion(SpaTool::Lotion3, 4, slot<&SpaScene::lotionBottles, 3>, slot<&SpaScene::lotionAppliers, 3>),
    shower(SpaTool::Shower4, 4, slot<&SpaScene::showers, 4>, slot<&SpaScene::waterSprays, 4>),
    towel(SpaTool::Towel4, 4, slot<&SpaScene::towelDesks, 4>, slot<&SpaScene::towelDrags, 4>),
    raising(SpaTool::Tweezers, 5, slot<&SpaScene::tweezers>, noNode, slot<&SpaScene::tweezers>),
    raising(SpaTool::PimpleRemover, 5, slot<&SpaScene::pimpleRemoverDesk>, noNode, slot<&SpaScene::pimpleHand>),
    eyeItem(SpaTool::CucumberLeft, 6, slot<&SpaScene::cucumberSlices, 1>),
    eyeItem(SpaTool::CucumberRight, 6, slot<&SpaScene::cucumberSlices, 2>),
    raising(SpaTool::Powder, 6, slot<&SpaScene::powderBrush>, slot<&SpaScene::powderDesk>, slot<&SpaScene::powderBrush>),
    eyeItem(SpaTool::DarkSpotCreamLeft, 7, slot<&SpaScene::darkSpotCreams, 1>),
    eyeItem(SpaTool::DarkSpotCreamRight, 7, slot<&SpaScene::darkSpotCreams, 2>),
    raising(SpaTool::Steamer, 7, slot<&SpaScene::steamer>, noNode, slot<&SpaScene::steamer>),
};

}  // namespace

void SpaScene::runToolMove(eng::Node* tool, eng::Action* move) {
    move->setTag(kToolMoveTag);
    tool->runAction(move);
}

void SpaScene::stopToolMoves(eng::Node* tool) { tool->stopActionsByTag(kToolMoveTag); }

void SpaScene::pickUpTools() {
    for (const PickUpRow& row : kPickUps) {
        if (row.page != toolPage()) continue;
        if (!touchHit(row.landsOn.of(*this)) && !touchHit(row.orLandsOn.of(*this))) continue;
        eng::Node* carried = row.carried.of(*this);
        // Its page slide or the ease of its last release would pull it out
        // from under the finger; whatever else it runs plays on.
        stopToolMoves(carried);
        for (const Raise& raise : row.raises)
            if (raise.node) reorderChild(raise.node.of(*this), raise.z);
        if (row.carriedToFinger) carried->setPosition(touchPoint);
        activeTool = row.code;
        if (row.closesEyes) closedEyes->setVisible(true);
        if (row.sound) PlaySound(row.sound);
    }
}

}  // namespace game
