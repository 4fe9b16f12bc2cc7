// Nodes: transforms, bounding boxes, draw order and space conversion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director.hpp"
#include "engine/layer.hpp"
#include "engine/node.hpp"
#include "engine/render.hpp"
#include "engine/texture.hpp"

namespace {

using eng::Node;
using eng::Rect;
using eng::Vec2;

class NodeTest : public ::testing::Test {
protected:
    // Factory nodes wait in the shared autorelease pool, so the drain frees what a test made and
    // did not keep. It comes before the director reset, so those destructors run while the test's
    // director is still in place.
    void TearDown() override {
        eng::AutoreleasePool::instance().drain();
        eng::Director::reset();
    }
};

// Builds a parentless node, so its bounding box is in the same space as `position`. Rotation is in
// degrees, clockwise. The caller holds no reference: the node lives until the pool drains, unless
// it is retained or added to a parent.
Node* nodeWith(Vec2 position, eng::Size size, Vec2 anchor, float sx, float sy, float rotation) {
    Node* n = Node::create();
    n->setPosition(position);
    n->setContentSize(size);
    n->setAnchorPoint(anchor);
    n->setScaleX(sx);
    n->setScaleY(sy);
    n->setRotation(rotation);
    return n;
}

struct BoxCase {
    const char* name;
    Vec2 anchor;
    float scaleX, scaleY, rotation;
    // Left, bottom, width, height. With the centre anchor, 200 - 50 gives left 150 and 300 - 20
    // gives bottom 280. A clockwise quarter turn about the corner anchor takes (100, 0) to (0,
    // -100), so that box spans y 200 to 300.
    Rect expected;
};

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleAndRotation) {
    // A 100 × 40 node at (200, 300).
    const BoxCase cases[] = {
        {"centre anchor", {0.5f, 0.5f}, 1, 1, 0, {150, 280, 100, 40}},
        {"corner anchor", {0, 0}, 1, 1, 0, {200, 300, 100, 40}},
        {"top-right anchor", {1, 1}, 1, 1, 0, {100, 260, 100, 40}},
        {"x scale 0.75", {0.5f, 0.5f}, 0.75f, 1, 0, {162.5f, 280, 75, 40}},
        {"both scales", {0.5f, 0.5f}, 2, 0.5f, 0, {100, 290, 200, 20}},
        {"quarter turn", {0.5f, 0.5f}, 1, 1, 90, {180, 250, 40, 100}},
        {"half turn", {0.5f, 0.5f}, 1, 1, 180, {150, 280, 100, 40}},
        {"corner anchor quarter turn clockwise", {0, 0}, 1, 1, 90, {200, 200, 40, 100}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Rect box = nodeWith({200, 300}, {100, 40}, c.anchor, c.scaleX, c.scaleY, c.rotation)->getBoundingBox();
        // A tolerance is needed because the sine and cosine of 90° or 180° are not exact in
        // floating point.
        EXPECT_NEAR(box.minX(), c.expected.minX(), 1e-3);
        EXPECT_NEAR(box.minY(), c.expected.minY(), 1e-3);
        EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3);
        EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3);
    }
}

TEST_F(NodeTest, RotatedBoxGrowsToHoldTheTurnedRectangle) {
    const Rect box = nodeWith({0, 0}, {100, 100}, {0.5f, 0.5f}, 1, 1, 45)->getBoundingBox();
    // The diagonal of the square, 100 × √2. Turning about the centre anchor leaves the box centred
    // on the node's position.
    EXPECT_NEAR(box.size.width, 141.421f, 1e-2);
    EXPECT_NEAR(box.midX(), 0, 1e-3);
    EXPECT_NEAR(box.midY(), 0, 1e-3);
}

