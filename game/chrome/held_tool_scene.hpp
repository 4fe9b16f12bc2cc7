// An activity scene whose player works with one tool at a time, taken from
// a paged tool panel and dragged over the heroine (the spa and the hair
// wash). It holds the touch rules those scenes share: one finger, one tool.
#pragma once

#include "chrome/settings_panel.hpp"

namespace game {

class HeldToolScene : public ActivityScene {
public:
    // The finger whose press picked a tool up owns it until its own lift or
    // cancel, or until the scene ends the hold itself (activeTool back to 0).
    // While a tool is held, other fingers' presses pick nothing up and turn
    // no page, and their moves and lifts leave the tool alone. Every press
    // is claimed and every lift is logged.
    bool touchBegan(eng::Touch* touch, eng::Event* event) final;
    void touchMoved(eng::Touch* touch, eng::Event* event) final;
    void touchEnded(eng::Touch* touch, eng::Event* event) final;
    // The owner's cancel is its release; any other cancel changes nothing.
    void touchCancelled(eng::Touch* touch, eng::Event* event) final;

    // The tool in the player's hand; 0 for none.
    int activeTool = 0;

protected:
    using ActivityScene::ActivityScene;

    // A press while no tool is held: the panel's page arrows, then the
    // pick-up, which sets activeTool to the tool it took.
    virtual void pressToolPanel() = 0;
    // A move of the owning finger: the tool follows touchPoint and works.
    virtual void dragHeldTool() = 0;
    // The held tool goes home and activeTool becomes 0, wherever the finger is.
    virtual void releaseHeldTool() = 0;

private:
    bool ownsTool(const eng::Touch* touch) const;

    int toolOwner_ = 0;   // the touch id of the owning finger, while activeTool is not 0
};

}  // namespace game
