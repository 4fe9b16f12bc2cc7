// One-shot callbacks: timing, the one-pending rule, re-requests and node lifetime.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/director.hpp"
#include "engine/node.hpp"
#include "engine/ref.hpp"
#include "engine/scheduler.hpp"
#include "support/kept_nodes.hpp"

namespace eng {
namespace {

// Drives the one-shot callbacks by hand: a test requests calls on nodes, then steps the scheduler
// by chosen frame times, so no real clock is involved. Lambdas record what ran into locals, which
// are compared with the expected frame or order. The scheduler is the one held by the Director
// singleton, so its entries are shared by all nodes and carry over between tests unless their
// nodes go.
constexpr float kFrame = 1.0f / 60.0f;

class SchedulerTest : public ::testing::Test {
protected:
    // The self-requesting test ends with a call still pending that refers to its locals, so its
    // node is let go before another test advances the shared scheduler.
    void TearDown() override { kept_.releaseAll(); }

    Node* keepNode(bool running = true) { return kept_.keep(Node::create(), running); }

    static Scheduler& scheduler() { return Director::instance().scheduler(); }
    static void advance(int frames, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) scheduler().advance(dt);
    }

    testing::KeptNodes kept_;
};

TEST_F(SchedulerTest, FiresInTheAdvanceWhereTheDelayIsReachedWithTheTimeCounted) {
    struct Case {
        float delay, dt;
        int firingFrame;
    };
    constexpr Case kCases[] = {
        {0.5f, kFrame, 30},   // 30 sixtieths reach 0.5 s despite float rounding
        {0.0f, kFrame, 1},    // the next advance, never inside the request
        {0.1f, 0.05f, 2},
        {0.12f, 0.05f, 3},
        {0.3f, 0.1f, 3},      // three float tenths add up to a hair under 0.3f
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "delay " << c.delay << " dt " << c.dt);
        Node* node = keepNode();
        std::vector<float> calls;
        node->scheduleOnce([&calls](float elapsed) { calls.push_back(elapsed); }, c.delay, "k");
        EXPECT_TRUE(calls.empty());
        // Stops one advance short of the firing one. With delay 0.12 and dt 0.05, two advances
        // count 0.10 and the call waits; the third reaches 0.15 and fires it.
        advance(c.firingFrame - 1, c.dt);
        EXPECT_TRUE(calls.empty());
        EXPECT_TRUE(node->isScheduled("k"));
        advance(1, c.dt);
        ASSERT_EQ(calls.size(), 1u);
        // The callback gets the time actually counted, 0.15 in that case, not the 0.12 asked for.
        EXPECT_NEAR(calls[0], c.firingFrame * c.dt, 1e-5);
        EXPECT_FALSE(node->isScheduled("k"));
        advance(10, c.dt);
        EXPECT_EQ(calls.size(), 1u);
    }
}

TEST_F(SchedulerTest, RequestWhilePendingIsIgnoredAndKeepsTheFirstTimer) {
    Node* node = keepNode();
    std::vector<std::string> calls;
    node->scheduleOnce([&calls](float) { calls.push_back("first"); }, 0.2f, "k");
    advance(1, 0.1f);
    // Had this replaced the pending request, "second" would run in the next advance; had it
    // restarted the timer, "first" would not be due there.
    node->scheduleOnce([&calls](float) { calls.push_back("second"); }, 0.05f, "k");
    node->scheduleOnce([&calls](float) { calls.push_back("other key"); }, 0.05f, "other");
    advance(1, 0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "other key"}));

    // Once it has run, a request schedules it anew.
    node->scheduleOnce([&calls](float) { calls.push_back("again"); }, 0.2f, "k");
    advance(1, 0.1f);
    EXPECT_EQ(calls.size(), 2u);
    advance(1, 0.1f);
    EXPECT_EQ(calls.back(), "again");
}

TEST_F(SchedulerTest, CallbackMayRequestItselfAgainAndThatWaitsForTheNextAdvance) {
    Node* node = keepNode();
    std::vector<int> firedAt;
    int frame = 0;
    // A named std::function, because a lambda cannot name itself to pass itself on.
    std::function<void(float)> tick = [&](float) {
        EXPECT_FALSE(node->isScheduled("tick")) << "the entry is gone before the call";
        firedAt.push_back(frame);
        node->scheduleOnce(tick, 0.0f, "tick");
        EXPECT_TRUE(node->isScheduled("tick"));
    };
    node->scheduleOnce(tick, 0.1f, "tick");
    // The delay of 0.1 is reached in frame 2, and each zero-delay request made there runs in the
    // following frame.
    for (frame = 1; frame <= 4; ++frame) advance(1, 0.05f);
    EXPECT_EQ(firedAt, (std::vector<int>{2, 3, 4})) << "a zero delay requested in a call fires one advance later";
}

TEST_F(SchedulerTest, CallsOfANodeThatIsNotRunningWait) {
    Node* node = keepNode(/*running=*/false);
    int calls = 0;
    node->scheduleOnce([&calls](float) { ++calls; }, 0.1f, "k");
    advance(10, 0.05f);
    EXPECT_EQ(calls, 0);
    node->onEnter();
    // Half the delay. If the ten advances before onEnter had counted, the call would run here.
    advance(1, 0.05f);
    EXPECT_EQ(calls, 0) << "only running time counts";
    advance(1, 0.05f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, NoCallReachesADestroyedNode) {
    int calls = 0;
    // Freed between frames.
    Node* gone = Node::create();
    gone->onEnter();
    gone->scheduleOnce([&calls](float) { ++calls; }, 0.0f, "k");
    AutoreleasePool::instance().drain();
    // Freed by an earlier callback of the same advance.
    Node* victim = Node::create();
    victim->retain();
    victim->onEnter();
    Node* killer = keepNode();
    // Requested before the victim's call and due in the same advance, so the victim dies while its
    // own call is already due.
    killer->scheduleOnce([&victim](float) { victim->release(); }, 0.0f, "kill");
    victim->scheduleOnce([&calls](float) { ++calls; }, 0.0f, "k");
    // Cleaned up (leaving the graph for good) while it lives on.
    Node* cleaned = keepNode();
    cleaned->scheduleOnce([&calls](float) { ++calls; }, 0.0f, "k");
    // Takes the pool's references, leaving the victim only its own retain, which the killer's
    // callback releases.
    AutoreleasePool::instance().drain();
    cleaned->onExit();
    cleaned->cleanup();
    // Running again, so a call that cleanup had merely left waiting would now fire.
    cleaned->onEnter();

    advance(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(scheduler().pendingCount(), 0u);
}

TEST_F(SchedulerTest, UnscheduleDropsOnlyThatKey) {
    Node* node = keepNode();
    std::vector<std::string> calls;
    node->scheduleOnce([&calls](float) { calls.push_back("a"); }, 0.0f, "a");
    node->scheduleOnce([&calls](float) { calls.push_back("b"); }, 0.0f, "b");
    node->unschedule("a");
    EXPECT_FALSE(node->isScheduled("a"));
    advance(1);
    EXPECT_EQ(calls, std::vector<std::string>{"b"});
}

}  // namespace
}  // namespace eng