TEST_F(NodeTest, BoxContainsItsEdgesButAZeroSizeBoxHoldsNothing) {
    // Spans x 40 to 60 and y 45 to 55, with all edges inclusive.
    const Rect box = nodeWith({50, 50}, {20, 10}, {0.5f, 0.5f}, 1, 1, 0)->getBoundingBox();
    EXPECT_TRUE(box.containsPoint({40, 45}));     // corner
    EXPECT_TRUE(box.containsPoint({60, 55}));     // opposite corner
    EXPECT_FALSE(box.containsPoint({60.01f, 55}));

    Node* empty = nodeWith({50, 50}, {0, 0}, {0.5f, 0.5f}, 1, 1, 0);
    EXPECT_FALSE(empty->getBoundingBox().containsPoint({50, 50}));
    // Turned by 30°, a 30-unit line spans about 15 × 26, and (50, 50) lies in the middle of that
    // span. The point must still be refused, so emptiness has to follow the content size and not
    // just the extent of the turned corners.
    Node* line = nodeWith({50, 50}, {0, 30}, {0.5f, 0.5f}, 1, 1, 30);
    EXPECT_FALSE(line->getBoundingBox().containsPoint({50, 50}));

    // Touching boxes intersect; so does a degenerate box lying inside another.
    EXPECT_TRUE(box.intersectsRect(Rect(60, 55, 5, 5)));
    EXPECT_FALSE(box.intersectsRect(Rect(60.5f, 55, 5, 5)));
    EXPECT_TRUE(box.intersectsRect(empty->getBoundingBox()));
}

TEST_F(NodeTest, HiddenAndTransparentNodesKeepTheirBox) {
    Node* n = nodeWith({50, 50}, {20, 10}, {0.5f, 0.5f}, 1, 1, 0);
    const Rect before = n->getBoundingBox();
    n->setVisible(false);
    n->setOpacity(0);
    // Exact equality is right here: neither visibility nor opacity takes part in the geometry, so
    // code that must ignore hidden nodes has to check for that itself.
    EXPECT_EQ(n->getBoundingBox(), before);
    EXPECT_TRUE(n->getBoundingBox().containsPoint({50, 50}));
}

TEST_F(NodeTest, ConvertsWorldPointsThroughTransformedParents) {
    Node* root = eng::Layer::create();
    // With the corner anchor, the parent's position is also the origin of its children's space,
    // which keeps the expected numbers simple.
    Node* parent = nodeWith({100, 100}, {50, 50}, {0, 0}, 2, 2, 90);
    Node* child = nodeWith({10, 0}, {10, 10}, {0, 0}, 1, 1, 0);
    root->addChild(parent);
    parent->addChild(child);
    // The child's origin: parent-space (10, 0) scaled by 2 and turned 90°
    // clockwise lands 20 units below the parent's origin.
    const Vec2 world = child->convertToWorldSpace({0, 0});
    EXPECT_NEAR(world.x, 100, 1e-3);
    EXPECT_NEAR(world.y, 80, 1e-3);
    // The inverse must undo translation, rotation and scale together, so the round trip ends at
    // the child's own origin.
    const Vec2 back = child->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 0, 1e-3);
    // A layer at the origin converts with the identity.
    const Vec2 same = root->convertToNodeSpace({123.5f, 456.25f});
    EXPECT_FLOAT_EQ(same.x, 123.5f);
    EXPECT_FLOAT_EQ(same.y, 456.25f);
}

// Records the order in which nodes draw their own content.
class OrderRenderer : public eng::Renderer {
public:
    // Stubs: the order is reported by NamedNode::draw, not by what reaches the renderer.
    void beginFrame(eng::Size) override {}
    void drawTexture(const eng::Texture&, const eng::AffineTransform&, eng::Size, std::uint8_t) override {}
    void drawParticles(const eng::Texture&, const eng::ParticleQuad*, std::size_t, eng::BlendFunc) override {}
    void fillScreen(eng::Color4B) override {}
    void endFrame() override {}
    std::vector<std::string> order;
};

class NamedNode : public Node {
public:
    static NamedNode* make(std::string name) {
        auto* n = new NamedNode;
        n->name = std::move(name);
        n->autorelease();
        return n;
    }
    // The cast is unchecked, so a tree holding a NamedNode may be visited with an OrderRenderer
    // and no other kind.
    void draw(eng::Renderer& r, const eng::AffineTransform&) override {
        static_cast<OrderRenderer&>(r).order.push_back(name);
    }
    std::string name;
};

// Uses a fresh renderer for each visit, so successive orders do not run together.
std::vector<std::string> drawOrder(Node* root) {
    OrderRenderer renderer;
    root->visit(renderer, eng::AffineTransform::identity());
    return renderer.order;
}

