// contact_sheet: one PNG showing every file of a pack, grouped by screen.
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "canvas.hpp"
#include "font.hpp"
#include "manifest.hpp"
#include "png_codec.hpp"

namespace {

using stand_in::Canvas;
using stand_in::ManifestEntry;
using stand_in::Rgba;

// Paints a captioned thumbnail for each manifest entry onto one tall canvas and saves it as a PNG.
// main groups the entries by screen, adds up the height the groups need, because a canvas cannot
// grow, and then draws header bands and cells in a second pass. drawCell loads an image from the
// pack folder, or paints a labelled box for sounds and particles. The groups hold pointers into
// the manifest, which must stay alive and unmodified until drawing ends.
constexpr int kColumns = 18;
constexpr int kCellWidth = 100;
// Leaves room for two caption lines: they start 98 below the cell's top, and the second ends at 98
// + 9 + 7 = 114.
constexpr int kCellHeight = 116;
constexpr int kThumb = 90;
constexpr int kHeaderHeight = 30;
constexpr Rgba kPaper{246, 244, 240, 255};
constexpr Rgba kInk{40, 40, 48, 255};

void drawChecker(Canvas& sheet, int x, int y, int w, int h) {
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            // Squares of 6 x 6 pixels alternate, so transparent parts of a thumbnail show up
            // against the pattern.
            const bool dark = ((px / 6) + (py / 6)) % 2;
            sheet.setPixel(x + px, y + py, dark ? Rgba{214, 214, 214, 255} : Rgba{236, 236, 236, 255});
        }
}

void drawCell(Canvas& sheet, int x, int y, const ManifestEntry& e, const std::string& packDir) {
    const int tx = x + (kCellWidth - kThumb) / 2, ty = y + 4;
    drawChecker(sheet, tx, ty, kThumb, kThumb);
    if (e.kind == stand_in::EntryKind::Image) {
        if (auto image = stand_in::decodePngFile(packDir + "/" + e.fileName)) {
            // The longer side is scaled to kThumb and the other follows, so small images are
            // enlarged: 45 x 30 becomes 90 x 60. The floor of 1 keeps very thin images visible, as
            // 10 * 90 / 4096 would round to 0.
            const int longest = std::max(image->width(), image->height());
            const int w = std::max(1, image->width() * kThumb / longest);
            const int h = std::max(1, image->height() * kThumb / longest);
            sheet.drawScaled(*image, tx + (kThumb - w) / 2, ty + (kThumb - h) / 2, w, h);
        } else {
            stand_in::drawText(sheet, tx + 4, ty + 40, "MISSING", 2, {200, 30, 30, 255});
        }
    } else {
        const bool sound = e.kind == stand_in::EntryKind::Sound;
        sheet.fillRoundRect(tx + 8, ty + 20, kThumb - 16, kThumb - 40, 8, sound ? Rgba{120, 160, 220, 255} : e.colour);
        stand_in::drawText(sheet, tx + 20, ty + 38, sound ? "MP3" : "PLIST", 2, kInk);
    }
    // Without a dot, rfind returns npos and the whole name is kept.
    std::string caption = e.fileName.substr(0, e.fileName.rfind('.'));
    // 100 / 6 gives 16 characters per line, so a caption shows at most 32 and the rest is cut.
    const std::size_t perLine = kCellWidth / stand_in::kGlyphAdvance;
    for (int line = 0; line < 2 && !caption.empty(); ++line) {
        stand_in::drawText(sheet, x + 2, y + kThumb + 8 + line * stand_in::kLineAdvance, caption.substr(0, perLine), 1,
                           kInk);
        caption.erase(0, std::min(caption.size(), perLine));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s MANIFEST PACK_DIR OUTPUT_PNG\n", argv[0]);
        return 2;
    }
    const auto manifest = stand_in::readManifestFile(argv[1]);
    if (!manifest) {
        std::fprintf(stderr, "contact_sheet: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<std::string> screens;
    std::map<std::string, std::vector<const ManifestEntry*>> byScreen;
    for (const auto& e : manifest->entries) {
        // The vector remembers the order in which screens first appear; the map alone would sort
        // them by name.
        if (!byScreen.count(e.screen)) screens.push_back(e.screen);
        byScreen[e.screen].push_back(&e);
    }
    int height = 0;
    // Adding kColumns - 1 rounds the row count up: 19 entries need (19 + 17) / 18 = 2 rows.
    for (const auto& screen : screens)
        height += kHeaderHeight + (static_cast<int>(byScreen[screen].size()) + kColumns - 1) / kColumns * kCellHeight;
    Canvas sheet(kColumns * kCellWidth, height);
    sheet.fillRect(0, 0, sheet.width(), sheet.height(), kPaper);
    int y = 0;
    for (const auto& screen : screens) {
        sheet.fillRect(0, y, sheet.width(), kHeaderHeight - 4, {70, 90, 130, 255});
        const std::string title = screen + " (" + std::to_string(byScreen[screen].size()) + ")";
        stand_in::drawText(sheet, 8, y + 5, title, 2, {255, 255, 255, 255});
        y += kHeaderHeight;
        const auto& entries = byScreen[screen];
        for (std::size_t i = 0; i < entries.size(); ++i)
            drawCell(sheet, static_cast<int>(i % kColumns) * kCellWidth, y + static_cast<int>(i / kColumns) * kCellHeight,
                     *entries[i], argv[2]);
        // This step must match the height computed before the canvas was made, or later groups
        // would fall off the bottom or leave a gap.
        y += (static_cast<int>(entries.size()) + kColumns - 1) / kColumns * kCellHeight;
    }
    const auto bytes = stand_in::encodePng(sheet);
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // encodePng reports failure as an empty vector, which the stream alone would not reveal.
    if (!out || bytes.empty()) {
        std::fprintf(stderr, "contact_sheet: cannot write %s\n", argv[3]);
        return 1;
    }
    std::printf("contact_sheet: %zu files on %s\n", manifest->entries.size(), argv[3]);
    return 0;
}
