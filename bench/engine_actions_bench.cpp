// Frame costs of the action runner and the one-shot scheduler at scene scale.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/actions.hpp"
#include "engine/director.hpp"
#include "engine/node.hpp"
#include "engine/ref.hpp"
#include "engine/scheduler.hpp"
#include "engine/sprite.hpp"
#include "engine/texture.hpp"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kNodes = 1000;

// Running sprites, freed (with whatever they still run) when it goes.
class RunningNodes {
public:
    explicit RunningNodes(int count) {
        for (int i = 0; i < count; ++i) {
            auto* node = new eng::Sprite();
            node->setTexture(eng::TextureCache::instance().placeholder());
            node->autorelease();
            node->retain();
            node->onEnter();
            nodes_.push_back(node);
        }
        eng::AutoreleasePool::instance().drain();
    }
    ~RunningNodes() {
        for (eng::Node* node : nodes_) {
            node->onExit();
            node->cleanup();
            node->release();
        }
        eng::Director::reset();
        eng::AutoreleasePool::instance().drain();
    }
    const std::vector<eng::Node*>& nodes() const { return nodes_; }

private:
    std::vector<eng::Node*> nodes_;
};

// Each node moves and pulses forever, as a screen's hints do; one iteration
// is one frame's advance.
void BM_ActionsFrame1000Sprites(benchmark::State& state) {
    RunningNodes nodes(kNodes);
    for (eng::Node* node : nodes.nodes()) {
        node->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::MoveTo::create(0.5f, {300, 400}),
                                                                         eng::MoveTo::create(0.5f, {0, 0}))));
        node->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(0.2f, 1.1f), eng::ScaleTo::create(0.2f, 1.0f))));
    }
    eng::AutoreleasePool::instance().drain();
    eng::ActionRunner& runner = eng::Director::instance().actions();
    for (auto _ : state) runner.advance(kFrame);
    state.counters["actions"] = static_cast<double>(runner.size());
}
BENCHMARK(BM_ActionsFrame1000Sprites)->Unit(benchmark::kMicrosecond);

// 1,000 pending calls, none due yet: the common frame while timers run.
void BM_SchedulerFrame1000Pending(benchmark::State& state) {
    RunningNodes nodes(kNodes);
    for (eng::Node* node : nodes.nodes()) node->scheduleOnce([](float) {}, 1e9f, "treatment");
    eng::Scheduler& scheduler = eng::Director::instance().scheduler();
    for (auto _ : state) scheduler.advance(kFrame);
    state.counters["pending"] = static_cast<double>(scheduler.pendingCount());
}
BENCHMARK(BM_SchedulerFrame1000Pending)->Unit(benchmark::kMicrosecond);

// 1,000 calls that all fall due and re-request themselves every frame.
void BM_SchedulerFrame1000Firing(benchmark::State& state) {
    RunningNodes nodes(kNodes);
    eng::Scheduler& scheduler = eng::Director::instance().scheduler();
    std::vector<std::function<void(float)>> ticks(kNodes);
    for (int i = 0; i < kNodes; ++i) {
        eng::Node* node = nodes.nodes()[static_cast<std::size_t>(i)];
        ticks[static_cast<std::size_t>(i)] = [node, &ticks, i](float) {
            node->scheduleOnce(ticks[static_cast<std::size_t>(i)], 0.0f, "tick");
        };
        node->scheduleOnce(ticks[static_cast<std::size_t>(i)], 0.0f, "tick");
    }
    for (auto _ : state) scheduler.advance(kFrame);
}
BENCHMARK(BM_SchedulerFrame1000Firing)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Leaving the graph for good: 1,000 nodes with two actions and a pending
// call each are cleaned up and freed, as when a scene is replaced.
void BM_CleanupOf1000BusyNodes(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<eng::Node*> nodes;
        for (int i = 0; i < kNodes; ++i) {
            eng::Node* node = eng::Node::create();
            node->retain();
            node->onEnter();
            node->runAction(eng::MoveTo::create(1.0f, {10, 10}));
            node->runAction(eng::ScaleTo::create(1.0f, 2.0f));
            node->scheduleOnce([](float) {}, 1.0f, "treatment");
            nodes.push_back(node);
        }
        eng::AutoreleasePool::instance().drain();
        state.ResumeTiming();
        for (eng::Node* node : nodes) {
            node->onExit();
            node->cleanup();
            node->release();
        }
    }
    eng::Director::reset();
}
BENCHMARK(BM_CleanupOf1000BusyNodes)->Unit(benchmark::kMicrosecond);

}  // namespace