TEST_F(NodeTest, DrawOrderIsZThenArrivalAndNegativeZComesBeforeTheParent) {
    NamedNode* root = NamedNode::make("root");
    NamedNode* a = NamedNode::make("a");
    NamedNode* b = NamedNode::make("b");
    NamedNode* c = NamedNode::make("c");
    NamedNode* under = NamedNode::make("under");
    // a and c share z 2, so arrival decides between them. b arrives after a but draws earlier
    // because its z is lower.
    root->addChild(a, 2);
    root->addChild(b, 1);
    root->addChild(c, 2);
    root->addChild(under, -1);
    EXPECT_EQ(drawOrder(root), (std::vector<std::string>{"under", "root", "b", "a", "c"}));

    // If this counted as a new arrival, a would fall behind c.
    root->reorderChild(a, 2);   // same z: nothing changes
    EXPECT_EQ(drawOrder(root), (std::vector<std::string>{"under", "root", "b", "a", "c"}));
    // If a kept its first arrival here, it would draw before b. The order looks unchanged only
    // because a now comes last among z 1 and still precedes c at z 2.
    root->reorderChild(a, 1);   // new z: a new arrival, after b
    EXPECT_EQ(drawOrder(root), (std::vector<std::string>{"under", "root", "b", "a", "c"}));
    root->reorderChild(b, 3);
    EXPECT_EQ(drawOrder(root), (std::vector<std::string>{"under", "root", "a", "c", "b"}));

    c->setVisible(false);       // a hidden node draws nothing, children included
    c->addChild(NamedNode::make("c-child"));
    EXPECT_EQ(drawOrder(root), (std::vector<std::string>{"under", "root", "a", "b"}));
}

TEST_F(NodeTest, TagDefaultsToNoneAndChildrenKnowTheirParent) {
    Node* parent = Node::create();
    Node* child = Node::create();
    EXPECT_EQ(child->getTag(), -1);
    // The second argument is the z order and leaves the tag alone.
    parent->addChild(child, 7);
    EXPECT_EQ(child->getParent(), parent);
    EXPECT_EQ(child->getLocalZOrder(), 7);
    EXPECT_EQ(parent->getChildren().size(), 1u);
}

TEST_F(NodeTest, UnaddedFactoryNodesAreFreedAtTheDrain) {
    // Counts destructor runs through a pointer to the test's local, which must outlive both nodes.
    struct Counting : Node {
        explicit Counting(int* d) : deaths(d) {}
        ~Counting() override { ++*deaths; }
        int* deaths;
    };
    int deaths = 0;
    (new Counting(&deaths))->autorelease();
    Node* kept = new Counting(&deaths);
    kept->autorelease();
    // The node now has two references: the drain takes one and the explicit release below takes
    // the last.
    kept->retain();
    eng::AutoreleasePool::instance().drain();
    EXPECT_EQ(deaths, 1);
    kept->release();
    EXPECT_EQ(deaths, 2);
}

}  // namespace

namespace {

class ExitCounting : public eng::Node {
public:
    void onExit() override {
        eng::Node::onExit();
        ++exits;
        // Runs inside the parent's walk over its children, so the child list changes while it is
        // being iterated. The victim has no sibling set, which ends the chain there.
        if (sibling) sibling->removeFromParent();
    }
    int exits = 0;
    eng::Node* sibling = nullptr;
};

TEST_F(NodeTest, AnExitThatRemovesALaterSiblingNeitherFreesItMidWalkNorVisitsItTwice) {
    eng::Node* root = eng::Node::create();
    auto* remover = new ExitCounting;
    auto* victim = new ExitCounting;
    root->addChild(remover, 0);
    root->addChild(victim, 1);
    // Raises the victim to three references. The release below drops the one from `new`, and the
    // removal drops the parent's, which leaves the single reference checked at the end.
    victim->retain();           // kept to read its count; the parent lets go
    remover->release();
    victim->release();
    remover->sibling = victim;
    // The tree is entered first, so that the walk and the removal both act on a running tree.
    root->onEnter();
    root->onExit();
    EXPECT_EQ(remover->exits, 1);
    EXPECT_EQ(victim->exits, 1);   // by its removal, not again by the walk
    EXPECT_EQ(victim->getParent(), nullptr);
    EXPECT_EQ(victim->referenceCount(), 1u);
    victim->release();
}

}  // namespace
