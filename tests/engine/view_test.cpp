// The GL view: the fixed-height policy, frame-to-view conversion, the touch
// chain from frame pixels to node space, and the context attributes.
#include "engine/view.hpp"

#include <gtest/gtest.h>

#include "engine/director.hpp"
#include "engine/headless.hpp"
#include "engine/layer.hpp"
#include "support/engine_test_support.hpp"

namespace eng {
namespace {

struct PolicyCase {
    Size frame;
    float designWidth;   // ceil(frame width / (frame height / 1024))
    float scale;         // frame height / 1024
};

// Exact quotients stay as they are (1080 × 1920 → 576); others round up,
// also where rounding to the nearest would go down (1000 × 1700: 602.35 → 603).
constexpr PolicyCase kPolicyCases[] = {
    {{1536, 2048}, 768, 2.0f},      {{1080, 1920}, 576, 1.875f},    {{1080, 2340}, 473, 2.28515625f},
    {{1024, 1024}, 1024, 1.0f},     {{768, 1024}, 768, 1.0f},       {{1080, 2160}, 512, 2.109375f},
    {{1000, 1700}, 603, 1.66015625f},
    {{1001, 1024}, 1001, 1.0f},
};

TEST(GLViewPolicy, FixedHeightMapsTheHeightTo1024AndRoundsTheWidthUp) {
    for (const PolicyCase& c : kPolicyCases) {
        SCOPED_TRACE(::testing::PrintToString(c.frame.width) + "x" + ::testing::PrintToString(c.frame.height));
        GLView view("test", c.frame);
        view.setDesignResolutionSize(768, 1024, ResolutionPolicy::FixedHeight);
        EXPECT_FLOAT_EQ(view.scale(), c.scale);
        EXPECT_EQ(view.visibleSize(), (Size{c.designWidth, 1024}));
        EXPECT_EQ(view.designResolutionSize(), (Size{c.designWidth, 1024}));
        EXPECT_EQ(view.visibleOrigin(), (Vec2{0, 0}));
    }
}

TEST(GLViewPolicy, AFrameResizeRecomputesTheDesignWidth) {
    GLView view("test", {768, 1024});
    view.setDesignResolutionSize(768, 1024, ResolutionPolicy::FixedHeight);
    view.setFrameSize({1080, 1920});
    EXPECT_EQ(view.visibleSize(), (Size{576, 1024}));
}

TEST(GLViewPolicy, FrameToViewDividesPixelsByTheScale) {
    GLView view("test", {1080, 1920});
    view.setDesignResolutionSize(768, 1024, ResolutionPolicy::FixedHeight);
    EXPECT_EQ(view.frameToView({540, 960}), (Vec2{288, 512}));
    EXPECT_EQ(view.frameToView({1080, 1920}), (Vec2{576, 1024}));
    EXPECT_EQ(view.frameToView({0, 0}), (Vec2{0, 0}));
}

TEST(GLViewContext, TheStaticSetterStoresTheAttributes) {
    GLView::setGLContextAttributes({5, 6, 5, 0, 16, 1});
    const GLContextAttributes stored = GLView::glContextAttributes();
    EXPECT_EQ(stored.redBits, 5);
    EXPECT_EQ(stored.greenBits, 6);
    EXPECT_EQ(stored.blueBits, 5);
    EXPECT_EQ(stored.alphaBits, 0);
    EXPECT_EQ(stored.depthBits, 16);
    EXPECT_EQ(stored.stencilBits, 1);
    GLView::setGLContextAttributes({});
}

// A 1080 × 1920 frame (visible 576 × 1024), so pixels, design units and GL
// coordinates all differ.
class TouchChainTest : public ::testing::Test {
protected:
    void SetUp() override { layer = testing::runSceneWithOneLayer(); }

    HeadlessDriver driver{testing::headlessRun({1080, 1920})};
    Layer* layer = nullptr;
};

TEST_F(TouchChainTest, APixelTouchReachesTheListenerInDesignUnitsAndGL) {
    Vec2 inView, inGL;
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch* touch, Event*) {
        inView = touch->getLocationInView();
        inGL = touch->getLocation();
        return true;
    };
    Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(listener, layer);

    // A quarter across, three quarters down: design (144, 768), GL y = 1024 − 768.
    Director::instance().glView()->handleTouchBegin(0, 270, 1440);
    driver.step();
    EXPECT_EQ(inView, (Vec2{144, 768}));
    EXPECT_EQ(inGL, (Vec2{144, 256}));
    EXPECT_EQ(layer->convertToNodeSpace(inGL), (Vec2{144, 256}));   // a layer at the origin
}

TEST_F(TouchChainTest, NodeSpaceUndoesATransformedParent) {
    // parent: at (100, 200), scale 2; child: rotated 90° clockwise. The
    // child's point (10, 5) turns to (5, −10) in the parent, then lands at
    // (100 + 2·5, 200 + 2·(−10)) = (110, 180) in GL.
    Node* parent = Node::create();
    parent->setPosition(100, 200);
    parent->setScale(2);
    Node* child = Node::create();
    child->setRotation(90);
    parent->addChild(child);
    layer->addChild(parent);

    Vec2 inChild;
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch* touch, Event*) {
        inChild = child->convertToNodeSpace(touch->getLocation());
        return true;
    };
    Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(listener, child);

    driver.touchDown(110, 1024 - 180);
    driver.step();
    EXPECT_NEAR(inChild.x, 10, 1e-4);
    EXPECT_NEAR(inChild.y, 5, 1e-4);
}

}  // namespace
}  // namespace eng
