// The SDL2 renderer back end: textured quads, particle batches and the fade.
#include "engine/sdl_renderer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/log.hpp"
#include "engine/texture.hpp"

namespace eng {
namespace {

// Draws textured quads, particle batches and full-screen fills through an SDL_Renderer, mapping a
// y-up world onto SDL's y-down pixels. beginFrame works out the scale, the output height and the
// visible rectangle that the later conversions and culling rely on, so it has to run before the
// frame's draws. Quads and particles are culled first and only then ask a cache, keyed by texture
// id, for their SDL texture, which is uploaded on first use. Each use stamps the entry with the
// frame number, and beginFrame periodically drops entries left unstamped for too long.
constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
// Below this (relative to the scale) a transform counts as unrotated or unskewed.
constexpr float kAxisEpsilon = 1e-5f;
// Sweeps run only on multiples of 60, so an entry may outlive its idle limit by up to 59 frames.
constexpr std::uint64_t kIdleSweepEveryFrames = 60;

struct BlendMapping {
    BlendFunc blend;
    // A function and not a value, because a custom mode has to be composed by SDL at run time
    // while the table is constexpr.
    SDL_BlendMode (*mode)();
};

SDL_BlendMode alphaBlend() { return SDL_BLENDMODE_BLEND; }
SDL_BlendMode additiveBlend() { return SDL_BLENDMODE_ADD; }
// The source colour is added as it is, since it already carries its alpha: 0.5 at alpha 0.5 over
// 1.0 gives 0.5 + 1.0 × 0.5 = 1.0.
SDL_BlendMode premultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD);
}

constexpr std::array kBlendMappings{
    BlendMapping{kBlendAlpha, alphaBlend},
    BlendMapping{kBlendAdditive, additiveBlend},
    BlendMapping{kBlendPremultiplied, premultipliedBlend},
};

// Clamps to [0, 1] and rounds to nearest: 0.5 gives 127.5 and so 128, and anything above 1 gives
// 255.
Uint8 toByte(float unit) {
    if (!(unit > 0)) return 0;   // NaN too
    return static_cast<Uint8>(std::lround(std::min(unit, 1.0f) * 255));
}

