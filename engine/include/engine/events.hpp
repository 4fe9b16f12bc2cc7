// Touches, single-touch listeners and their dispatch by scene-graph priority.
#pragma once

#include <functional>
#include <vector>

#include "engine/math.hpp"
#include "engine/ref.hpp"

namespace eng {

class Node;

class Touch {
public:
    Touch(int id, Vec2 locationInView) : id_(id), location_(locationInView), previous_(locationInView) {}
    int getId() const { return id_; }
    // Design units, origin top-left, y down.
    Vec2 getLocationInView() const { return location_; }
    Vec2 getPreviousLocationInView() const { return previous_; }
    // GL coordinates: origin bottom-left, y up.
    Vec2 getLocation() const;
    void moveTo(Vec2 locationInView) { previous_ = location_; location_ = locationInView; }

private:
    int id_;
    Vec2 location_;
    Vec2 previous_;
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

    Node* node() const { return node_; }
    bool isPaused() const { return paused_; }

private:
    friend class EventDispatcher;
    Node* node_ = nullptr;
    bool swallow_ = false;
    bool paused_ = false;
    std::vector<int> claimed_;   // touch ids this listener holds
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class EventDispatcher {
public:
    // Attaches the listener to the node (retained). Listeners are asked in
    // reverse draw order of their nodes; listeners of nodes outside the
    // running scene are inactive.
    void addListenerWithSceneGraphPriority(TouchListener* listener, Node* node);
    void removeListenersForNode(Node* node);
    // Not recursive; a flag, not a counter; at once. A paused listener gets
    // nothing, not even the end of a touch it had claimed.
    void pauseListenersForNode(Node* node);
    void resumeListenersForNode(Node* node);

    // Dispatches one touch event (view coordinates) to the running scene.
    void dispatch(TouchPhase phase, int touchId, Vec2 locationInView);

    std::size_t listenerCount() const { return listeners_.size(); }
    void clear();
    ~EventDispatcher();

private:
    std::vector<TouchListener*> listeners_;
    std::vector<Touch> activeTouches_;
};

}  // namespace eng
