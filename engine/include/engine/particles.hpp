// Particle systems created from particle files (XML property lists).
#pragma once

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

// The parameters of a particle file, after defaults and clamping.
struct ParticleConfig {
    int maxParticles = 0;
    float duration = -1;              // -1: endless
    int emitterType = 0;              // 0 gravity, 1 radius
    float angle = 0, angleVariance = 0;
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
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;
    Color4F startColor, startColorVariance, finishColor, finishColorVariance;
    BlendFunc blend;
    std::string textureFileName;
    std::vector<std::uint8_t> textureImage;   // decoded-from-base64, inflated PNG bytes
};

// Parses a particle file's text. Problems are written to the log, naming
// `fileName`; nullopt for a file that cannot be used (the system is inert).
std::optional<ParticleConfig> parseParticleFile(std::string_view text, const std::string& fileName);

class ParticleSystem : public Node {
public:
    ParticleSystem();
    // Never null: a missing or malformed file gives a system that emits nothing.
    static ParticleSystem* create(const std::string& plistFile);
    bool init(const std::string& plistFile);
    NodeKind kind() const override { return NodeKind::Particles; }
    ~ParticleSystem() override;

    const std::string& plistFile() const { return file_; }
    const ParticleConfig& config() const { return config_; }
    std::size_t liveParticleCount() const;
    bool isActive() const;        // still emitting
    bool isFinished() const;      // done emitting and no particle left

    void onEnter() override;
    void onExit() override;
    void update(float dt);
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    struct Particle;
private:
    std::string file_;
    ParticleConfig config_;
    bool inert_ = true;
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace eng
