// Particle systems: loading a file once, emission, simulation in world
// space and drawing.
//
// Every particle keeps the emitter's world transform from its birth. Its
// motion is simulated in the emitter's own units and mapped through that
// transform, so a particle stays where it was born when the emitter moves
// later, and a scaled emitter shows the same effect scaled: the node's x and
// y scales stretch the spread (position variance, speeds, accelerations,
// radii) along their own axes, and sizes scale by the geometric mean of the
// two (particles are squares).
#include <cmath>
#include <map>
#include <numbers>

#include "engine/director.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/particles.hpp"
#include "engine/texture.hpp"

namespace eng {

struct ParticleSystem::Particle {
    Vec2 origin;                  // world point of the emitter at birth
    float a, b, c, d;             // the emitter's world linear map at birth
    float sizeScale;              // sqrt |det| of that map
    Vec2 offset;                  // from origin, in emitter units
    Vec2 velocity;                // gravity mode
    float radialAccel, tangentialAccel;
    float angle, degreesPerSecond;       // radius mode
    float startRadius, deltaRadius;      // radius mode
    float age, life;
    float startSize, deltaSize;
    float startRotation, deltaRotation;
    Color4F startColor, deltaColor;
};

struct ParticleSystem::State {
    std::vector<Particle> particles;
    std::vector<ParticleQuad> quads;     // reused every frame
    bool emitting = false;
    double elapsed = 0;
    double emitDebt = 0;                 // fractional particles owed
};

namespace {

// --- the engine's particle random source ---------------------------------------------

constexpr std::uint64_t kDefaultSeed = 0x5eed'0f'9a47'1c1eULL;
std::uint64_t randomState = kDefaultSeed;

// A uniform number in [-1, 1] (splitmix64, top 24 bits).
float randomMinus1To1() {
    std::uint64_t z = (randomState += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) * (2.0f / 16777215.0f) - 1.0f;
}

float vary(float base, float variance) { return base + variance * randomMinus1To1(); }

float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

Color4F varyColor(const Color4F& base, const Color4F& variance) {
    return {clamp01(vary(base.r, variance.r)), clamp01(vary(base.g, variance.g)), clamp01(vary(base.b, variance.b)),
            clamp01(vary(base.a, variance.a))};
}

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

// --- the built-in texture ------------------------------------------------------------

// A soft white disc, for files that name no image.
Texture* builtInDot() {
    static Texture* dot = [] {
        constexpr int kSide = 32;
        Image image{kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * 4)};
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const float dx = (x + 0.5f) / kSide * 2 - 1, dy = (y + 0.5f) / kSide * 2 - 1;
                const float falloff = clamp01(1 - std::sqrt(dx * dx + dy * dy));
                std::uint8_t* p = &image.rgba[(y * kSide + x) * 4];
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<std::uint8_t>(255 * falloff * falloff + 0.5f);
            }
        // Never freed: systems of any age may still hold it at exit.
        return new Texture("<particle dot>", std::move(image), false);
    }();
    return dot;
}

std::uint64_t fnv1a(const std::vector<std::uint8_t>& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 0x100000001b3ULL;
    return hash;
}

// The texture a config draws with; null (after one error line) when its
// embedded image does not decode.
Texture* textureFor(const ParticleConfig& config, const std::string& name) {
    if (!config.textureImage.empty()) {
        // Keyed by content too, so two different images under one name never mix.
        const std::string key = name + "#embedded-" + std::to_string(fnv1a(config.textureImage));
        Texture* texture = TextureCache::instance().addImageFromMemory(key, config.textureImage);
        if (!texture) logError("bad particle file \"%s\": the image in textureImageData does not decode", name.c_str());
        return texture;
    }
    if (config.textureFileNameRefused) return TextureCache::instance().placeholder();
    if (!config.textureFileName.empty())
        return TextureCache::instance().addImage(config.textureFileName, "particle file \"" + name + "\"");
    return builtInDot();
}

// --- the file cache -------------------------------------------------------------------

// Bursts are created on every tap: each file is read, parsed and complained
// about once. A null config marks a missing or unusable file.
std::map<std::string, std::shared_ptr<const ParticleConfig>>& fileCache() {
    static std::map<std::string, std::shared_ptr<const ParticleConfig>> cache;
    return cache;
}

std::shared_ptr<const ParticleConfig> loadParticleFile(const std::string& name) {
    AssetFiles& files = AssetFiles::instance();
    if (files.fullPathFor(name).empty()) {
        logError("missing file \"%s\": no such particle file in the asset search path", name.c_str());
        return nullptr;
    }
    const auto bytes = files.read(name, kMaxParticleFileBytes);
    if (!bytes) {
        logError("bad particle file \"%s\": unreadable, or larger than %zu bytes", name.c_str(), kMaxParticleFileBytes);
        return nullptr;
    }
    auto config = parseParticleFile(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), name);
    if (!config) return nullptr;
    return std::make_shared<const ParticleConfig>(std::move(*config));
}

