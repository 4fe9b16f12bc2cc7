// The scene-graph node.
#include "engine/node.hpp"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/actions.hpp"
#include "engine/director.hpp"
#include "engine/render.hpp"
#include "frame_timing.hpp"

namespace eng {
namespace {

// Arrival numbers order children of equal z; they only ever grow.
std::uint64_t nextArrival() {
    static std::uint64_t counter = 0;
    return ++counter;
}

// Zero until some node first enters. lastEntrySerial() then returns the serial of the latest
// entry, so comparing it with an enteredAt_ tells whether anything entered later.
std::uint64_t entrySerial = 0;

}  // namespace

namespace detail {
std::uint64_t newEntrySerial() { return ++entrySerial; }
std::uint64_t lastEntrySerial() { return entrySerial; }
}  // namespace detail

Node::Node() = default;

Node* Node::create() { return makeAutoreleased<Node>(); }

bool Node::init() { return true; }

Node::~Node() {
    // A node freed without ever being cleaned up (never added, say) must not
    // leave actions, one-shots, listeners or a frame update pointing at it.
    Director& director = Director::instance();
    director.actions().removeAllFor(this);
    director.scheduler().unscheduleAllFor(this);
    director.eventDispatcher().removeListenersForNode(this);
    director.removeFrameUpdate(this);
    // A child held elsewhere outlives this node, so its parent_ is cleared to keep it from
    // pointing at freed memory. That comes before release(), which may free the child.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

// --- transform ----------------------------------------------------------------

void Node::setPosition(float x, float y) { position_ = {x, y}; }
void Node::setScale(float s) { scaleX_ = scaleY_ = s; }
void Node::setScaleX(float s) { scaleX_ = s; }
void Node::setScaleY(float s) { scaleY_ = s; }
void Node::setRotation(float degrees) { rotation_ = degrees; }
void Node::setAnchorPoint(const Vec2& a) { anchor_ = a; }
void Node::setContentSize(const Size& s) { contentSize_ = s; }

// Scales first, then rotates, then moves so that the anchor lands on position_. With this matrix
// x' = a*x + c*y + tx and y' = b*x + d*y + ty.
AffineTransform Node::nodeToParentTransform() const {
    // Positive rotation turns clockwise on screen, where y points up.
    const double radians = static_cast<double>(rotation_) * std::numbers::pi / 180.0;
    const float cosine = static_cast<float>(std::cos(radians));
    const float sine = static_cast<float>(std::sin(radians));
    AffineTransform t;
    // At 90 degrees and scale 1, cosine is 0 and sine is 1, so a = 0 and b = -1: the local x axis
    // ends up pointing down, a clockwise quarter turn.
    t.a = cosine * scaleX_;
    t.b = -sine * scaleX_;
    t.c = sine * scaleY_;
    t.d = cosine * scaleY_;
    Vec2 anchorInPoints;
    if (!ignoreAnchor_) anchorInPoints = {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    // The anchor goes through the linear part before it is subtracted. For a 100 by 50 node
    // anchored at (0.5, 0.5) and placed at (200, 100) without rotation or scale, tx = 200 - 50 =
    // 150 and ty = 100 - 25 = 75.
    t.tx = position_.x - (t.a * anchorInPoints.x + t.c * anchorInPoints.y);
    t.ty = position_.y - (t.b * anchorInPoints.x + t.d * anchorInPoints.y);
    return t;
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each ancestor multiplies from the left, so the node's own transform applies first and the
    // root's last. Nothing is cached: the cost grows with the depth of the node.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return nodeToWorldTransform().inverted().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

// The box is in the parent's coordinates and covers this node's own content size; children
// reaching outside do not enlarge it.
Rect Node::getBoundingBox() const {
    const Rect local(0, 0, contentSize_.width, contentSize_.height);
    if (local.size.width == 0 || local.size.height == 0) {
        // A degenerate box stays degenerate whatever the rotation: it holds
        // no point, but can still touch another box.
        const Vec2 origin = nodeToParentTransform().apply({0, 0});
        return {origin.x, origin.y, 0, 0};
    }
    return nodeToParentTransform().applyToRect(local);
}

// --- children -------------------------------------------------------------------

void Node::addChild(Node* child, int localZ) {
    assert(child && child != this && !child->parent_);
    // Repeats the assert's conditions for builds where asserts are compiled out: a bad call then
    // leaves the tree unchanged.
    if (!child || child == this || child->parent_) return;
    // The parent holds one reference per child, given back in removeChild() or in the destructor.
    child->retain();
    child->parent_ = this;
    child->localZ_ = localZ;
    child->arrival_ = nextArrival();
    children_.push_back(child);
    childrenDirty_ = true;
    // Comes last, so that onEnter() handlers find the child already linked to its parent and
    // listed among its siblings.
    if (running_) child->onEnter();
}

void Node::reorderChild(Node* child, int localZ) {
    // An unchanged z keeps the child's place among its equals. A changed one counts as a new
    // arrival: with A before B at z 0, moving A to 1 and back to 0 leaves it after B.
    if (!child || child->parent_ != this || child->localZ_ == localZ) return;
    child->localZ_ = localZ;
    child->arrival_ = nextArrival();
    childrenDirty_ = true;
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // The exit and the cleanup run while parent_ is still set. Without cleanup, actions, one-shots
    // and listeners stay registered, ready for the child to be added again.
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // Erasing keeps the order of the rest, so childrenDirty_ need not be set.
    children_.erase(it);
    child->parent_ = nullptr;
    // May free the child, so nothing may touch it after this.
    child->release();
}

void Node::removeFromParent() {
    // The parent's reference may be the last one, in which case this node is gone when the call
    // returns.
    if (parent_) parent_->removeChild(this, true);
}

void Node::removeAllChildren() {
    while (!children_.empty()) removeChild(children_.back(), true);
}

void Node::sortChildrenIfNeeded() const {
    if (!childrenDirty_) return;
    // std::sort is not stable, but no two arrival numbers are equal, so the order is fully
    // determined.
    std::sort(children_.begin(), children_.end(), [](const Node* l, const Node* r) {
        return l->localZ_ != r->localZ_ ? l->localZ_ < r->localZ_ : l->arrival_ < r->arrival_;
    });
    childrenDirty_ = false;
}

const std::vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return children_;
}

// --- running state ----------------------------------------------------------------

void Node::onEnter() {
    // A repeated onEnter() on a running node keeps its serial. A parent is stamped before its
    // children are walked.
    if (!running_) enteredAt_ = detail::newEntrySerial();
    // Set before the walk: a child added by a handler is not in the snapshot, so addChild() has to
    // see a running parent and enter it.
    running_ = true;
    forEachChild([](Node* child) { child->onEnter(); });
}

void Node::onExit() {
    forEachChild([](Node* child) { child->onExit(); });
    running_ = false;
}

void Node::cleanup() {
    Director& director = Director::instance();
    director.actions().removeAllFor(this);
    director.scheduler().unscheduleAllFor(this);
    director.eventDispatcher().removeListenersForNode(this);
    forEachChild([](Node* child) { child->cleanup(); });
}

// Walks a snapshot of the children, each kept alive for the walk: a handler
// may add children, or remove (and so free) a sibling still to come, which
// is then skipped.
void Node::forEachChild(void (*visitChild)(Node*)) {
    std::vector<Node*> snapshot = getChildren();
    for (Node* child : snapshot) child->retain();
    for (Node* child : snapshot)
        if (child->parent_ == this) visitChild(child);
    for (Node* child : snapshot) child->release();
}

// --- actions and one-shots ---------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    Director::instance().actions().add(action, this);
    return action;
}

void Node::stopAllActions() { Director::instance().actions().removeAllFor(this); }

void Node::stopActionsByTag(int tag) { Director::instance().actions().removeByTag(this, tag); }

std::size_t Node::getNumberOfRunningActions() const { return Director::instance().actions().countFor(this); }

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    Director::instance().scheduler().scheduleOnce(this, key, delay, std::move(callback));
}

bool Node::isScheduled(const std::string& key) const { return Director::instance().scheduler().isScheduled(this, key); }

void Node::unschedule(const std::string& key) { Director::instance().scheduler().unschedule(this, key); }

void Node::pauseTouchListeners() { Director::instance().eventDispatcher().pauseListenersForNode(this); }

void Node::resumeTouchListeners() { Director::instance().eventDispatcher().resumeListenersForNode(this); }

// --- drawing ------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Returns before the children are reached, so hiding a node hides its whole subtree.
    if (!visible_) return;
    const AffineTransform toWorld = parentToWorld * nodeToParentTransform();
    const std::vector<Node*>& children = getChildren();
    std::size_t i = 0;
    // Relies on the sorted list. With children at z -1, 0 and 2, the first is drawn behind this
    // node, and the other two after it.
    for (; i < children.size() && children[i]->localZ_ < 0; ++i) children[i]->visit(renderer, toWorld);
    draw(renderer, toWorld);
    for (; i < children.size(); ++i) children[i]->visit(renderer, toWorld);
}

void Node::draw(Renderer&, const AffineTransform&) {}

}  // namespace eng
