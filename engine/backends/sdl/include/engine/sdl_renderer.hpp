// The SDL2 renderer back end: draws the scene graph's quads and particle
// batches through an SDL_Renderer (a window's or a software one).
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render.hpp"

namespace eng {

// Maps world space (design units, y up, origin at the bottom-left of the
// visible area) onto the renderer's output: the visible height fills the
// output height, as the fixed-height design policy asks. Where the renderer
// has a logical size that size is the output, so a window scaled down to fit
// the screen still draws the whole frame.
//
// It owns an SDL copy of every engine texture it has drawn, keyed by the
// texture's id; copies not drawn for a while are dropped, so art that is no
// longer on screen does not pin video memory forever.
class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer);   // not owned; outlives this object
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame(Size visibleSize) override;
    void drawTexture(const Texture& texture, const AffineTransform& nodeToWorld, Size contentSize,
                     std::uint8_t opacity) override;
    void drawParticles(const Texture& texture, const ParticleQuad* quads, std::size_t count,
                       BlendFunc blend) override;
    void fillScreen(Color4B color) override;
    void endFrame() override;

    // SDL draw calls issued in the last frame begun.
    std::uint64_t drawCallsThisFrame() const { return callsThisFrame_; }
    std::uint64_t framesDrawn() const { return frames_; }
    // Drops every texture copy (the next draw uploads again).
    void clearTextureCopies();

    // Where a textured quad lands on an output of `pixelsPerUnit` and
    // `outputHeight`: a copy, flipped or turned, or, when skewed, the four
    // corners for SDL's general geometry.
    struct QuadPlacement {
        bool skewed = false;
        SDL_FRect dst{};                          // a copy's rectangle
        double angle = 0;                         // a copy's clockwise turn in degrees
        SDL_RendererFlip flip = SDL_FLIP_NONE;
        std::array<SDL_FPoint, 4> corners{};      // skewed: the image's top-left, top-right, bottom-right, bottom-left
    };
    static QuadPlacement placeQuad(const AffineTransform& nodeToWorld, Size contentSize, float pixelsPerUnit,
                                   float outputHeight);

    // The SDL blend mode a particle system's GL blend factors draw with.
    // Pairs with no SDL equivalent draw as plain alpha blending.
    static SDL_BlendMode blendModeFor(BlendFunc blend);

    // A copy unused for this many frames is dropped.
    static constexpr std::uint64_t kTextureIdleFrames = 600;

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsedFrame = 0;
    };
    SDL_Texture* sdlTextureFor(const Texture& texture);
    void dropIdleTextures();
    // World point to output pixel.
    SDL_FPoint toPixel(Vec2 world) const;
    void countCall();

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, CachedTexture> textures_;
    float scale_ = 1;           // output pixels per design unit
    float outputHeight_ = 0;
    Rect visibleWorld_;         // the visible area in world space
    std::uint64_t callsThisFrame_ = 0;
    std::uint64_t frames_ = 0;
    std::vector<SDL_Vertex> vertices_;   // reused by the particle batches
    std::vector<int> indices_;
};

}  // namespace eng
