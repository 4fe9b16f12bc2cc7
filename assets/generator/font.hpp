// A tiny built-in 5x7 bitmap font for the labels drawn on stand-in images.
#pragma once

#include <cstdint>
#include <string_view>

namespace stand_in {

class Canvas;
struct Rgba;

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 7;
inline constexpr int kGlyphAdvance = kGlyphWidth + 1;
inline constexpr int kLineAdvance = kGlyphHeight + 2;

// Rows of the glyph for c, top row first, bit 4 the leftmost column. Lower
// case letters share the capitals; unknown characters show as '?'.
const std::uint8_t* glyphRows(char c);

// Draws text with its top-left corner at (x, y), each font pixel a
// scale x scale square; pixels outside the canvas are clipped.
void drawText(Canvas& canvas, int x, int y, std::string_view text, int scale, Rgba colour);

inline int textWidth(std::size_t characters, int scale) {
    return characters == 0 ? 0 : static_cast<int>(characters) * kGlyphAdvance * scale - scale;
}

}  // namespace stand_in
