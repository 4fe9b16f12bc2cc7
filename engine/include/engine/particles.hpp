// Particle systems created from particle files (XML property lists).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.hpp"
#include "engine/render.hpp"

namespace eng {

class Texture;

// Limits that keep a hostile or broken file from costing unbounded memory or time.
inline constexpr std::size_t kMaxParticleFileBytes = 1u << 20;     // the file's text
inline constexpr std::size_t kMaxEmbeddedImageBytes = 4u << 20;    // textureImageData once inflated
inline constexpr int kMaxEmbeddedImageSide = 1024;                 // its width and height, in pixels
inline constexpr int kMaxParticles = 10000;                        // maxParticles is clamped to this
inline constexpr float kMaxParticleMagnitude = 1e6f;               // |any real value| is clamped to this

// The parameters of a particle file, after defaults and clamping. Lengths
// (speeds, accelerations, radii, sizes, position variances) are in the
// emitter's own units: the node's transform maps them to the world.
struct ParticleConfig {
    int maxParticles = 0;
    float duration = -1;              // seconds; -1: endless
    int emitterType = 0;              // 0 gravity, 1 radius
    float angle = 0, angleVariance = 0;   // degrees, 0 = +x, counter-clockwise (y up)
    float speed = 0, speedVariance = 0;
    Vec2 gravity;
    float radialAcceleration = 0, radialAccelVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelVariance = 0;
    float particleLifespan = 0, particleLifespanVariance = 0;
    float startParticleSize = 0, startParticleSizeVariance = 0;
    float finishParticleSize = 0, finishParticleSizeVariance = 0;
    float rotationStart = 0, rotationStartVariance = 0;
    float rotationEnd = 0, rotationEndVariance = 0;
    Vec2 sourcePositionVariance;
    float maxRadius = 0, maxRadiusVariance = 0;
    float minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;   // degrees per second
    // A file that gives no colours draws opaque white particles.
    Color4F startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
    Color4F finishColor{1, 1, 1, 1}, finishColorVariance{0, 0, 0, 0};
    BlendFunc blend;
    std::string textureFileName;          // a bare name, or "" when none (or refused)
    bool textureFileNameRefused = false;  // the file named a path; the system draws the placeholder
    std::vector<std::uint8_t> textureImage;   // base64-decoded, inflated PNG bytes; empty when none
};

// Parses a particle file's text. Problems are written to the log, naming
// `fileName`: one warning line per clamped key, or one error line and
// nullopt for a file that cannot be used (its system is inert).
std::optional<ParticleConfig> parseParticleFile(std::string_view text, const std::string& fileName);

class ParticleSystem : public Node {
public:
    ParticleSystem();
    // Never null: a missing or malformed file gives a system that emits
    // nothing. Each file is read and parsed once (and complains once); later
    // systems of the same file share its parameters.
    static ParticleSystem* create(const std::string& plistFile);
    // A system from parameters already in memory (tools, tests, fuzzing);
    // `name` stands for the file in log lines. An embedded image that does
    // not decode gives one error line and an inert system.
    static ParticleSystem* createWithConfig(ParticleConfig config, const std::string& name);
    using Node::init;
    bool init(const std::string& plistFile);
    bool init(ParticleConfig config, const std::string& name);
    NodeKind kind() const override { return NodeKind::Particles; }
    ~ParticleSystem() override;

    const std::string& plistFile() const { return file_; }
    const ParticleConfig& config() const;
    bool isInert() const { return inert_; }
    Texture* texture() const { return texture_; }
    std::size_t liveParticleCount() const;
    bool isActive() const;        // still emitting
    bool isFinished() const;      // done emitting and no particle left (always, when inert)

    // Stops emitting; the live particles play out.
    void stopSystem();
    // Starts emitting again from the beginning (live particles stay).
    void resetSystem();

    void onEnter() override;
    void onExit() override;
    // One step of emission and simulation. The director calls it every
    // frame while the system runs and is not finished.
    void update(float dt);
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    // The engine's particle random source, shared by every system; tests
    // seed it to get the same particles on every run.
    static void seedRandom(std::uint64_t seed);

    struct Particle;
private:
    void setFrameUpdate(bool on);
    void emitParticle(const AffineTransform& toWorld);
    bool initFrom(std::shared_ptr<const ParticleConfig> config, Texture* texture, const std::string& name);

    std::string file_;
    std::shared_ptr<const ParticleConfig> config_;
    Texture* texture_ = nullptr;   // retained
    bool inert_ = true;
    bool frameUpdateOn_ = false;
    struct State;
    std::unique_ptr<State> state_;
};

// Forgets every particle file read so far (and its complaints), so the next
// system of a file reads it again. The headless driver calls it on reset.
void clearParticleFileCache();

}  // namespace eng
