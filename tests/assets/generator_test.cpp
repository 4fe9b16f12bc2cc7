// The generator's own rules: manifest lines it refuses, what a stand-in
// image looks like, and real art replacing a stand-in by file name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/files.hpp"
#include "engine/texture.hpp"
#include "manifest.hpp"
#include "png_codec.hpp"
#include "stand_in_image.hpp"

namespace {

TEST(AssetManifest, RefusesBadLinesWithTheirLineNumber) {
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {"image | a.png | 10x | ffffff | button | A | s", "size"},
        {"image | a.png | 10x10 | fffff | button | A | s", "colour"},
        {"image | ../a.png | 10x10 | ffffff | button | A | s", "parent folder"},
        {"image | sub/a.png | 10x10 | ffffff | button | A | s", "folder part"},
        {"image | a.png | 10x10 | ffffff | patch | A | s | 1,2,3", "patch"},
        {"image | a.png | 99999x10 | ffffff | button | A | s", "huge size"},
        {"particle | a.plist | burst | ffffff", "missing screen"},
        {"sound | a.mp3", "missing screen"},
        {"font | a.ttf | s", "unknown kind"},
    };
    // A comment and a blank line come first, so each bad line is the third. This shows that
    // skipped lines still count towards the reported number.
    for (const auto& c : cases) {
        const auto manifest = stand_in::parseManifest(std::string("# comment\n\n") + c.line + "\n");
        EXPECT_TRUE(manifest.entries.empty()) << c.why;
        // Fatal, because errors[0] is read next and would not exist in an empty list.
        ASSERT_EQ(manifest.errors.size(), 1u) << c.why;
        // Searching backwards from position 0 can only match at the start, so this tests the
        // prefix.
        EXPECT_EQ(manifest.errors[0].rfind("line 3:", 0), 0u) << manifest.errors[0];
    }
    // A repeated file name keeps one entry and reports one error.
    const auto twice = stand_in::parseManifest("sound | a.mp3 | s\nsound | a.mp3 | s\n");
    EXPECT_EQ(twice.entries.size(), 1u);
    EXPECT_EQ(twice.errors.size(), 1u);
}

TEST(AssetManifest, ReadsNamesWithSpacesAndPatches) {
    const auto m = stand_in::parseManifest(
        "image | side panel.png | 140x640 | d7ccc8 | panel | SIDE DESK | desk\n"
        "image | eyes.png | 60x80 | fafafa | patch | EYES | spa | 10,20,30,12\n");
    ASSERT_TRUE(m.errors.empty());
    ASSERT_EQ(m.entries.size(), 2u);
    EXPECT_EQ(m.entries[0].fileName, "side panel.png");
    EXPECT_EQ(m.entries[0].width, 140);
    // The colour is read as hexadecimal pairs, red first: d7ccc8 gives a red of 0xd7.
    EXPECT_EQ(m.entries[0].colour.r, 0xd7);
    ASSERT_TRUE(m.entries[1].patch);
    EXPECT_EQ(m.entries[1].patch->y, 20);
}

// The fill's red of 200 lies far above the limit of 60 that the button test uses to count label
// pixels.
stand_in::ManifestEntry entry(const char* style, int w, int h) {
    stand_in::ManifestEntry e;
    e.fileName = "x.png";
    e.width = w;
    e.height = h;
    e.colour = {200, 120, 160, 255};
    e.style = style;
    e.label = "LIPS 03";
    return e;
}

TEST(StandInImage, ButtonIsOpaqueAndCarriesDarkLabelPixels) {
    const auto canvas = stand_in::renderImage(entry("button", 110, 130));
    EXPECT_EQ(canvas.pixel(55, 5).a, 255);
    int ink = 0;
    for (int y = 0; y < 130; ++y)
        for (int x = 0; x < 110; ++x) ink += canvas.pixel(x, y).r < 60;
    EXPECT_GT(ink, 40) << "the label is drawn";
}

TEST(StandInImage, PatchIsTransparentOutsideItsRectangle) {
    auto e = entry("patch", 60, 80);
    // The patch spans x 10 to 39 and y 20 to 31, so (2, 2) and (50, 70) fall outside it and (25,
    // 26) lies near its middle.
    e.patch = stand_in::PatchRect{10, 20, 30, 12};
    const auto canvas = stand_in::renderImage(e);
    EXPECT_EQ(canvas.pixel(2, 2).a, 0);
    EXPECT_EQ(canvas.pixel(50, 70).a, 0);
    EXPECT_GT(canvas.pixel(25, 26).a, 0);
}

TEST(StandInImage, EncodedPngDecodesToTheSamePixels) {
    const auto canvas = stand_in::renderImage(entry("layer", 37, 23));
    const auto bytes = stand_in::encodePng(canvas);
    const auto image = eng::decodePng(bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 37);
    EXPECT_EQ(image->rgba, canvas.rgba());
}

TEST(StandInPack, AFolderOfRealArtFirstInThePathReplacesStandInsByName) {
    const auto art = std::filesystem::temp_directory_path() / "makeover_real_art_test";
    std::filesystem::create_directories(art);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // lookup. Its content is no image, which is enough because only paths are resolved.
    std::ofstream(art / "home.png") << "real art";
    auto& files = eng::AssetFiles::instance();
    // AssetFiles is one shared instance, so its paths are kept here and put back at the end for
    // later tests.
    const auto saved = files.searchPaths();
    files.setSearchPaths({MAKEOVER_PACK_DIR});
    files.addSearchPathFront(art.string());
    EXPECT_EQ(files.fullPathFor("home.png"), (art / "home.png").string());
    // The art folder has no next.png, so the search goes on to the pack.
    EXPECT_EQ(std::filesystem::path(files.fullPathFor("next.png")).parent_path(),
              std::filesystem::path(MAKEOVER_PACK_DIR));
    files.setSearchPaths(saved);
    std::filesystem::remove_all(art);
}

}  // namespace
