// Touches, single-touch listeners and their dispatch by scene-graph priority.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/math.hpp"
#include "engine/ref.hpp"

namespace eng {

class Node;

class Touch {
public:
    Touch(int id, Vec2 locationInView) : id_(id), location_(locationInView) {}
    int getId() const { return id_; }
    // Design units, origin top-left, y down.
    Vec2 getLocationInView() const { return location_; }
    // GL coordinates: origin bottom-left, y up.
    Vec2 getLocation() const;
    void moveTo(Vec2 locationInView) { location_ = locationInView; }

private:
    int id_;
    Vec2 location_;
};

class Event {};

// A single-touch listener. Unbound handlers are not called. When `began`
// returns true the listener has claimed the touch and gets its moves and
// end; with swallowing on, listeners below it never see that touch.
class TouchListener : public Ref {
public:
    static TouchListener* create();
    bool init() { return true; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

    // The node it is attached to; null once it has been removed.
    Node* node() const { return node_; }
    bool isPaused() const { return paused_; }

private:
    friend class EventDispatcher;
    Node* node_ = nullptr;
    bool swallow_ = false;
    bool paused_ = false;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class EventDispatcher {
public:
    EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    ~EventDispatcher();

    // Attaches the listener to the node (retained). Listeners are asked in
    // reverse draw order of their nodes; listeners of nodes outside the
    // running scene are inactive. Listeners of one node are asked in the
    // order they were added. A listener attached to a paused node starts
    // paused.
    void addListenerWithSceneGraphPriority(TouchListener* listener, Node* node);
    // Safe at any time, also from inside a handler being dispatched.
    void removeListenersForNode(const Node* node);
    // Not recursive; a flag, not a counter; at once. A paused listener gets
    // nothing, not even the end of a touch it had claimed: that end is
    // dropped for good, while a finger still down after the resume delivers
    // its moves again.
    void pauseListenersForNode(const Node* node);
    void resumeListenersForNode(const Node* node);

    // Dispatches one touch event (view coordinates) to the running scene.
    // Each touch id is dispatched on its own. A press on an id still down
    // first cancels that touch, at the press's location, for its claimers.
    void dispatch(TouchPhase phase, int touchId, Vec2 locationInView);

    std::size_t listenerCount() const;
    // The touch ids currently down (began and not yet ended or cancelled).
    std::size_t activeTouchCount() const { return touches_.size(); }
    bool isTouchActive(int touchId) const;
    void clear();

private:
    struct ActiveTouch {
        Touch touch;
        std::vector<TouchListener*> claimers;   // in claim order; not retained
    };

    void dispatchBegan(int touchId, Vec2 location);
    void dispatchToClaimers(TouchPhase phase, int touchId, Vec2 location);
    // Active listeners, front-most first.
    std::vector<TouchListener*> listenersInPriorityOrder() const;
    void setPausedForNode(const Node* node, bool paused);
    ActiveTouch* findTouch(int touchId);
    void forgetTouch(int touchId);

    struct Listeners;
    std::unique_ptr<Listeners> listeners_;   // retained, in order of addition
    std::vector<const Node*> pausedNodes_;
    std::vector<ActiveTouch> touches_;
};

}  // namespace eng
