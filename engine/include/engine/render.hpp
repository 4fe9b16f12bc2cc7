// What a drawing back end implements. The scene graph calls it in draw
// order with world-space transforms; nothing here knows SDL or GL.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/math.hpp"

namespace eng {

class Texture;

// GL blend-factor enums, as particle files give them.
struct BlendFunc {
    unsigned source = 770;        // GL_SRC_ALPHA
    unsigned destination = 771;   // GL_ONE_MINUS_SRC_ALPHA
    bool operator==(const BlendFunc&) const = default;
};
inline constexpr BlendFunc kBlendAlpha{770, 771};
inline constexpr BlendFunc kBlendAdditive{770, 1};
inline constexpr BlendFunc kBlendPremultiplied{1, 771};

// One particle as drawn: a square of `size` world units centred on `center`.
struct ParticleQuad {
    Vec2 center;
    float size = 0;
    float rotation = 0;   // degrees, clockwise
    Color4F color;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame(Size visibleSize) = 0;
    // The texture stretched over (0, 0, contentSize) under nodeToWorld.
    virtual void drawTexture(const Texture& texture, const AffineTransform& nodeToWorld, Size contentSize,
                             std::uint8_t opacity) = 0;
    virtual void drawParticles(const Texture& texture, const ParticleQuad* quads, std::size_t count,
                               BlendFunc blend) = 0;
    // A full-screen colour over everything drawn so far (the fade).
    virtual void fillScreen(Color4B color) = 0;
    virtual void endFrame() = 0;
};

}  // namespace eng
