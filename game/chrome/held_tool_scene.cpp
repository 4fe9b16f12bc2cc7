// One finger, one tool: which touch may move, apply and release the tool;
// and the set-up's shared end.
#include "chrome/held_tool_scene.hpp"

#include "engine/director.hpp"
#include "engine/events.hpp"
#include "engine/log.hpp"

namespace game {

void HeldToolScene::finishSetUp() {
    toolArrows.reset();
    ActivityScene::finishSetUp();
}

bool HeldToolScene::touchBegan(eng::Touch* touch, eng::Event*) {
    storeTouchPoint(touch);
    closePanelOnPressElsewhere();
    // The engine cancels a touch whose end was lost before its id presses
    // again, but an end that came while this scene's listeners were paused
    // (a timed treatment) reached no one: the owner is then no longer down,
    // or presses again with its own id, and the tool goes home first, as a
    // cancel would have sent it.
    if (ownsTool(touch) || (activeTool != 0 && !eng::Director::instance().eventDispatcher().isTouchActive(toolOwner_)))
        releaseHeldTool();
    // Another finger holds a tool. A page turn now would slide the held
    // tool's page out from under that finger, so the panel stays as it is.
    if (activeTool != 0) return true;
    pressToolPanel();
    if (activeTool != 0) toolOwner_ = touch->getId();
    return true;
}

void HeldToolScene::touchMoved(eng::Touch* touch, eng::Event*) {
    storeTouchPoint(touch);
    if (ownsTool(touch)) dragHeldTool();
}

void HeldToolScene::touchEnded(eng::Touch* touch, eng::Event*) {
    storeTouchPoint(touch);
    eng::log("X==>%f,Y==%f", touchPoint.x, touchPoint.y);
    if (ownsTool(touch)) releaseHeldTool();
}

void HeldToolScene::touchCancelled(eng::Touch* touch, eng::Event*) {
    if (!ownsTool(touch)) return;
    storeTouchPoint(touch);
    releaseHeldTool();
}

bool HeldToolScene::ownsTool(const eng::Touch* touch) const {
    return activeTool != 0 && touch->getId() == toolOwner_;
}

}  // namespace game
