// Integer-only drawing on the RGBA canvas, so every run makes the same pixels.
#include "canvas.hpp"

#include <algorithm>
#include <cstdlib>

namespace stand_in {
namespace {

// True when (px, py) lies in the rounded rectangle; all in doubled
// coordinates so pixel centres stay integers.
bool insideRoundRect(int px, int py, int x, int y, int w, int h, int radius) {
    // An empty rectangle holds no pixel. strokeRoundRect relies on this when its inner rectangle
    // shrinks to nothing.
    if (w <= 0 || h <= 0) return false;
    // The radius is held between 0 and half the shorter side, so the straight spans w - 2r and h -
    // 2r below never go negative.
    const int r = std::max(0, std::min({radius, w / 2, h / 2}));
    const int cx2 = 2 * x + w, cy2 = 2 * y + h;
    const int dx2 = std::max(std::abs(2 * px + 1 - cx2) - (w - 2 * r), 0);
    const int dy2 = std::max(std::abs(2 * py + 1 - cy2) - (h - 2 * r), 0);
    if (std::abs(2 * px + 1 - cx2) > w || std::abs(2 * py + 1 - cy2) > h) return false;
    // dx2 and dy2 measure how far the pixel centre reaches past the straight spans into a corner.
    // For a 10 x 10 rectangle at the origin with radius 3, pixel (0, 0) gives 5 and 5, and 50 > 36
    // leaves it out; pixel (1, 0) gives 3 and 5, and 34 <= 36 keeps it.
    return dx2 * dx2 + dy2 * dy2 <= 4 * r * r;
}

}  // namespace

Rgba darker(Rgba colour, int factor256) {
    // The factor must stay within 0 to 256, because the cast wraps instead of clamping. With 128,
    // a channel of 200 becomes 100.
    auto scale = [factor256](std::uint8_t v) { return static_cast<std::uint8_t>(v * factor256 / 256); };
    return {scale(colour.r), scale(colour.g), scale(colour.b), colour.a};
}

Rgba withAlpha(Rgba colour, std::uint8_t alpha) {
    colour.a = alpha;
    return colour;
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4, 0) {}

// Does no bounds check, unlike the writing methods; the caller must pass coordinates inside the
// canvas.
Rgba Canvas::pixel(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

// Replaces all four channels, alpha included, without blending.
void Canvas::setPixel(int x, int y, Rgba colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
    p[3] = colour.a;
}

void Canvas::blendPixel(int x, int y, Rgba src) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || src.a == 0) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    const int sa = src.a, da = p[3];
    const int outA255 = sa * 255 + da * (255 - sa);  // alpha × 255
    if (outA255 == 0) return;
    // Dividing by the combined alpha turns the weighted sum back into a straight-alpha channel,
    // and adding half the divisor rounds to nearest. Source 200 at alpha 128 over an opaque 100
    // gives 9799012 / 65025 = 150.
    auto mix = [&](int s, int d) {
        return static_cast<std::uint8_t>((s * sa * 255 + d * da * (255 - sa) + outA255 / 2) / outA255);
    };
    p[0] = mix(src.r, p[0]);
    p[1] = mix(src.g, p[1]);
    p[2] = mix(src.b, p[2]);
    p[3] = static_cast<std::uint8_t>((outA255 + 127) / 255);
}

void Canvas::fillRect(int x, int y, int w, int h, Rgba colour) {
    for (int py = std::max(0, y); py < std::min(height_, y + h); ++py)
        for (int px = std::max(0, x); px < std::min(width_, x + w); ++px) blendPixel(px, py, colour);
}

void Canvas::fillRoundRect(int x, int y, int w, int h, int radius, Rgba colour) {
    for (int py = std::max(0, y); py < std::min(height_, y + h); ++py)
        for (int px = std::max(0, x); px < std::min(width_, x + w); ++px)
            if (insideRoundRect(px, py, x, y, w, h, radius)) blendPixel(px, py, colour);
}

// Paints pixels inside the outer shape but outside the same shape shrunk by t on each side. Once 2
// * t reaches the width or height, the inner shape is empty and the whole rectangle is filled.
void Canvas::strokeRoundRect(int x, int y, int w, int h, int radius, int thickness, Rgba colour) {
    const int t = thickness;
    for (int py = std::max(0, y); py < std::min(height_, y + h); ++py)
        for (int px = std::max(0, x); px < std::min(width_, x + w); ++px)
            if (insideRoundRect(px, py, x, y, w, h, radius) &&
                !insideRoundRect(px, py, x + t, y + t, w - 2 * t, h - 2 * t, std::max(0, radius - t)))
                blendPixel(px, py, colour);
}

void Canvas::fillEllipse(int x, int y, int w, int h, Rgba colour) {
    if (w <= 0 || h <= 0) return;
    // The ellipse equation is multiplied through by w² · h² to avoid division. At 4096 x 4096 that
    // product is 2^48, hence the 64-bit arithmetic.
    const long long cx2 = 2LL * x + w, cy2 = 2LL * y + h;
    for (int py = std::max(0, y); py < std::min(height_, y + h); ++py)
        for (int px = std::max(0, x); px < std::min(width_, x + w); ++px) {
            const long long dx = 2LL * px + 1 - cx2, dy = 2LL * py + 1 - cy2;
            if (dx * dx * h * h + dy * dy * w * w <= 1LL * w * w * h * h) blendPixel(px, py, colour);
        }
}

// Each target pixel looks back to one source pixel, so enlarging leaves no gaps: a source 2 wide
// drawn 4 wide reads columns 0, 0, 1, 1. Since px < w and py < h, the lookup stays inside the
// source, as pixel() requires.
void Canvas::drawScaled(const Canvas& source, int x, int y, int w, int h) {
    if (w <= 0 || h <= 0 || source.width_ == 0 || source.height_ == 0) return;
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px)
            blendPixel(x + px, y + py, source.pixel(px * source.width_ / w, py * source.height_ / h));
}

}  // namespace stand_in
