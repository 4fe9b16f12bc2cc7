// Touch dispatch: front-most listener first, claims per touch id, pausing.
#include "engine/events.hpp"

#include <algorithm>

#include "engine/director.hpp"
#include "engine/node.hpp"
#include "retained.hpp"
#include "walk_safe_list.hpp"

namespace eng {

// A dispatch holds the list open, so the listeners removed by its handlers
// are released only once it is over, with the list consistent again: a
// listener's handlers may hold the last reference to something whose
// destructor comes back here.
struct EventDispatcher::Listeners : detail::WalkSafeList<detail::Retained<TouchListener>> {};

namespace {

// Nodes of the subtree in draw order: negative-z children, the node's own
// content, then the other children.
void appendInDrawOrder(const Node* node, std::vector<const Node*>& out) {
    const std::vector<Node*>& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) appendInDrawOrder(children[i], out);
    out.push_back(node);
    for (; i < children.size(); ++i) appendInDrawOrder(children[i], out);
}

bool isInRunningScene(const Node* node) {
    const Scene* running = Director::instance().runningScene();
    if (!running || !node->isRunning()) return false;
    while (node->getParent()) node = node->getParent();
    return node == running;
}

}  // namespace

Vec2 Touch::getLocation() const { return Director::instance().convertToGL(location_); }

TouchListener* TouchListener::create() { return makeAutoreleased<TouchListener>(); }

EventDispatcher::EventDispatcher() : listeners_(std::make_unique<Listeners>()) {}

EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addListenerWithSceneGraphPriority(TouchListener* listener, Node* node) {
    if (!listener || !node || listener->node_) return;
    listener->node_ = node;
    listener->paused_ = std::find(pausedNodes_.begin(), pausedNodes_.end(), node) != pausedNodes_.end();
    listeners_->add(detail::Retained<TouchListener>(listener));
}

void EventDispatcher::removeListenersForNode(const Node* node) {
    listeners_->removeIf([this, node](const detail::Retained<TouchListener>& listener) {
        if (listener->node_ != node) return false;
        listener->node_ = nullptr;
        for (ActiveTouch& touch : touches_) std::erase(touch.claimers, listener.get());
        return true;
    });
    std::erase(pausedNodes_, node);
}

void EventDispatcher::setPausedForNode(const Node* node, bool paused) {
    listeners_->forEachPresent([node, paused](const detail::Retained<TouchListener>& listener) {
        if (listener->node_ == node) listener->paused_ = paused;
    });
}

void EventDispatcher::pauseListenersForNode(const Node* node) {
    if (std::find(pausedNodes_.begin(), pausedNodes_.end(), node) == pausedNodes_.end()) pausedNodes_.push_back(node);
    setPausedForNode(node, true);
}

void EventDispatcher::resumeListenersForNode(const Node* node) {
    std::erase(pausedNodes_, node);
    setPausedForNode(node, false);
}

std::size_t EventDispatcher::listenerCount() const { return listeners_->size(); }

void EventDispatcher::clear() {
    listeners_->removeIf([](const detail::Retained<TouchListener>& listener) {
        listener->node_ = nullptr;
        return true;
    });
    touches_.clear();
    pausedNodes_.clear();
}

EventDispatcher::ActiveTouch* EventDispatcher::findTouch(int touchId) {
    auto it = std::find_if(touches_.begin(), touches_.end(),
                           [touchId](const ActiveTouch& t) { return t.touch.getId() == touchId; });
    return it == touches_.end() ? nullptr : &*it;
}

bool EventDispatcher::isTouchActive(int touchId) const {
    return std::any_of(touches_.begin(), touches_.end(),
                       [touchId](const ActiveTouch& t) { return t.touch.getId() == touchId; });
}

void EventDispatcher::forgetTouch(int touchId) {
    std::erase_if(touches_, [touchId](const ActiveTouch& t) { return t.touch.getId() == touchId; });
}

std::vector<TouchListener*> EventDispatcher::listenersInPriorityOrder() const {
    std::vector<TouchListener*> ordered;
    const Scene* running = Director::instance().runningScene();
    if (!running || listeners_->empty()) return ordered;

    // Listener places sorted by node, so each node of the walk finds its
    // listeners (in order of addition) with one binary search.
    std::vector<std::pair<const Node*, std::size_t>> byNode;
    byNode.reserve(listeners_->size());
    listeners_->forEachPresent([&byNode](std::size_t place, const detail::Retained<TouchListener>& listener) {
        byNode.emplace_back(listener->node_, place);
    });
    std::sort(byNode.begin(), byNode.end());

    std::vector<const Node*> drawOrder;
    appendInDrawOrder(running, drawOrder);
    ordered.reserve(byNode.size());
    for (auto node = drawOrder.rbegin(); node != drawOrder.rend(); ++node) {
        auto it = std::lower_bound(byNode.begin(), byNode.end(), std::make_pair(*node, std::size_t{0}));
        for (; it != byNode.end() && it->first == *node; ++it) ordered.push_back(listeners_->at(it->second).get());
    }
    return ordered;
}

void EventDispatcher::dispatch(TouchPhase phase, int touchId, Vec2 locationInView) {
    const auto dispatching = listeners_->holdOpen();
    if (phase != TouchPhase::Began) {
        dispatchToClaimers(phase, touchId, locationInView);
        return;
    }
    // A new press on an id still down means that touch's end was lost. Its
    // claimers get the cancel a host would have sent, before anyone may
    // claim the new press: a menu that takes it must leave nothing held by
    // the old touch.
    if (isTouchActive(touchId)) dispatchToClaimers(TouchPhase::Cancelled, touchId, locationInView);
    dispatchBegan(touchId, locationInView);
}

void EventDispatcher::dispatchBegan(int touchId, Vec2 location) {
    touches_.push_back({Touch(touchId, location), {}});
    Touch touch(touchId, location);
    Event event;

    for (TouchListener* listener : listenersInPriorityOrder()) {
        // Earlier handlers may have removed, paused or unhooked this one.
        if (!listener->node_ || listener->paused_ || !listener->node_->isRunning() || !listener->onTouchBegan) continue;
        if (!listener->onTouchBegan(&touch, &event)) continue;
        if (!listener->node_) continue;   // removed by its own handler
        if (ActiveTouch* active = findTouch(touchId)) active->claimers.push_back(listener);
        if (listener->swallow_) break;
    }
    if (ActiveTouch* active = findTouch(touchId); active && active->claimers.empty()) forgetTouch(touchId);
}

void EventDispatcher::dispatchToClaimers(TouchPhase phase, int touchId, Vec2 location) {
    ActiveTouch* active = findTouch(touchId);
    if (!active) return;
    active->touch.moveTo(location);
    const Touch touch = active->touch;
    const std::vector<TouchListener*> claimers = active->claimers;
    // Ended and cancelled close the touch before any handler runs, also for
    // claimers that are paused now: their end is dropped for good.
    if (phase != TouchPhase::Moved) forgetTouch(touchId);

    Event event;
    Touch delivered = touch;
    for (TouchListener* listener : claimers) {
        if (!listener->node_ || listener->paused_ || !isInRunningScene(listener->node_)) continue;
        const auto& handler = phase == TouchPhase::Moved   ? listener->onTouchMoved
                              : phase == TouchPhase::Ended ? listener->onTouchEnded
                                                           : listener->onTouchCancelled;
        if (handler) handler(&delivered, &event);
    }
}

}  // namespace eng
