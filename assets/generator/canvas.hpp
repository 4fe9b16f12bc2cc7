// An RGBA pixel canvas with the few shapes the stand-in images are made of.
#pragma once

#include <cstdint>
#include <vector>

namespace stand_in {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// A colour scaled towards black (factor < 256) for borders and text.
Rgba darker(Rgba colour, int factor256);
Rgba withAlpha(Rgba colour, std::uint8_t alpha);

class Canvas {
public:
    Canvas(int width, int height);  // fully transparent

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& rgba() const { return pixels_; }
    Rgba pixel(int x, int y) const;

    // Source-over blending of straight-alpha colours, clipped to the canvas.
    void setPixel(int x, int y, Rgba colour);
    void blendPixel(int x, int y, Rgba colour);
    void fillRect(int x, int y, int w, int h, Rgba colour);
    void fillRoundRect(int x, int y, int w, int h, int radius, Rgba colour);
    // A border of the given thickness inside the rounded rectangle's edge.
    void strokeRoundRect(int x, int y, int w, int h, int radius, int thickness, Rgba colour);
    void fillEllipse(int x, int y, int w, int h, Rgba colour);
    // Draws another canvas scaled (nearest neighbour) into the rectangle.
    void drawScaled(const Canvas& source, int x, int y, int w, int h);

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace stand_in
