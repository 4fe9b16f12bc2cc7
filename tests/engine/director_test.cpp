// The director: scene changes, the fade transition, the frame loop's order
// and timing, animation stop/start, pause/resume and reset.
#include "engine/director.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "engine/headless.hpp"
#include "engine/layer.hpp"
#include "engine/sprite.hpp"
#include "engine/view.hpp"
#include "support/engine_test_support.hpp"

namespace eng {
namespace {

using testing::attachRecorder;
using testing::EventLog;

// What happened to one scene, kept outside it so it can be read after the
// scene is gone.
struct SceneRecord {
    int entered = 0;
    int exited = 0;
    // Set by the scene's destructor, which lets a test tell a scene that merely exited from one
    // that was freed.
    bool destroyed = false;
};

// Counts its enters and exits in a SceneRecord owned by the test and passes both events on to
// Scene, so children still enter and exit normally.
class RecordedScene : public Scene {
public:
    // The record is attached right after construction, before the scene can enter. It must outlive
    // the scene, whose destructor still writes to it.
    static RecordedScene* create(SceneRecord& record) {
        auto* scene = makeAutoreleased<RecordedScene>();
        if (scene) scene->record_ = &record;
        return scene;
    }
    void onEnter() override {
        ++record_->entered;
        Scene::onEnter();
    }
    void onExit() override {
        ++record_->exited;
        Scene::onExit();
    }
    ~RecordedScene() override { record_->destroyed = true; }

private:
    SceneRecord* record_ = nullptr;
};

constexpr int kFadeFrames = 30;   // 0.5 s of 1/60 s frames

// Runs the real director through a headless driver, where one step() is one frame of 1/60 s. Tests
// build scenes tied to records, request changes, step, and then read the records.
class DirectorTest : public ::testing::Test {
protected:
    Director& director() { return Director::instance(); }
    // A scene with one layer (returned through `layerOut`), recorded.
    RecordedScene* sceneWithLayer(SceneRecord& record, Layer** layerOut = nullptr) {
        // The pointers are safe to use while the scene lives: the scene holds the layer as its
        // child, and the test must hand the scene to the director before the pool is drained.
        RecordedScene* scene = RecordedScene::create(record);
        Layer* layer = Layer::create();
        scene->addChild(layer);
        if (layerOut) *layerOut = layer;
        return scene;
    }
    // Only files the request. The fade becomes current at the end of the next step, so tests take
    // one step to start it and kFadeFrames more to finish it.
    void fadeTo(Scene* scene) { director().replaceScene(FadeTransition::create(0.5f, scene)); }

    // Records outlive the driver, which frees the scenes still running.
    SceneRecord& record() { return records.emplace_back(); }

