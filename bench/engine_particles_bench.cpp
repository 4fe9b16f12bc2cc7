// Frame cost of particle systems: busy endless ones, and the finished bursts
// that a long stay in a scene piles up.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/director.hpp"
#include "engine/layer.hpp"
#include "engine/particles.hpp"
#include "engine/render.hpp"

namespace {

constexpr float kFrame = 1.0f / 60;

eng::ParticleConfig sparkle(int maxParticles, float duration) {
    eng::ParticleConfig c;
    c.maxParticles = maxParticles;
    c.duration = duration;
    c.particleLifespan = 1;
    c.particleLifespanVariance = 0.25f;
    c.speed = 120;
    c.speedVariance = 40;
    c.angleVariance = 180;
    c.gravity = {0, -60};
    c.radialAcceleration = 10;
    c.tangentialAcceleration = 5;
    c.sourcePositionVariance = {20, 20};
    c.startParticleSize = 24;
    c.startParticleSizeVariance = 8;
    c.finishParticleSize = 4;
    c.rotationEnd = 360;
    c.startColorVariance = {0.2f, 0.2f, 0.2f, 0};
    c.finishColor = {1, 1, 1, 0};
    return c;
}

// Systems held by the benchmark itself, off the scene graph.
class Systems {
public:
    Systems(int count, const eng::ParticleConfig& config) {
        for (int i = 0; i < count; ++i) {
            eng::ParticleSystem* system = eng::ParticleSystem::createWithConfig(config, "bench");
            system->retain();
            system->setPosition(static_cast<float>(i % 10) * 70, static_cast<float>(i / 10) * 10);
            systems_.push_back(system);
        }
    }
    ~Systems() {
        for (eng::ParticleSystem* system : systems_) system->release();
        eng::AutoreleasePool::instance().drain();
        eng::Director::reset();
    }
    void frame() {
        for (eng::ParticleSystem* system : systems_) system->update(kFrame);
    }
    const std::vector<eng::ParticleSystem*>& all() const { return systems_; }

private:
    std::vector<eng::ParticleSystem*> systems_;
};

class NullRenderer : public eng::Renderer {
public:
    void beginFrame(eng::Size) override {}
    void drawTexture(const eng::Texture&, const eng::AffineTransform&, eng::Size, std::uint8_t) override {}
    void drawParticles(const eng::Texture&, const eng::ParticleQuad* quads, std::size_t count,
                       eng::BlendFunc) override {
        benchmark::DoNotOptimize(quads);
        particles += count;
    }
    void fillScreen(eng::Color4B) override {}
    void endFrame() override {}
    std::size_t particles = 0;
};

// 100 endless systems of 200 particles each, at their steady count: one
// frame of update. Budget: 2 ms.
void BM_EndlessSystemsUpdate(benchmark::State& state) {
    Systems systems(100, sparkle(200, -1));
    for (int i = 0; i < 180; ++i) systems.frame();
    for (auto _ : state) systems.frame();
    std::size_t live = 0;
    for (const eng::ParticleSystem* system : systems.all()) live += system->liveParticleCount();
    state.counters["live_particles"] = static_cast<double>(live);
}
BENCHMARK(BM_EndlessSystemsUpdate)->Unit(benchmark::kMicrosecond);

// The same systems, one frame of drawing (the world-space quads).
void BM_EndlessSystemsDraw(benchmark::State& state) {
    Systems systems(100, sparkle(200, -1));
    for (int i = 0; i < 180; ++i) systems.frame();
    NullRenderer renderer;
    for (auto _ : state)
        for (eng::ParticleSystem* system : systems.all()) system->visit(renderer, eng::AffineTransform::identity());
    state.counters["quads_per_frame"] = static_cast<double>(renderer.particles) / state.iterations();
}
BENCHMARK(BM_EndlessSystemsDraw)->Unit(benchmark::kMicrosecond);

// 1,000 finished bursts, each asked to update once (what a system still in
// the frame loop would cost). Budget: 20 µs.
void BM_FinishedSystemsUpdate(benchmark::State& state) {
    Systems systems(1000, sparkle(50, 0.1f));
    for (int i = 0; i < 120; ++i) systems.frame();
    for (const eng::ParticleSystem* system : systems.all())
        if (!system->isFinished()) state.SkipWithError("a burst did not finish");
    for (auto _ : state) systems.frame();
}
BENCHMARK(BM_FinishedSystemsUpdate)->Unit(benchmark::kMicrosecond);

// 1,000 finished bursts in the running scene: one whole frame of the
// director without a renderer. Finished systems have left the frame loop.
void BM_FinishedSystemsInScene(benchmark::State& state) {
    eng::Director& director = eng::Director::instance();
    eng::Scene* scene = eng::Scene::create();
    director.runWithScene(scene);
    for (int i = 0; i < 1000; ++i)
        scene->addChild(eng::ParticleSystem::createWithConfig(sparkle(50, 0.1f), "bench"), 100);
    for (int i = 0; i < 5; ++i) director.mainLoop();
    const auto* first = static_cast<const eng::ParticleSystem*>(scene->getChildren().front());
    if (first->liveParticleCount() == 0) state.SkipWithError("the bursts did not start");
    for (int i = 0; i < 120; ++i) director.mainLoop();
    for (const eng::Node* node : scene->getChildren())
        if (!static_cast<const eng::ParticleSystem*>(node)->isFinished()) state.SkipWithError("a burst did not finish");
    for (auto _ : state) director.mainLoop();
    eng::Director::reset();
}
BENCHMARK(BM_FinishedSystemsInScene)->Unit(benchmark::kMicrosecond);

}  // namespace
