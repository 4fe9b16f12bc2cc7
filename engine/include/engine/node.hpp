// The scene-graph node: transform, children, draw order, bounding box,
// actions, one-shot callbacks and the running state.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/ref.hpp"

namespace eng {

class Action;
class Renderer;

// What a node is, for dumps and tools.
enum class NodeKind { Node, Sprite, Layer, Scene, Menu, MenuItem, Particles, Transition };

class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    Node();
    static Node* create();
    ~Node() override;
    virtual bool init();

    virtual NodeKind kind() const { return NodeKind::Node; }

    // --- transform -------------------------------------------------------
    void setPosition(float x, float y);
    void setPosition(const Vec2& p) { setPosition(p.x, p.y); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    void setScale(float s);                  // both axes
    void setScaleX(float s);
    void setScaleY(float s);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    // Degrees; positive turns clockwise on screen.
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    // (0.5, 0.5) for sprites and menu items; nodes that ignore the anchor
    // (layers, scenes, menus) keep their origin at their position.
    void setAnchorPoint(const Vec2& a);
    const Vec2& getAnchorPoint() const { return anchor_; }
    bool ignoresAnchor() const { return ignoreAnchor_; }

    virtual void setContentSize(const Size& s);
    const Size& getContentSize() const { return contentSize_; }

    void setOpacity(std::uint8_t o) { opacity_ = o; }
    std::uint8_t getOpacity() const { return opacity_; }

    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    int getLocalZOrder() const { return localZ_; }

    // --- children ----------------------------------------------------------
    // Draw order: by z, then by arrival. Reordering to a different z is a new
    // arrival; reordering to the same z changes nothing. Negative z draws
    // before the parent's own content.
    virtual void addChild(Node* child, int localZ = 0);
    void reorderChild(Node* child, int localZ);
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent();
    void removeAllChildren();
    const std::vector<Node*>& getChildren() const;   // in draw order
    Node* getParent() const { return parent_; }

    // --- geometry ------------------------------------------------------------
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The box, in the parent's space, of (0, 0, content size) under the
    // node-to-parent transform. Visibility, opacity and z play no part.
    Rect getBoundingBox() const;

    // --- running state ---------------------------------------------------------
    bool isRunning() const { return running_; }
    virtual void onEnter();      // the node starts running in the scene (children too)
    virtual void onExit();       // it stops running (children too)
    // Drops the node's actions, one-shots and touch listeners, recursively.
    // Called when the node leaves the graph for good.
    virtual void cleanup();

    // --- actions -------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    // Stops the actions that carry `tag`; the others run on.
    void stopActionsByTag(int tag);
    std::size_t getNumberOfRunningActions() const;

    // --- one-shot callbacks -------------------------------------------------------
    // Calls `callback` once after `delay` seconds, with the elapsed time. At
    // most one call per (node, key) is pending: a request while one is
    // pending is ignored. A delay of 0 fires in the next advance.
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unschedule(const std::string& key);

    // --- touch listeners of this node (not its children's) --------------------
    void pauseTouchListeners();
    void resumeTouchListeners();

    // --- drawing ----------------------------------------------------------------
    // Walks this node and its children in draw order; hidden nodes draw
    // nothing, children included.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // The node's own content, in world space.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

protected:
    void setIgnoreAnchor(bool ignore) { ignoreAnchor_ = ignore; }

private:
    // The runner and the scheduler hold back a node that joined the scene
    // during their pass.
    friend class ActionRunner;
    friend class Scheduler;
    void sortChildrenIfNeeded() const;
    void forEachChild(void (*visitChild)(Node*));

    Vec2 position_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    Vec2 anchor_;
    bool ignoreAnchor_ = false;
    Size contentSize_;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    int tag_ = kNoTag;
    int localZ_ = 0;
    std::uint64_t arrival_ = 0;
    bool running_ = false;
    std::uint64_t enteredAt_ = 0;   // when it last started running (detail::newEntrySerial)

    Node* parent_ = nullptr;
    mutable std::vector<Node*> children_;
    mutable bool childrenDirty_ = false;
};

}  // namespace eng