    // A deque, because adding a record leaves references to the earlier ones valid, and scenes
    // keep pointers to them. It stands before the driver because members are destroyed in reverse
    // order.
    std::deque<SceneRecord> records;
    EventLog log;
    HeadlessDriver driver{testing::headlessRun({1080, 1920}, {testing::kImageFixtures})};
    std::vector<Scene*> observed;
};

// No step is taken here: with no scene running yet, runWithScene() has to enter the scene and its
// children before it returns.
TEST_F(DirectorTest, TheFirstSceneRunsAtOnceAndTheObserverHearsOfIt) {
    director().setSceneObserver([this](Scene* scene) { observed.push_back(scene); });
    SceneRecord &first = record();
    RecordedScene* scene = sceneWithLayer(first);
    director().runWithScene(scene);
    EXPECT_EQ(first.entered, 1);
    EXPECT_TRUE(scene->getChildren().front()->isRunning());
    EXPECT_EQ(director().runningScene(), scene);
    EXPECT_EQ(observed, std::vector<Scene*>{scene});
}

TEST_F(DirectorTest, APlainReplaceIsAppliedAfterTheFramesDispatch) {
    SceneRecord &oldRecord = record(), &newRecord = record();
    director().runWithScene(sceneWithLayer(oldRecord));
    RecordedScene* next = sceneWithLayer(newRecord);
    director().replaceScene(next);
    director().replaceScene(nullptr);   // changes nothing
    // The request alone must not enter the scene. The step below swaps the two, and frees the old
    // one in the same frame.
    EXPECT_EQ(newRecord.entered, 0);
    driver.step();
    EXPECT_EQ(director().runningScene(), next);
    EXPECT_EQ(newRecord.entered, 1);
    EXPECT_EQ(oldRecord.exited, 1);
    EXPECT_TRUE(oldRecord.destroyed);
}

// Both fades are requested while a touch is being handled. The second request replaces the first,
// and since nothing else holds the first fade or its scene, both are gone by the end of that step.
TEST_F(DirectorTest, OfTwoRequestsInOneHandlerTheLaterWinsAndTheEarlierIsFreedUnentered) {
    Layer* layer = nullptr;
    SceneRecord &current = record(), &earlier = record(), &later = record();
    director().runWithScene(sceneWithLayer(current, &layer));
    attachRecorder(layer, "layer", log, {.onBegan = [&](Touch*) {
                                             fadeTo(sceneWithLayer(earlier));
                                             fadeTo(sceneWithLayer(later));
                                         }});
    // The touch waits for the next step, whose dispatch runs the handler; the winning fade then
    // becomes current in that same step.
    driver.touchDown(10, 10);
    driver.step();
    EXPECT_TRUE(earlier.destroyed);
    EXPECT_EQ(earlier.entered, 0);
    EXPECT_EQ(later.entered, 1);
    driver.step(kFadeFrames);
    EXPECT_TRUE(current.destroyed);
    // The fade itself is a scene too, so the kind shows that the director has moved on from the
    // transition to the plain scene.
    EXPECT_EQ(director().runningScene()->kind(), NodeKind::Scene);
    EXPECT_FALSE(later.destroyed);
}

// Thirty-one steps in all: one makes the fade current at time zero, 29 more leave it running, and
// the last completes the half second. Until then the old scene has neither exited nor been freed.
TEST_F(DirectorTest, TheFadeFreesTheOldSceneAfterHalfASecond) {
    director().setSceneObserver([this](Scene* scene) { observed.push_back(scene); });
    SceneRecord &oldRecord = record(), &newRecord = record();
    director().runWithScene(sceneWithLayer(oldRecord));
    RecordedScene* next = sceneWithLayer(newRecord);
    fadeTo(next);
    driver.step();   // the fade becomes current: the new scene enters at once
    EXPECT_TRUE(director().isInTransition());
    EXPECT_EQ(newRecord.entered, 1);
    EXPECT_EQ(oldRecord.exited, 0);

    driver.step(kFadeFrames - 1);
    EXPECT_FALSE(oldRecord.destroyed);
    EXPECT_TRUE(director().isInTransition());
    driver.step();
    EXPECT_EQ(oldRecord.exited, 1);
    EXPECT_TRUE(oldRecord.destroyed);
    EXPECT_EQ(director().runningScene(), next);
    EXPECT_FALSE(director().isInTransition());
    // The new scene entered when the fade began, and the end of the fade must not make it enter a
    // second time.
    EXPECT_EQ(newRecord.entered, 1);
    EXPECT_EQ(newRecord.exited, 0);
    // The observer hears of the two real scenes and not of the transition between them.
    EXPECT_EQ(observed.size(), 2u);
    EXPECT_EQ(observed.back(), next);
}

// Work set up on the new scene before the fade must start counting with the frame after the fade
// begins. Fifteen frames later the move of 300 in 0.5 s is at 150 and the 0.25 s one-shot has
// fired. The old scene's 0.4 s one-shot must still get its turn.
TEST_F(DirectorTest, BothScenesAdvanceDuringTheFadeAndTheNewOneFromItsStart) {
    Layer* oldLayer = nullptr;
    Layer* newLayer = nullptr;
    SceneRecord &oldRecord = record(), &newRecord = record();
    director().runWithScene(sceneWithLayer(oldRecord, &oldLayer));
    RecordedScene* next = sceneWithLayer(newRecord, &newLayer);
    // The new scene's set-up starts an action and a one-shot before the fade.
    newLayer->runAction(MoveTo::create(0.5f, {300, 0}));
    // A negative start value cannot be mistaken for an elapsed time, so it shows whether the
    // one-shot fired at all.
    float firedAfter = -1;
    newLayer->scheduleOnce([&](float elapsed) { firedAfter = elapsed; }, 0.25f, "oneShot");
    // Lasts longer than the fade, so the old scene is freed while this move is still under way.
    oldLayer->runAction(MoveTo::create(1.0f, {600, 0}));
    int oldOneShots = 0;
    oldLayer->scheduleOnce([&](float) { ++oldOneShots; }, 0.4f, "old");

    fadeTo(next);
    driver.step();   // the fade starts; nothing of the new scene has counted yet
    EXPECT_EQ(newLayer->getPositionX(), 0);
    driver.step(15);
    EXPECT_NEAR(newLayer->getPositionX(), 150, 1e-3);
    EXPECT_NEAR(firedAfter, 0.25f, 1e-4);
    driver.step(kFadeFrames - 15);
    EXPECT_EQ(newLayer->getPositionX(), 300);
    EXPECT_EQ(oldOneShots, 1);
    EXPECT_TRUE(oldRecord.destroyed);
}

// Each of the 30 fade frames gets a full press and release. Touches are discarded and not saved
// up, so the log is still empty afterwards, and the first tap after the fade reaches the new layer
// alone.
TEST_F(DirectorTest, NoTouchReachesEitherSceneDuringTheFade) {
    Layer* oldLayer = nullptr;
    Layer* newLayer = nullptr;
    SceneRecord &oldRecord = record(), &newRecord = record();
    director().runWithScene(sceneWithLayer(oldRecord, &oldLayer));
    RecordedScene* next = sceneWithLayer(newRecord, &newLayer);
    attachRecorder(oldLayer, "old", log);
    attachRecorder(newLayer, "new", log);
    fadeTo(next);
    driver.step();
    for (int frame = 0; frame < kFadeFrames; ++frame) {   // the last one ends the fade, after the dispatch
        driver.touchDown(10, 10);
        driver.touchUp(10, 10);
        driver.step();
    }
    EXPECT_EQ(log, EventLog{});
    driver.tap(10, 10);
    EXPECT_EQ(log, (EventLog{"new began 0", "new ended 0"}));
}

// The request must neither cut the fade short nor get lost. It waits 29 frames, and in the frame
// that ends the fade the third scene takes over and both earlier ones are freed.
TEST_F(DirectorTest, AReplaceDuringTheFadeIsAppliedWhenItEnds) {
    SceneRecord &first = record(), &second = record(), &third = record();
    director().runWithScene(sceneWithLayer(first));
    fadeTo(sceneWithLayer(second));
    driver.step();
    RecordedScene* last = sceneWithLayer(third);
    director().replaceScene(last);
    driver.step(kFadeFrames - 1);
    EXPECT_EQ(third.entered, 0);
    driver.step();
    EXPECT_TRUE(first.destroyed);
    EXPECT_TRUE(second.destroyed);
    EXPECT_EQ(director().runningScene(), last);
}

// Reads from the recorded draw calls which scene is visible and how dark the cover is. One scene
// is drawn at a time, with the change hidden under the cover half-way through.
TEST_F(DirectorTest, TheFadeCoversTheOldSceneThenUncoversTheNewOne) {
    testing::RecordingRenderer renderer;
    director().setRenderer(&renderer);
    Scene* old = Scene::create();
    old->addChild(Sprite::create(testing::kImage100x50));
    director().runWithScene(old);
    Scene* next = Scene::create();
    next->addChild(Sprite::create(testing::kImage40x40));
    fadeTo(next);
    driver.step();   // frame 0 of the fade
    struct Frame {
        int frame;
        const char* shows;
        int alpha;   // 255 × 2t/0.5 s over the first half, 255 × (2 − 2t/0.5 s) over the second
    };
    // Frame 3 is at 0.05 s, so the alpha is 255 × 0.2 = 51. Frame 18 is at 0.3 s, past the middle,
    // where 255 × (2 - 1.2) gives 204.
    constexpr Frame kFrames[] = {{0, testing::kImage100x50, 0},   {3, testing::kImage100x50, 51},
                                 {12, testing::kImage100x50, 204}, {18, testing::kImage40x40, 204},
                                 {27, testing::kImage40x40, 51}};
    int at = 0;
    for (const Frame& f : kFrames) {
        // Zero steps for the first entry, which looks at the frame drawn by the step above.
        driver.step(f.frame - at);
        at = f.frame;
        SCOPED_TRACE(f.frame);
        EXPECT_EQ(renderer.textures, std::vector<std::string>{f.shows});
        ASSERT_EQ(renderer.fills.size(), 1u);
        EXPECT_EQ(renderer.fills[0].a, f.alpha);
        EXPECT_EQ(renderer.fills[0].r, 0);
    }
    // Completes the remaining 3 frames of the 30; the cover is gone and the new scene is drawn
    // alone.
    driver.step(kFadeFrames - at);
    EXPECT_TRUE(renderer.fills.empty());
    EXPECT_EQ(renderer.textures, std::vector<std::string>{testing::kImage40x40});
}

// Fixes the order within one frame: actions, frame updates, one-shots. The log ends after three
// entries although two frames run, because the update removed itself in the first.
TEST_F(DirectorTest, FrameUpdatesRunAfterTheActionsAndBeforeTheOneShots) {
    SceneRecord& sceneRecord = record();
    Layer* layer = nullptr;
    director().runWithScene(sceneWithLayer(sceneRecord, &layer));
    Node* other = Node::create();
    layer->addChild(other);
    layer->runAction(CallFunc::create([&] { log.push_back("action"); }));
    layer->scheduleOnce([&](float) { log.push_back("one-shot"); }, 0, "once");
    // The first update removes itself and the other one, mid-iteration.
    director().addFrameUpdate(layer, [&](float dt) {
        // A dt of 1/60 s times 600 rounds to 10, which keeps float digits out of the logged text.
        log.push_back("update " + std::to_string(static_cast<int>(std::lround(dt * 600))));
        director().removeFrameUpdate(other);
        director().removeFrameUpdate(layer);
    });
    // Registered second, so its turn would come after the update that removes it; it must be
    // skipped in that very frame.
    director().addFrameUpdate(other, [&](float) { log.push_back("other"); });
    driver.step(2);
    EXPECT_EQ(log, (EventLog{"action", "update 10", "one-shot"}));
}

TEST_F(DirectorTest, AOneShotAskedForDuringTheActionsCountsFromTheNextFrame) {
    Layer* layer = nullptr;
    director().runWithScene(sceneWithLayer(record(), &layer));
    std::uint64_t firedInFrame = 0;
    // The call-function runs in frame 0's advance; a one-second delay then
    // counts in frames 1 to 60 and fires in the advance of frame 60.
    layer->runAction(CallFunc::create([&] {
        layer->scheduleOnce([&](float) { firedInFrame = director().frameCount(); }, 1.0f, "later");
    }));
    // Covers frames 0 to 59, in which the delay has counted 59 sixtieths.
    driver.step(60);
    EXPECT_EQ(firedInFrame, 0u);
    driver.step(1);
    // Also rules out a call in frame 0, which would have left the variable at 0 and passed the
    // check above.
    EXPECT_EQ(firedInFrame, 60u);
}

// Touches are dispatched after the frame's advance, so whatever a handler starts has its first
// sixtieth in frame 1. The 0.5 s move and one-shot therefore both finish in frame 30.
TEST_F(DirectorTest, WhatATouchStartsFirstCountsInTheNextFramesAdvance) {
    Layer* layer = nullptr;
    director().runWithScene(sceneWithLayer(record(), &layer));
    std::vector<std::pair<std::string, std::uint64_t>> fired;   // one-shot, frame it fired in
    attachRecorder(layer, "layer", log, {.onBegan = [&](Touch*) {
                                             layer->runAction(MoveTo::create(0.5f, {300, 0}));
                                             for (const auto& [key, delay] : {std::pair{"now", 0.0f}, {"half", 0.5f}})
                                                 layer->scheduleOnce(
                                                     [&, key = std::string(key)](float) {
                                                         fired.emplace_back(key, director().frameCount());
                                                     },
                                                     delay, key);
                                         }});
    driver.touchDown(10, 10);
    driver.step();   // frame 0: the touch starts the move and the one-shots after the advance
    EXPECT_EQ(layer->getPositionX(), 0);
    EXPECT_TRUE(fired.empty());
    driver.step(29);   // frames 1 to 29
    EXPECT_NE(layer->getPositionX(), 300);
    EXPECT_EQ(layer->getNumberOfRunningActions(), 1u);
    driver.step();   // frame 30: 30 sixtieths reach 0.5 s
    EXPECT_EQ(layer->getPositionX(), 300);
    EXPECT_EQ(layer->getNumberOfRunningActions(), 0u);
    using Fired = std::vector<std::pair<std::string, std::uint64_t>>;
    // Even a delay of zero waits for frame 1, since the touch in frame 0 came after that frame's
    // one-shots.
    EXPECT_EQ(fired, (Fired{{"now", 1}, {"half", 30}}));
}

TEST_F(DirectorTest, ANodeThatJoinsDuringTheActionsFirstCountsInTheNextFrame) {
    Layer* layer = nullptr;
    director().runWithScene(sceneWithLayer(record(), &layer));
    Node* joiner = Node::create();
    std::uint64_t firedInFrame = 0;
    // The call that adds the node runs before the node's own action and
    // one-shot in this frame's lists; neither may count until frame 1.
    layer->runAction(CallFunc::create([&] { layer->addChild(joiner); }));
    // Given to the node before it has a parent, so the action waits. It is started after the
    // layer's call, which puts it later in the same list that is being walked when the node
    // enters.
    joiner->runAction(MoveTo::create(0.5f, {300, 0}));
    joiner->scheduleOnce([&](float) { firedInFrame = director().frameCount(); }, 0, "now");
    driver.step();   // frame 0
    EXPECT_EQ(joiner->getPositionX(), 0);
    EXPECT_EQ(firedInFrame, 0u);
    driver.step(29);
    // Zero above could mean either not fired or fired in frame 0; a value of 1 settles that it
    // waited for the next frame.
    EXPECT_EQ(firedInFrame, 1u);
    EXPECT_NE(joiner->getPositionX(), 300);
    driver.step();   // frame 30
    EXPECT_EQ(joiner->getPositionX(), 300);
}

// The update is registered for a node and is not removed by the test, so destroying the node must
// drop it. Otherwise the count would go on rising in the last three steps.
TEST_F(DirectorTest, NoFrameUpdateReachesADestroyedNode) {
    Layer* layer = nullptr;
    director().runWithScene(sceneWithLayer(record(), &layer));
    Node* node = Node::create();
    layer->addChild(node);
    int updates = 0;
    director().addFrameUpdate(node, [&](float) { ++updates; });
    driver.step();
    EXPECT_EQ(updates, 1);
    node->removeFromParent();   // the last reference: freed now
    driver.step(3);
    EXPECT_EQ(updates, 1);
}

TEST_F(DirectorTest, AStoppedAnimationNeitherTicksNorDrawsAndRestartsWithoutAJump) {
    testing::RecordingRenderer renderer;
    director().setRenderer(&renderer);
    SceneRecord& sceneRecord = record();
    Layer* layer = nullptr;
    director().runWithScene(sceneWithLayer(sceneRecord, &layer));
    layer->runAction(MoveTo::create(1.0f, {60, 0}));
    driver.step();
    const auto frames = director().frameCount();
    director().stopAnimation();
    renderer.fills.push_back({});   // a marker no frame clears while stopped
    driver.step(100);
    EXPECT_EQ(director().frameCount(), frames);
    // A drawn frame would have cleared the marker, so its survival shows that none of the 100
    // steps reached the renderer.
    EXPECT_EQ(renderer.fills.size(), 1u);
    // A move of 60 in one second makes one unit a frame, and only the step before the stop has
    // counted.
    EXPECT_NEAR(layer->getPositionX(), 1, 1e-4);
    director().startAnimation();
    driver.step();
    EXPECT_NEAR(layer->getPositionX(), 2, 1e-4);   // one interval, not the time stopped
}

// The position works as a frame counter, one unit for each frame that ran. A resume without a
// pause adds nothing, five paused steps add nothing, and a doubled resume still gives one unit for
// the next step.
TEST_F(DirectorTest, ResumeDoesNothingUnlessPaused) {
    SceneRecord& sceneRecord = record();
    Layer* layer = nullptr;
    director().runWithScene(sceneWithLayer(sceneRecord, &layer));
    layer->runAction(MoveTo::create(1.0f, {60, 0}));
    director().resume();
    EXPECT_FALSE(director().isPaused());
    driver.step();
    EXPECT_NEAR(layer->getPositionX(), 1, 1e-4);
    director().pause();
    driver.step(5);
    EXPECT_NEAR(layer->getPositionX(), 1, 1e-4);
    director().resume();
    director().resume();
    driver.step();
    EXPECT_NEAR(layer->getPositionX(), 2, 1e-4);
}

// Leaves something in each part of the engine first: an action, a one-shot, a listener and a fade
// between two running scenes. The zero counts after the reset then show that it was really
// cleared.
TEST_F(DirectorTest, ResetLeavesACleanEngine) {
    SceneRecord &running = record(), &pending = record();
    Layer* layer = nullptr;
    director().runWithScene(sceneWithLayer(running, &layer));
    layer->runAction(MoveTo::create(1.0f, {60, 0}));
    layer->scheduleOnce([](float) {}, 1, "later");
    attachRecorder(layer, "layer", log);
    fadeTo(sceneWithLayer(pending));
    driver.step();   // mid-fade: both scenes running
    Director::reset();
    EXPECT_TRUE(running.destroyed);
    EXPECT_TRUE(pending.destroyed);
    // Both scenes were running in the middle of the fade, and each must exit exactly once before
    // it is destroyed.
    EXPECT_EQ(running.exited, 1);
    EXPECT_EQ(pending.exited, 1);
    EXPECT_EQ(director().runningScene(), nullptr);
    // The view is dropped too. The fixture's driver is destroyed after this point, on an engine
    // that has already been reset.
    EXPECT_EQ(director().glView(), nullptr);
    EXPECT_EQ(director().actions().size(), 0u);
    EXPECT_EQ(director().scheduler().pendingCount(), 0u);
    EXPECT_EQ(director().eventDispatcher().listenerCount(), 0u);
    EXPECT_EQ(director().frameCount(), 0u);
    EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
}

}  // namespace
}  // namespace eng
