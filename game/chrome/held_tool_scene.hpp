// An activity scene whose player works with one tool at a time, taken from
// a paged tool panel and dragged over the heroine (the spa and the hair
// wash). It holds the touch rules those scenes share: one finger, one tool,
// and the panel's page arrows with the page they show.
#pragma once

#include "chrome/page_arrows.hpp"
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

    // The tool panel's arrows.
    eng::Sprite* nextArrow() const { return toolArrows.nextArrow; }
    eng::Sprite* prevArrow() const { return toolArrows.prevArrow; }

    // The tool in the player's hand; 0 for none.
    int activeTool = 0;
    // The one place the tool panel's page and arrows live; each scene names
    // the page in its own terms.
    PageArrows toolArrows;

protected:
    HeldToolScene(const SettingsVariant& panel, const PageArrowsStyle& toolPanelArrows)
        : ActivityScene(panel), toolArrows(toolPanelArrows) {}

    // The end of the set-up, once every node is built: the panel on its
    // first page, the settings panel and its music, then the touch listener.
    void finishSetUp();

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
