// Touch dispatch cost: one touch (began + ended) through 200 listeners on
// 200 nodes of the running scene, all asked, the back-most claiming.
#include <benchmark/benchmark.h>

#include "engine/director.hpp"
#include "engine/events.hpp"
#include "engine/headless.hpp"
#include "engine/layer.hpp"

namespace {

// Builds a headless scene once, outside the timed loop, then sends a Began and an Ended at the
// same point in each iteration. The claiming listener counts the Ended calls it gets, and that
// count is compared with the iterations afterwards, so a run in which the claimer was passed over
// reports an error instead of a misleadingly fast time.
constexpr int kListeners = 200;

void BM_DispatchOneTouchThrough200Listeners(benchmark::State& state) {
    eng::HeadlessDriver driver{{.frame = {1080, 1920}, .designSize = {768, 1024}}};
    eng::Scene* scene = eng::Scene::create();
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);
    eng::EventDispatcher& dispatcher = eng::Director::instance().eventDispatcher();
    int claimed = 0;
    for (int i = 0; i < kListeners; ++i) {
        eng::Node* node = eng::Node::create();
        layer->addChild(node, i % 7 - 3);   // mixed z, negative ones included
        eng::TouchListener* listener = eng::TouchListener::create();
        // Node 0 has z 0 % 7 - 3 = -3, the lowest of the range -3 to 3, and is the first node
        // added at that z.
        const bool claims = i == 0;
        listener->onTouchBegan = [claims](eng::Touch*, eng::Event*) { return claims; };
        listener->onTouchEnded = [&claimed](eng::Touch*, eng::Event*) { ++claimed; };
        dispatcher.addListenerWithSceneGraphPriority(listener, node);
    }
    eng::Director::instance().runWithScene(scene);
    driver.step();

    for (auto _ : state) {
        dispatcher.dispatch(eng::TouchPhase::Began, 0, {100, 100});
        dispatcher.dispatch(eng::TouchPhase::Ended, 0, {100, 100});
    }
    benchmark::DoNotOptimize(claimed);
    if (claimed != static_cast<int>(state.iterations())) state.SkipWithError("the claimer missed an end");
}
BENCHMARK(BM_DispatchOneTouchThrough200Listeners)->Unit(benchmark::kMicrosecond);

}  // namespace