// Strictly overlapping: a quad that only touches the visible area shows nothing.
bool overlaps(const Rect& a, const Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

// The textures belong to this object but the renderer does not, so the renderer must still exist
// when this runs.
SdlRenderer::~SdlRenderer() { clearTextureCopies(); }

void SdlRenderer::clearTextureCopies() {
    for (auto& [id, cached] : textures_)
        if (cached.texture) SDL_DestroyTexture(cached.texture);
    textures_.clear();
}

// A blend pair missing from the table falls back to plain alpha.
SDL_BlendMode SdlRenderer::blendModeFor(BlendFunc blend) {
    for (const BlendMapping& mapping : kBlendMappings)
        if (mapping.blend == blend) return mapping.mode();
    return SDL_BLENDMODE_BLEND;
}

void SdlRenderer::beginFrame(Size visibleSize) {
    ++frames_;
    callsThisFrame_ = 0;
    int width = 0, height = 0;
    SDL_RenderGetLogicalSize(renderer_, &width, &height);
    // SDL reports a logical size of 0 × 0 when none has been set; the real output size then stands
    // in.
    if (width == 0 || height == 0) SDL_GetRendererOutputSize(renderer_, &width, &height);
    outputHeight_ = static_cast<float>(height);
    // Height alone fixes the scale: 640 visible units on 1280 pixels give 2. The visible width
    // then follows from the output, so 720 pixels show 360 units whatever visibleSize.width says.
    scale_ = visibleSize.height > 0 ? outputHeight_ / visibleSize.height : 1;
    visibleWorld_ = {0, 0, static_cast<float>(width) / scale_, static_cast<float>(height) / scale_};

    // Set anew each frame, because fillScreen leaves its own colour behind and the clear uses the
    // current one.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (frames_ % kIdleSweepEveryFrames == 0) dropIdleTextures();
}

void SdlRenderer::endFrame() {}

void SdlRenderer::countCall() { ++callsThisFrame_; }

// With scale 2 and output height 1280, world (10, 100) lands on pixel (20, 1080).
SDL_FPoint SdlRenderer::toPixel(Vec2 world) const { return {world.x * scale_, outputHeight_ - world.y * scale_}; }

void SdlRenderer::dropIdleTextures() {
    std::erase_if(textures_, [this](auto& entry) {
        if (entry.second.lastUsedFrame + kTextureIdleFrames >= frames_) return false;
        // Failed uploads are held as null and expire as well, so such a texture is tried, and may
        // be logged, again afterwards.
        if (entry.second.texture) SDL_DestroyTexture(entry.second.texture);
        return true;
    });
}

SDL_Texture* SdlRenderer::sdlTextureFor(const Texture& texture) {
    // The entry exists before the upload is tried, so every early return below leaves a null that
    // later calls get back without another attempt.
    auto [it, inserted] = textures_.try_emplace(texture.id());
    it->second.lastUsedFrame = frames_;
    if (!inserted) return it->second.texture;

    const Image& image = texture.image();
    if (image.width <= 0 || image.height <= 0) return nullptr;
    // RGBA32 means the byte order R, G, B, A on any endianness, matching rows of width × 4 bytes.
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!copy || SDL_UpdateTexture(copy, nullptr, image.rgba.data(), image.width * 4) != 0) {
        // Remembered as null, so a texture the renderer cannot hold complains once.
        logError("renderer: cannot upload texture \"%s\" (%dx%d): %s", texture.name().c_str(), image.width,
                 image.height, SDL_GetError());
        if (copy) SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    it->second.texture = copy;
    return copy;
}

void SdlRenderer::drawTexture(const Texture& texture, const AffineTransform& t, Size contentSize,
                              std::uint8_t opacity) {
    if (opacity == 0) return;
    const Rect bounds = t.applyToRect({0, 0, contentSize.width, contentSize.height});
    // Culling comes before the cache lookup, so an off-screen texture is neither uploaded nor kept
    // from going idle.
    if (bounds.size.width <= 0 || bounds.size.height <= 0 || !overlaps(bounds, visibleWorld_)) return;
    SDL_Texture* copy = sdlTextureFor(texture);
    if (!copy) return;
    // Blend mode and alpha stay on the cached texture, which drawParticles may have left with
    // other values, so both are set for every draw.
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(copy, opacity);

    const QuadPlacement place = placeQuad(t, contentSize, scale_, outputHeight_);
    if (place.skewed) {
        // SDL colours the general geometry by its vertices and not by the
        // texture's alpha, so the opacity goes on the vertices.
        const SDL_Color tint{255, 255, 255, opacity};
        constexpr std::array<SDL_FPoint, 4> kImageCorners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
        std::array<SDL_Vertex, 4> quad;
        for (std::size_t i = 0; i < quad.size(); ++i) quad[i] = {place.corners[i], tint, kImageCorners[i]};
        constexpr std::array<int, 6> kQuadIndices{0, 1, 2, 2, 3, 0};
        SDL_RenderGeometry(renderer_, copy, quad.data(), 4, kQuadIndices.data(), 6);
    } else if (place.angle == 0 && place.flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, copy, nullptr, &place.dst);
    } else {
        SDL_RenderCopyExF(renderer_, copy, nullptr, &place.dst, place.angle, nullptr, place.flip);
    }
    countCall();
}

