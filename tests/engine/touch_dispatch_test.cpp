// Touch dispatch: front-most first, swallowing, claims per touch id,
// pausing, and listeners that go away mid-dispatch.
#include <gtest/gtest.h>

#include "engine/director.hpp"
#include "engine/headless.hpp"
#include "engine/layer.hpp"
#include "engine/menu.hpp"
#include "support/engine_test_support.hpp"

namespace eng {
namespace {

using testing::attachRecorder;
using testing::EventLog;
using testing::RecorderOptions;

class TouchDispatchTest : public ::testing::Test {
protected:
    void SetUp() override { layer = testing::runSceneWithOneLayer(); }

    // Adds a node to `parent` at z.
    static Node* child(Node* parent, int z = 0) {
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }

    EventDispatcher& dispatcher() { return Director::instance().eventDispatcher(); }
    EventLog takeLog() { return std::exchange(log, {}); }

    EventLog log;
    HeadlessDriver driver{testing::headlessRun({1080, 1920}, {testing::kImageFixtures})};
    Layer* layer = nullptr;
};

TEST_F(TouchDispatchTest, ListenersAreAskedInReverseDrawOrder) {
    // Draw order: back (z −1, before the layer's own content), layer, first,
    // its child, second (same z, later arrival), front (z 5).
    Node* front = child(layer, 5);
    Node* first = child(layer);
    Node* second = child(layer);
    Node* back = child(layer, -1);
    Node* firstChild = child(first);
    Node* detached = Node::create();   // outside the running scene: inactive
    for (auto [node, name] : {std::pair<Node*, const char*>{layer, "layer"}, {front, "front"}, {first, "first"},
                              {second, "second"}, {back, "back"}, {firstChild, "firstChild"}, {detached, "detached"}}) {
        attachRecorder(node, name, log, {.claims = false});
    }

    driver.touchDown(10, 10);
    driver.step();
    EXPECT_EQ(takeLog(), (EventLog{"front began 0", "second began 0", "firstChild began 0", "first began 0",
                                   "layer began 0", "back began 0"}));

    // A reorder to a new z is a new arrival: first now draws above second.
    layer->reorderChild(first, 1);
    driver.touchDown(10, 10, 1);
    driver.step();
    EXPECT_EQ(takeLog(), (EventLog{"front began 1", "firstChild began 1", "first began 1", "second began 1",
                                   "layer began 1", "back began 1"}));
}

TEST_F(TouchDispatchTest, SwallowingStopsTheBeganAtTheClaimer) {
    struct Case {
        bool frontClaims, frontSwallows;
        EventLog expected;   // down, move, up
    };
    const Case cases[] = {
        {true, true, {"front began 0", "front moved 0", "front ended 0"}},
        {true, false, {"front began 0", "back began 0", "front moved 0", "back moved 0", "front ended 0",
                       "back ended 0"}},
        // A swallowing listener that does not claim lets the touch pass.
        {false, true, {"front began 0", "back began 0", "back moved 0", "back ended 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "claims " << c.frontClaims << " swallows " << c.frontSwallows);
        Node* back = child(layer);
        Node* front = child(layer);
        attachRecorder(back, "back", log);
        attachRecorder(front, "front", log, {.claims = c.frontClaims, .swallows = c.frontSwallows});
        driver.touchDown(5, 5);
        driver.touchMove(6, 6);
        driver.touchUp(6, 6);
        driver.step();
        EXPECT_EQ(takeLog(), c.expected);
        layer->removeChild(back);
        layer->removeChild(front);
    }
}

TEST_F(TouchDispatchTest, OnlyClaimersGetMovesEndsAndCancels) {
    attachRecorder(layer, "layer", log, {.claims = false});
    Node* claimer = child(layer);
    attachRecorder(claimer, "claimer", log);

    driver.touchDown(5, 5);
    driver.touchMove(7, 7);
    driver.touchUp(7, 7);
    driver.touchMove(8, 8);   // after the end: nobody
    driver.touchDown(5, 5, 3);
    driver.touchCancel(5, 5, 3);
    driver.step();
    EXPECT_EQ(takeLog(), (EventLog{"claimer began 0", "layer began 0", "claimer moved 0", "claimer ended 0",
                                   "claimer began 3", "layer began 3", "claimer cancelled 3"}));
    EXPECT_EQ(dispatcher().activeTouchCount(), 0u);
}

TEST_F(TouchDispatchTest, UnboundHandlersAreSkipped) {
    TouchListener* listener = TouchListener::create();
    int began = 0;
    listener->onTouchBegan = [&](Touch*, Event*) { return ++began > 0; };
    dispatcher().addListenerWithSceneGraphPriority(listener, layer);
    driver.touchDown(1, 1);
    driver.touchMove(2, 2);
    driver.touchCancel(2, 2);
    driver.step();
    EXPECT_EQ(began, 1);
}

TEST_F(TouchDispatchTest, TwoFingersAreDispatchedIndependently) {
    // The front listener claims (and swallows) only the left half.
    Node* front = child(layer);
    attachRecorder(layer, "layer", log);
    attachRecorder(front, "front", log,
                   {.swallows = true, .claimIf = [](Touch* touch) { return touch->getLocation().x < 100; }});

    driver.touchDown(50, 500, 0);
    driver.touchDown(300, 500, 1);
    driver.touchUp(300, 500, 1);   // the second finger leaves first
    driver.touchMove(60, 500, 0);
    driver.touchUp(60, 500, 0);
    driver.step();
    EXPECT_EQ(takeLog(), (EventLog{"front began 0", "front began 1", "layer began 1", "layer ended 1",
                                   "front moved 0", "front ended 0"}));
}

TEST_F(TouchDispatchTest, APausedListenerDropsTheEndButItsChildsMenuKeepsWorking) {
    attachRecorder(layer, "layer", log);
    int presses = 0;
    ImageMenuItem* item = ImageMenuItem::create(testing::kImage100x50, testing::kImage100x50,
                                                [&](MenuItem*) { ++presses; });
    Menu* menu = Menu::create({item});   // item centred on the visible centre (288, 512)
    layer->addChild(menu);

    driver.touchDown(10, 10);
    driver.step();
    layer->pauseTouchListeners();
    layer->pauseTouchListeners();   // a flag, not a counter
    driver.touchMove(11, 11);
    driver.step();
    EXPECT_EQ(takeLog(), (EventLog{"layer began 0"}));

    driver.tap(288, 512, 1);   // the menu child is not paused
    EXPECT_EQ(presses, 1);

    layer->resumeTouchListeners();
    driver.touchMove(12, 12);   // the finger still down moves again
    driver.step();
    EXPECT_EQ(takeLog(), (EventLog{"layer moved 0"}));

    layer->pauseTouchListeners();
    driver.touchUp(12, 12);   // dropped for good
    driver.touchDown(20, 20, 2);   // a paused listener is not asked
    driver.step();
    layer->resumeTouchListeners();
    driver.touchMove(13, 13);   // the claim went with the dropped end
    driver.step();
    EXPECT_EQ(takeLog(), EventLog{});
}

TEST_F(TouchDispatchTest, AListenerAddedToAPausedNodeStartsPaused) {
    layer->pauseTouchListeners();
    attachRecorder(layer, "layer", log);
    driver.tap(5, 5);
    EXPECT_EQ(takeLog(), EventLog{});
    layer->resumeTouchListeners();
    driver.tap(5, 5);
    EXPECT_EQ(takeLog(), (EventLog{"layer began 0", "layer ended 0"}));
}

// A press on an id still down means its end was lost: the old touch is
// cancelled at its claimers, at the new press's place, before anyone may
// claim the new press, also when a swallowing listener in front takes it.
TEST_F(TouchDispatchTest, APressOnAnIdStillDownCancelsItsOldTouchFirst) {
    std::vector<Vec2> cancelledAt;
    attachRecorder(layer, "layer", log);
    TouchListener* where = TouchListener::create();
    where->onTouchBegan = [](Touch*, Event*) { return true; };
    where->onTouchCancelled = [&](Touch* touch, Event*) { cancelledAt.push_back(touch->getLocationInView()); };
    dispatcher().addListenerWithSceneGraphPriority(where, layer);
    // In front, a swallowing claimer of the left half only, as a menu's item.
    Node* front = child(layer);
    attachRecorder(front, "front", log,
                   {.swallows = true, .claimIf = [](Touch* touch) { return touch->getLocation().x < 100; }});

    driver.touchDown(300, 500, 1);
    driver.touchMove(310, 500, 1);
    driver.touchDown(50, 400, 1);   // its end was lost; the press lands in front
    driver.step();
    EXPECT_EQ(takeLog(), (EventLog{"front began 1", "layer began 1", "layer moved 1", "layer cancelled 1",
                                   "front began 1"}));
    EXPECT_EQ(cancelledAt, (std::vector<Vec2>{{50, 400}}));

    driver.touchDown(60, 400, 1);   // lost again, this time by the front claimer
    driver.touchUp(60, 400, 1);
    driver.step();
    EXPECT_EQ(takeLog(), (EventLog{"front cancelled 1", "front began 1", "front ended 1"}));
    EXPECT_EQ(cancelledAt.size(), 1u);
    EXPECT_EQ(dispatcher().activeTouchCount(), 0u);
}

// The cancel takes the same path as a host's: paused claimers are skipped,
// and the claim goes with it all the same.
TEST_F(TouchDispatchTest, TheCancelOfALostEndSkipsPausedClaimers) {
    Node* held = child(layer);
    attachRecorder(held, "held", log);
    attachRecorder(layer, "layer", log, {.claims = false});
    driver.touchDown(10, 10, 4);
    driver.step();
    held->pauseTouchListeners();
    driver.touchDown(20, 20, 4);
    driver.step();
    held->resumeTouchListeners();
    driver.touchMove(21, 21, 4);
    driver.touchUp(21, 21, 4);
    driver.step();
    EXPECT_EQ(takeLog(), (EventLog{"held began 4", "layer began 4", "layer began 4"}));
    EXPECT_EQ(dispatcher().activeTouchCount(), 0u);
}

// The cancel's handlers run inside the press's dispatch: what they remove
// is not asked about the new press.
TEST_F(TouchDispatchTest, ACancelledClaimerMayRemoveListenersBeforeTheNewPress) {
    Node* front = child(layer);
    attachRecorder(front, "front", log, {.claims = false});
    TouchListener* remover = attachRecorder(layer, "layer", log);
    remover->onTouchCancelled = [&](Touch*, Event*) {
        log.push_back("layer cancelled");
        front->removeFromParent();
        layer->removeFromParent();
    };
    driver.touchDown(5, 5);
    driver.touchDown(6, 6);
    driver.step();
    EXPECT_EQ(takeLog(), (EventLog{"front began 0", "layer began 0", "layer cancelled"}));
    EXPECT_EQ(dispatcher().listenerCount(), 0u);
    EXPECT_EQ(dispatcher().activeTouchCount(), 0u);
}

TEST_F(TouchDispatchTest, HandlersMayRemoveListenersAndNodesMidDispatch) {
    Node* back = child(layer);
    Node* front = child(layer);
    attachRecorder(back, "back", log);
    // The front handler removes the node behind it (cleaning up its
    // listener) and then its own node.
    attachRecorder(front, "front", log, {.claims = false, .onBegan = [&](Touch*) {
                                             back->removeFromParent();
                                             front->removeFromParent();
                                         }});
    driver.tap(5, 5);
    EXPECT_EQ(takeLog(), (EventLog{"front began 0"}));
    EXPECT_EQ(dispatcher().listenerCount(), 0u);
}

TEST_F(TouchDispatchTest, AHandlerThatReplacesTheSceneLeavesNoListenerBehind) {
    Node* claimer = child(layer);
    attachRecorder(claimer, "old", log, {.onBegan = [](Touch*) { Director::instance().replaceScene(Scene::create()); }});
    driver.touchDown(5, 5);
    driver.step();   // the change is applied after the dispatch: the old scene goes
    driver.touchUp(5, 5);
    driver.step();
    EXPECT_EQ(takeLog(), (EventLog{"old began 0"}));
    EXPECT_EQ(dispatcher().listenerCount(), 0u);
}

}  // namespace
}  // namespace eng
