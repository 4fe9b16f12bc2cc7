// The look of each stand-in style: a coloured shape with its label and name.
#include "stand_in_image.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "font.hpp"

namespace stand_in {
namespace {

// Turns one manifest entry into a picture by filling a canvas in the entry's colour and writing
// its label on top. renderImage picks the route: the backdrop style goes to drawBackground, and
// the rest go to drawShape with either the entry's patch or the full canvas as their rectangle.
// Both work out a text area and an ink colour and pass them to drawLabels, which sizes text
// through layoutText and wrap before drawBlock puts it down. Nothing is kept between calls; the
// canvas is the one thing the drawing steps share, so later steps paint over earlier ones.
struct Rect {
    int x, y, w, h;
};

// The weights add up to 1000, so luminance stays within 0 to 255. Pure red gives 76 and gets light
// text, yellow gives 225 and gets dark; exactly 140 counts as dark fill. Alpha plays no part.
Rgba textColourOn(Rgba fill) {
    const int luminance = (fill.r * 299 + fill.g * 587 + fill.b * 114) / 1000;
    return luminance > 140 ? Rgba{32, 32, 40, 255} : Rgba{250, 250, 250, 255};
}

// Greedy word wrap at spaces and underscores (the underscore stays on the
// line it ends); words longer than a line are cut.
std::vector<std::string> wrap(std::string_view text, std::size_t maxChars) {
    std::vector<std::string> lines;
    // Without this return, the cutting loop below would never shorten a word.
    if (maxChars == 0) return lines;
    std::string line;
    std::string word;
    auto flushWord = [&] {
        while (word.size() > maxChars) {
            if (!line.empty()) lines.push_back(line), line.clear();
            lines.push_back(word.substr(0, maxChars));
            word.erase(0, maxChars);
        }
        // For example, "hair_wash blue" at 6 characters becomes "hair_", "wash", "blue": 5 + 4
        // exceeds 6 both times.
        if (line.size() + word.size() > maxChars && !line.empty()) lines.push_back(line), line.clear();
        line += word;
        word.clear();
    };
    for (char c : text) {
        if (c == ' ') {
            flushWord();
            // A space is added only after text and while there is room, so no line starts with one
            // or outgrows maxChars.
            if (!line.empty() && line.size() < maxChars) line += ' ';
        } else {
            word += c;
            if (c == '_') flushWord();
        }
    }
    flushWord();
    if (!line.empty()) lines.push_back(line);
    for (auto& l : lines)
        while (!l.empty() && l.back() == ' ') l.pop_back();
    return lines;
}

struct TextBlock {
    std::vector<std::string> lines;
    int scale = 1;
    // With no lines this is negative, so check lines before adding it to a layout.
    int height() const { return static_cast<int>(lines.size()) * kLineAdvance * scale - 2 * scale; }
};

// The largest scale (up to maxScale) at which the text fits on one line,
// else the text wrapped at scale 1; empty when not even that fits.
TextBlock layoutText(std::string_view text, int width, int height, int maxScale) {
    for (int scale = maxScale; scale >= 1; --scale) {
        if (textWidth(text.size(), scale) <= width && kGlyphHeight * scale <= height)
            return {{std::string(text)}, scale};
    }
    // Clamping at 0 keeps a negative width from becoming a huge unsigned count. Lines too many for
    // the height are dropped from the end, so long text loses its tail.
    TextBlock block{wrap(text, static_cast<std::size_t>(std::max(0, (width + 1) / kGlyphAdvance))), 1};
    while (!block.lines.empty() && block.height() > height) block.lines.pop_back();
    return block;
}

void drawBlock(Canvas& canvas, const TextBlock& block, const Rect& area, int top, Rgba colour) {
    int y = top;
    for (const auto& line : block.lines) {
        const int w = textWidth(line.size(), block.scale);
        drawText(canvas, area.x + (area.w - w) / 2, y, line, block.scale, colour);
        y += kLineAdvance * block.scale;
    }
}

// Cuts at the last dot only: "a.b.png" gives "a.b".
std::string_view stem(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string_view::npos ? fileName : fileName.substr(0, dot);
}

// The label as large as it fits, and the file name in small type under it
// when there is room, together centred in the area.
void drawLabels(Canvas& canvas, const Rect& area, const ManifestEntry& e, Rgba colour, int maxScale) {
    const int pad = std::min(4, std::min(area.w, area.h) / 8);
    const Rect inner{area.x + pad, area.y + pad, area.w - 2 * pad, area.h - 2 * pad};
    // Too small for a readable word (stray hairs, dots): the shape alone.
    if (inner.w < 3 * kGlyphAdvance || inner.h < kGlyphHeight) return;
    TextBlock label = layoutText(e.label, inner.w, inner.h, maxScale);
    const int gap = 4;
    // The label is laid out first, and the name gets only the height it leaves.
    const int roomForName = inner.h - label.height() - gap;
    TextBlock name;
    if (stem(e.fileName) != e.label && roomForName >= kGlyphHeight) {
        name = layoutText(stem(e.fileName), inner.w, roomForName, 1);
        if (name.lines.size() > 3) name.lines.resize(3);
    }
    const int total = label.height() + (name.lines.empty() ? 0 : gap + name.height());
    const int top = inner.y + (inner.h - total) / 2;
    drawBlock(canvas, label, inner, top, colour);
    if (!name.lines.empty()) drawBlock(canvas, name, inner, top + label.height() + gap, withAlpha(colour, 200));
}

void drawBackground(Canvas& c, const ManifestEntry& e) {
    const int w = c.width(), h = c.height();
    c.fillRect(0, 0, w, h, e.colour);
    const Rgba grid = withAlpha(darker(e.colour, 215), 255);
    // Starts at 64, so no grid line falls on the left edge; the border is stroked afterwards and
    // covers the line ends.
    for (int x = 64; x < w; x += 64) c.fillRect(x, 0, 1, h, grid);
    for (int y = 64; y < h; y += 64) c.fillRect(0, y, w, 1, grid);
    c.strokeRoundRect(0, 0, w, h, 0, 6, darker(e.colour, 180));
    const Rgba ink = withAlpha(textColourOn(e.colour), 150);
    drawLabels(c, {0, 0, w, std::min(h, 200)}, e, ink, 6);
}

void drawShape(Canvas& c, const ManifestEntry& e, const Rect& r) {
    const int shortSide = std::min(r.w, r.h);
    // A short side of 48 gives 2, and 96 or more gives 4.
    const int border = std::clamp(shortSide / 24, 1, 4);
    const Rgba edge = darker(e.colour, 150);
    const std::string& s = e.style;
    if (s == "marker") {
        c.fillEllipse(r.x, r.y, r.w, r.h, e.colour);
        return;
    }
    Rgba fill = e.colour;
    int radius = shortSide / 5;
    // The comma puts both assignments under the if. The style's alpha replaces the entry's own.
    if (s == "panel") fill.a = 225, radius = std::min(16, shortSide / 4);
    if (s == "figure") fill.a = 235, radius = r.w / 6;
    if (s == "layer" || s == "patch") fill.a = 130, radius = std::min(10, shortSide / 4);
    if (s != "outline") c.fillRoundRect(r.x, r.y, r.w, r.h, radius, fill);
    c.strokeRoundRect(r.x, r.y, r.w, r.h, radius, s == "outline" ? std::max(border, 3) : border, edge);
    const Rgba ink = s == "outline" ? darker(e.colour, 110) : textColourOn(e.colour);
    // Keeps text clear of border and corners: a 120 by 48 button has border 2 and radius 9, so
    // inset 4 and a 112 by 40 label area.
    const int inset = border + radius / 4;
    const int maxScale = s == "figure" ? 4 : 3;
    drawLabels(c, {r.x + inset, r.y + inset, r.w - 2 * inset, r.h - 2 * inset}, e, ink, maxScale);
}

// Keep in step with the names compared in drawShape and renderImage; a style drawShape doesn't
// recognise is drawn like a button.
constexpr std::array<std::string_view, 8> kStyles{"bg", "button", "panel", "figure", "layer", "outline", "patch",
                                                  "marker"};

}  // namespace

bool isKnownImageStyle(const std::string& style) {
    return std::find(kStyles.begin(), kStyles.end(), style) != kStyles.end();
}

Canvas renderImage(const ManifestEntry& e) {
    Canvas canvas(e.width, e.height);
    if (e.style == "bg") {
        drawBackground(canvas, e);
    } else if (e.style == "patch" && e.patch) {
        drawShape(canvas, e, {e.patch->x, e.patch->y, e.patch->w, e.patch->h});
    } else {
        drawShape(canvas, e, {0, 0, e.width, e.height});
    }
    return canvas;
}

}  // namespace stand_in
