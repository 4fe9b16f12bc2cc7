// Fuzzes reading a particle file and running a system built from it: no
// input may crash, hang or allocate without bound.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/director.hpp"
#include "engine/log.hpp"
#include "engine/particles.hpp"
#include "engine/render.hpp"
#include "engine/texture.hpp"

namespace {

// Touches every quad, so that a bad value in one shows up under the sanitizers.
class CheckingRenderer : public eng::Renderer {
public:
    void beginFrame(eng::Size) override {}
    void drawTexture(const eng::Texture&, const eng::AffineTransform&, eng::Size, std::uint8_t) override {}
    void drawParticles(const eng::Texture& texture, const eng::ParticleQuad* quads, std::size_t count,
                       eng::BlendFunc) override {
        if (texture.width() <= 0 || count > static_cast<std::size_t>(eng::kMaxParticles)) __builtin_trap();
        for (std::size_t i = 0; i < count; ++i) sum += quads[i].center.x + quads[i].size + quads[i].color.a;
    }
    void fillScreen(eng::Color4B) override {}
    void endFrame() override {}
    float sum = 0;
};

class SilentSink : public eng::LogSink {
public:
    void write(eng::LogPriority, std::string_view, std::string_view) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SilentSink sink;
    eng::setLogSink(&sink);
    eng::ParticleSystem::seedRandom(size);

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto config = eng::parseParticleFile(text, "fuzz.plist")) {
        eng::ParticleSystem* system = eng::ParticleSystem::createWithConfig(std::move(*config), "fuzz.plist");
        if (system) {
            system->setPosition(100, 200);
            system->setScale(1.5f);
            CheckingRenderer renderer;
            // A few frames: emission, ageing and drawing of a full system.
            for (const float dt : {1.0f / 60, 1.0f / 60, 0.5f, 1.0f / 60}) {
                system->update(dt);
                system->visit(renderer, eng::AffineTransform::identity());
            }
        }
    }
    eng::AutoreleasePool::instance().drain();
    eng::TextureCache::instance().clear();
    return 0;
}