const std::shared_ptr<const ParticleConfig>& inertConfig() {
    static const auto config = std::make_shared<const ParticleConfig>();
    return config;
}

}  // namespace

void clearParticleFileCache() { fileCache().clear(); }

void ParticleSystem::seedRandom(std::uint64_t seed) { randomState = seed; }

// --- creation -----------------------------------------------------------------------------

ParticleSystem::ParticleSystem() : config_(inertConfig()), state_(std::make_unique<State>()) {}

ParticleSystem::~ParticleSystem() {
    setFrameUpdate(false);
    if (texture_) texture_->release();
}

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    return makeAutoreleased<ParticleSystem>(plistFile);
}

ParticleSystem* ParticleSystem::createWithConfig(ParticleConfig config, const std::string& name) {
    return makeAutoreleased<ParticleSystem>(std::move(config), name);
}

bool ParticleSystem::init(const std::string& plistFile) {
    auto& cache = fileCache();
    auto found = cache.find(plistFile);
    if (found == cache.end()) found = cache.emplace(plistFile, loadParticleFile(plistFile)).first;
    if (!found->second) return initFrom(nullptr, nullptr, plistFile);
    Texture* texture = textureFor(*found->second, plistFile);
    if (!texture) found->second = nullptr;   // complain about the image once
    return initFrom(texture ? found->second : nullptr, texture, plistFile);
}

bool ParticleSystem::init(ParticleConfig config, const std::string& name) {
    Texture* texture = textureFor(config, name);
    return initFrom(texture ? std::make_shared<const ParticleConfig>(std::move(config)) : nullptr, texture, name);
}

bool ParticleSystem::initFrom(std::shared_ptr<const ParticleConfig> config, Texture* texture,
                              const std::string& name) {
    if (!Node::init()) return false;
    file_ = name;
    inert_ = !config || !texture;
    config_ = inert_ ? inertConfig() : std::move(config);
    if (!inert_) {
        texture_ = texture;
        texture_->retain();
    }
    state_->emitting = !inert_;
    return true;
}

const ParticleConfig& ParticleSystem::config() const { return *config_; }

// --- state ------------------------------------------------------------------------------

std::size_t ParticleSystem::liveParticleCount() const { return state_->particles.size(); }

bool ParticleSystem::isActive() const { return state_->emitting; }

bool ParticleSystem::isFinished() const { return !state_->emitting && state_->particles.empty(); }

void ParticleSystem::stopSystem() { state_->emitting = false; }

void ParticleSystem::resetSystem() {
    if (inert_) return;
    state_->emitting = true;
    state_->elapsed = 0;
    state_->emitDebt = 0;
    if (isRunning()) setFrameUpdate(true);
}

void ParticleSystem::setFrameUpdate(bool on) {
    if (on == frameUpdateOn_) return;
    frameUpdateOn_ = on;
    if (on)
        Director::instance().addFrameUpdate(this, [this](float dt) { update(dt); });
    else
        Director::instance().removeFrameUpdate(this);
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    if (!isFinished()) setFrameUpdate(true);
}

void ParticleSystem::onExit() {
    setFrameUpdate(false);
    Node::onExit();
}

// --- simulation ---------------------------------------------------------------------------

void ParticleSystem::update(float dt) {
    State& s = *state_;
    if (isFinished()) {
        // Nothing more to do until something restarts the system.
        setFrameUpdate(false);
        return;
    }
    const ParticleConfig& cfg = *config_;
    const bool radiusMode = cfg.emitterType == 1;

    // Dead particles are squeezed out in place, keeping the draw order.
    std::size_t kept = 0;
    for (Particle& p : s.particles) {
        p.age += dt;
        if (p.age >= p.life) continue;
        if (radiusMode) {
            p.angle += p.degreesPerSecond * dt;
            const float radius = p.startRadius + p.deltaRadius * (p.age / p.life);
            const float radians = p.angle * kRadiansPerDegree;
            p.offset = {std::cos(radians) * radius, std::sin(radians) * radius};
        } else {
            const float length = p.offset.length();
            const Vec2 radial = length > 0 ? p.offset * (1 / length) : Vec2{};
            const Vec2 tangential{-radial.y, radial.x};
            const Vec2 accel = cfg.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
            p.velocity = p.velocity + accel * dt;
            p.offset = p.offset + p.velocity * dt;
        }
        s.particles[kept++] = p;
    }
    s.particles.resize(kept);

    if (s.emitting) {
        const std::size_t capacity = static_cast<std::size_t>(cfg.maxParticles);
        if (s.particles.size() < capacity && cfg.particleLifespan > 0) {
            s.emitDebt += static_cast<double>(cfg.maxParticles) / cfg.particleLifespan * dt;
            // Never more attempts than free slots: particles born dead fill none.
            const double owed = std::floor(s.emitDebt);
            const std::size_t room = capacity - s.particles.size();
            const std::size_t count = owed < static_cast<double>(room) ? static_cast<std::size_t>(owed) : room;
            if (count > 0) {
                const AffineTransform toWorld = nodeToWorldTransform();
                for (std::size_t i = 0; i < count; ++i) emitParticle(toWorld);
                s.emitDebt -= static_cast<double>(count);
            }
            // What the full system could not take is dropped, not saved up.
            if (!(s.emitDebt < 1)) s.emitDebt = 0;
        }
        s.elapsed += dt;
        if (cfg.duration >= 0 && s.elapsed >= cfg.duration) s.emitting = false;
    }
    if (isFinished()) setFrameUpdate(false);
}