SdlRenderer::QuadPlacement SdlRenderer::placeQuad(const AffineTransform& t, Size contentSize, float pixelsPerUnit,
                                                  float outputHeight) {
    const auto toPixel = [&](Vec2 world) {
        return SDL_FPoint{world.x * pixelsPerUnit, outputHeight - world.y * pixelsPerUnit};
    };
    // Screen-space images of the image's rightward and downward axes (the
    // image's top row lies at the content's top edge, y = height).
    const SDL_FPoint right{t.a * pixelsPerUnit * contentSize.width, -t.b * pixelsPerUnit * contentSize.width};
    // Going down the image is minus height along the world's y axis, and the flip to y-down pixels
    // negates y once more: hence -c but +d.
    const SDL_FPoint down{-t.c * pixelsPerUnit * contentSize.height, t.d * pixelsPerUnit * contentSize.height};
    const float scaleRef = std::max({std::fabs(t.a), std::fabs(t.b), std::fabs(t.c), std::fabs(t.d)});
    QuadPlacement place;

    if (std::fabs(t.b) <= kAxisEpsilon * scaleRef && std::fabs(t.c) <= kAxisEpsilon * scaleRef) {
        // Unturned: SDL's plain scaled copy, mirrored by flips. The sizes come
        // straight from the scale, as SDL truncates them: a width a hair short
        // would turn an unscaled copy into a scaled one.
        const SDL_FPoint topLeft = toPixel(t.apply({0, contentSize.height}));
        // When mirrored, the image's top-left corner is no longer the leftmost or topmost: a
        // corner at x = 300 with right.x = -100 gives a rectangle from 200, 100 wide.
        place.dst = {std::min(topLeft.x, topLeft.x + right.x), std::min(topLeft.y, topLeft.y + down.y),
                     std::fabs(right.x), std::fabs(down.y)};
        place.flip = static_cast<SDL_RendererFlip>((right.x < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                                   (down.y < 0 ? SDL_FLIP_VERTICAL : 0));
        return place;
    }

    const float width = std::hypot(right.x, right.y);
    const float height = std::hypot(down.x, down.y);
    // Positive for an unmirrored image, as right (w, 0) and down (0, h) give w × h; a mirror makes
    // it negative.
    const float cross = right.x * down.y - right.y * down.x;
    const float dot = right.x * down.x + right.y * down.y;
    // Dividing the dot product by both lengths gives the cosine of the angle between the axes, so
    // this tests for a right angle regardless of size.
    if (std::fabs(dot) <= kAxisEpsilon * width * height) {
        // A rotation of a (possibly mirrored) scaled rectangle: SDL's rotated copy.
        const SDL_FPoint centre = toPixel(t.apply({contentSize.width / 2, contentSize.height / 2}));
        // The rectangle is the unrotated one around the centre, because SDL turns it about its
        // middle when given no pivot.
        place.dst = {centre.x - width / 2, centre.y - height / 2, width, height};
        // In y-down pixels atan2 grows clockwise, as SDL's angle does: right = (0, 100) gives 90.
        // The angle follows the right axis, so a mirror can only be expressed as a vertical flip.
        place.angle = std::atan2(right.y, right.x) * kDegreesPerRadian;
        place.flip = cross < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
        return place;
    }

    // Skewed (a rotated child of a non-uniformly scaled parent).
    place.skewed = true;
    place.corners = {toPixel(t.apply({0, contentSize.height})),
                     toPixel(t.apply({contentSize.width, contentSize.height})),
                     toPixel(t.apply({contentSize.width, 0})), toPixel(t.apply({0, 0}))};
    return place;
}

void SdlRenderer::drawParticles(const Texture& texture, const ParticleQuad* quads, std::size_t count,
                                BlendFunc blend) {
    vertices_.clear();
    indices_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const ParticleQuad& q = quads[i];
        const Uint8 alpha = toByte(q.color.a);
        // Written as a negation so that a NaN size is skipped too.
        if (!(q.size > 0) || alpha == 0) continue;
        const float half = q.size / 2;
        // Half the diagonal covers the square at any rotation: size 10 reaches about 7.07 from the
        // centre.
        const float reach = half * std::numbers::sqrt2_v<float>;
        if (!overlaps({q.center.x - reach, q.center.y - reach, 2 * reach, 2 * reach}, visibleWorld_)) continue;

        // Clockwise on screen is clockwise in y-up world space too.
        const float radians = q.rotation / kDegreesPerRadian;
        const float cosR = std::cos(radians), sinR = std::sin(radians);
        // Turns an offset clockwise about the centre: at 90 degrees the top-left (-half, half)
        // moves to (half, half), the top right.
        const auto corner = [&](float x, float y) {
            return toPixel({q.center.x + x * cosR + y * sinR, q.center.y - x * sinR + y * cosR});
        };
        const SDL_Color colour{toByte(q.color.r), toByte(q.color.g), toByte(q.color.b), alpha};
        // Taken before the four pushes, so the indices point at this quad's own corners: the third
        // quad kept starts at 8 and adds 8, 9, 10, 10, 11, 8.
        const int first = static_cast<int>(vertices_.size());
        vertices_.push_back({corner(-half, half), colour, {0, 0}});
        vertices_.push_back({corner(half, half), colour, {1, 0}});
        vertices_.push_back({corner(half, -half), colour, {1, 1}});
        vertices_.push_back({corner(-half, -half), colour, {0, 1}});
        for (int offset : {0, 1, 2, 2, 3, 0}) indices_.push_back(first + offset);
    }
    // A batch culled entirely uploads nothing and is not counted as a call.
    if (vertices_.empty()) return;
    SDL_Texture* copy = sdlTextureFor(texture);
    if (!copy) return;
    // Each particle's opacity is in its vertices, so the alpha left by an earlier drawTexture is
    // reset.
    SDL_SetTextureAlphaMod(copy, 255);
    // The software renderer knows no custom blend modes; plain alpha is the
    // nearest it has.
    if (SDL_SetTextureBlendMode(copy, blendModeFor(blend)) != 0) SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, copy, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    countCall();
}

void SdlRenderer::fillScreen(Color4B color) {
    if (color.a == 0) return;
    // Without blending SDL would write the colour outright, and a half-transparent fade would hide
    // the scene.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, nullptr);
    countCall();
}

}  // namespace eng