void ParticleSystem::emitParticle(const AffineTransform& toWorld) {
    const ParticleConfig& cfg = *config_;
    Particle p{};
    p.life = vary(cfg.particleLifespan, cfg.particleLifespanVariance);
    if (p.life <= 0) return;   // born dead
    p.origin = {toWorld.tx, toWorld.ty};
    p.a = toWorld.a, p.b = toWorld.b, p.c = toWorld.c, p.d = toWorld.d;
    p.sizeScale = std::sqrt(std::fabs(p.a * p.d - p.b * p.c));
    p.offset = {cfg.sourcePositionVariance.x * randomMinus1To1(), cfg.sourcePositionVariance.y * randomMinus1To1()};

    const float angle = vary(cfg.angle, cfg.angleVariance);
    if (cfg.emitterType == 1) {
        p.angle = angle;
        p.degreesPerSecond = vary(cfg.rotatePerSecond, cfg.rotatePerSecondVariance);
        p.startRadius = vary(cfg.maxRadius, cfg.maxRadiusVariance);
        p.deltaRadius = vary(cfg.minRadius, cfg.minRadiusVariance) - p.startRadius;
        const float radians = angle * kRadiansPerDegree;
        p.offset = {std::cos(radians) * p.startRadius, std::sin(radians) * p.startRadius};
    } else {
        const float speed = vary(cfg.speed, cfg.speedVariance);
        const float radians = angle * kRadiansPerDegree;
        p.velocity = {std::cos(radians) * speed, std::sin(radians) * speed};
        p.radialAccel = vary(cfg.radialAcceleration, cfg.radialAccelVariance);
        p.tangentialAccel = vary(cfg.tangentialAcceleration, cfg.tangentialAccelVariance);
    }

    p.startSize = std::fmax(0.0f, vary(cfg.startParticleSize, cfg.startParticleSizeVariance));
    p.deltaSize = std::fmax(0.0f, vary(cfg.finishParticleSize, cfg.finishParticleSizeVariance)) - p.startSize;
    p.startRotation = vary(cfg.rotationStart, cfg.rotationStartVariance);
    p.deltaRotation = vary(cfg.rotationEnd, cfg.rotationEndVariance) - p.startRotation;
    p.startColor = varyColor(cfg.startColor, cfg.startColorVariance);
    const Color4F finish = varyColor(cfg.finishColor, cfg.finishColorVariance);
    p.deltaColor = {finish.r - p.startColor.r, finish.g - p.startColor.g, finish.b - p.startColor.b,
                    finish.a - p.startColor.a};
    state_->particles.push_back(p);
}

// --- drawing ------------------------------------------------------------------------------

void ParticleSystem::draw(Renderer& renderer, const AffineTransform&) {
    State& s = *state_;
    if (s.particles.empty() || !texture_) return;
    const float opacity = getOpacity() / 255.0f;
    s.quads.resize(s.particles.size());
    for (std::size_t i = 0; i < s.particles.size(); ++i) {
        const Particle& p = s.particles[i];
        const float t = p.age / p.life;
        ParticleQuad& q = s.quads[i];
        q.center = {p.origin.x + p.a * p.offset.x + p.c * p.offset.y, p.origin.y + p.b * p.offset.x + p.d * p.offset.y};
        q.size = std::fmax(0.0f, p.startSize + p.deltaSize * t) * p.sizeScale;
        q.rotation = p.startRotation + p.deltaRotation * t;
        q.color = {clamp01(p.startColor.r + p.deltaColor.r * t), clamp01(p.startColor.g + p.deltaColor.g * t),
                   clamp01(p.startColor.b + p.deltaColor.b * t),
                   clamp01(p.startColor.a + p.deltaColor.a * t) * opacity};
    }
    renderer.drawParticles(*texture_, s.quads.data(), s.quads.size(), config_->blend);
}

}  // namespace eng
