// The stand-ins fit the places the screens give them, on a 576- and a
// 768-wide screen: controls where they are shown lie inside the visible
// area and clear of their neighbours, parked nodes lie wholly outside it,
// thumbnails fit the side desk, and the heroine's layers lie on her.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "pack_files.hpp"

namespace {

// Only x is scaled to the visible width. Heights and y values keep the same 1024 units on both
// screens, so box() never multiplies y by scaleX().
constexpr double kScreenHeight = 1024;
constexpr double kPi = 3.14159265358979323846;

// Edges are in visible units with y growing upwards, so the screen runs from (0, 0) to (width(),
// kScreenHeight).
struct Box {
    double left, bottom, right, top;
};

// A sprite given by its centre, in design units on a screen 768 wide. box() turns x into visible
// units, so x 384 becomes 288 on the 576 screen.
struct Spot {
    std::string image;
    double x, y;
};

// Tests describe places as Spots, box() turns them into visible rectangles using the image sizes
// found in the pack, and the predicates compare those rectangles. Because the sizes are read from
// the pack, swapping an image for a larger one can fail a test with no change here.
class Layout : public ::testing::TestWithParam<int> {
protected:
    double width() const { return GetParam(); }
    // It is 0.75 on the 576 screen and 1 on the 768 one, so sprites are squeezed sideways only.
    double scaleX() const { return width() / 768.0; }

    // The bounding box of a sprite of that image with anchor (0.5, 0.5) at
    // design (x, y), x scale k × scaleX, y scale k, turned by `degrees`.
    Box box(const std::string& image, double x, double y, double k = 1, double degrees = 0, bool raw = false) const {
        const auto size = pack_test::packImageSize(image);
        EXPECT_TRUE(size) << image << " is not a PNG in the pack";
        // EXPECT does not stop the test, so a missing image counts as 0 by 0 and its box shrinks
        // to the centre point. The remaining checks still run.
        const double w = size ? size->width : 0, h = size ? size->height : 0;
        const double halfW = w * scaleX() * k / 2, halfH = h * k / 2;
        const double a = degrees * kPi / 180;
        // Half extents of the turned rectangle: each axis takes a share of both half sizes. At 0
        // degrees ex is halfW, at 90 it is halfH. The absolute values give a and -a the same box,
        // so 350 degrees matches 10. Scaling comes before turning, so on the narrow screen a
        // turned sprite's height still spreads sideways unsqueezed.
        const double ex = std::abs(std::cos(a)) * halfW + std::abs(std::sin(a)) * halfH;
        const double ey = std::abs(std::sin(a)) * halfW + std::abs(std::cos(a)) * halfH;
        // With raw set, x is already in visible units, and scaling it again would pull the sprite
        // towards the left edge on the 576 screen. The sprite's width is scaled either way.
        const double cx = raw ? x : x * scaleX();
        return {cx - ex, y - ey, cx + ex, y + ey};
    }
    Box box(const Spot& s, double k = 1, double degrees = 0) const { return box(s.image, s.x, s.y, k, degrees); }

    bool inside(const Box& b) const {
        // The margin of 1e-6 absorbs rounding, so a sprite that exactly touches a screen edge
        // counts as inside.
        return b.left >= -1e-6 && b.bottom >= -1e-6 && b.right <= width() + 1e-6 && b.top <= kScreenHeight + 1e-6;
    }
    bool outside(const Box& b) const {
        // Lying past one edge is enough, and touching it counts. This is not the opposite of
        // inside(): a box that straddles an edge is neither, so a parked node has to be tested
        // with this and not with a negated inside().
        return b.right <= 0 || b.left >= width() || b.top <= 0 || b.bottom >= kScreenHeight;
    }
    static bool overlap(const Box& a, const Box& b) {
        // The strict comparisons let neighbours share an edge. These are upright bounding boxes,
        // so transparent corners count as filled and two sprites may be reported although their
        // visible pixels do not meet.
        return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
    }
    static bool contains(const Box& outer, const Box& inner) {
        // The margin also lets two equal boxes contain each other despite rounding.
        return inner.left >= outer.left - 1e-6 && inner.right <= outer.right + 1e-6 &&
               inner.bottom >= outer.bottom - 1e-6 && inner.top <= outer.top + 1e-6;
    }

    void expectShownAndApart(const std::vector<Spot>& spots, const char* where) const {
        // Each pair is compared once, because j starts after i: four spots give six pairs. All
        // spots are taken at scale 1 and unturned.
        for (std::size_t i = 0; i < spots.size(); ++i) {
            EXPECT_TRUE(inside(box(spots[i]))) << where << ": " << spots[i].image;
            for (std::size_t j = i + 1; j < spots.size(); ++j)
                EXPECT_FALSE(overlap(box(spots[i]), box(spots[j])))
                    << where << ": " << spots[i].image << " overlaps " << spots[j].image;
        }
    }
    // x is in design units here too. At x 1200 a sprite is out of sight as long as half its design
    // width is at most 432, which is 1200 - 768.
    void expectParked(const Spot& s, const char* where) const {
        EXPECT_TRUE(outside(box(s))) << where << ": " << s.image << " at (" << s.x << ", " << s.y << ")";
    }
};

// --- Home and activity select ----------------------------------------------

TEST_P(Layout, HomePlayButtonIsInsideThroughoutItsPulse) {
    // Scaling works about the centre, so the box at 1.1 holds the boxes of all smaller scales. One
    // check at the peak covers everything below it.
    EXPECT_TRUE(inside(box("mainscreen_play_btn.png", 615, 288, 1.1)));
    // One direction is enough for the title, as box() gives the same result for 2 and -2 degrees.
    EXPECT_TRUE(inside(box("mainscreen_title.png", 232, 800, 1.0, 2)));
}

TEST_P(Layout, ActivityButtonsStayInsideAndApartWhileTheyRock) {
    const std::vector<Spot> buttons{{"back.png", 70, 865},        {"Levels.png", 384, 880},
                                    {"hair_salon.png", 206, 689}, {"spa.png", 556, 513},
                                    {"makeup.png", 210, 324},     {"dressup.png", 556, 138}};
    for (double degrees : {-2.0, 0.0, 2.0})
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_TRUE(inside(box(buttons[i], 1, degrees))) << buttons[i].image;
            // The pulsed size is held against the screen edges only. The pair check below uses the
            // unpulsed size, with both buttons at the same angle.
            EXPECT_TRUE(inside(box(buttons[i], 1.1, degrees))) << buttons[i].image << " pulsed";
            for (std::size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(overlap(box(buttons[i], 1, degrees), box(buttons[j], 1, degrees)))
                    << buttons[i].image << " / " << buttons[j].image;
        }
}

// --- Settings panel ----------------------------------------------------------

TEST_P(Layout, SettingsItemsOpenInAColumnAndStackUnderTheSettingsItem) {
    // The menu stands at the visible centre; item places are design offsets.
    const double menuX = width() / 2, menuY = kScreenHeight / 2;
    // The menu centre is already in visible units, so only the offset is scaled and the sum is
    // passed as raw. For ox -310 the centre is 384 - 310 = 74 on the 768 screen and 288 - 232.5 =
    // 55.5 on the 576 one, which is the same design x of 74.
    auto item = [&](const char* image, double ox, double oy) {
        return box(image, menuX + ox * scaleX(), menuY + oy, 1, 0, true);
    };
    // Offsets run from top to bottom in steps of 120: 300 puts an item at y 812 and -300 at y 212.
    // The second variant has no back item, so next moves up to -180. The order matters, since the
    // loop compares each item with the one after it.
    const std::vector<std::vector<std::pair<const char*, double>>> variants{
        {{"setting.png", 300}, {"home.png", 180}, {"music_on.png", 60}, {"Refresh.png", -60}, {"back.png", -180},
         {"next.png", -300}},                                                               // make-up
        {{"setting.png", 300}, {"home.png", 180}, {"music_off.png", 60}, {"Refresh.png", -60}, {"next.png", -180}},
    };
    for (const auto& column : variants) {
        for (std::size_t i = 0; i < column.size(); ++i) {
            const Box open = item(column[i].first, -310, column[i].second);
            EXPECT_TRUE(inside(open)) << column[i].first;
            // A stacked item sits at offset 300, the place of the settings item, whatever its open
            // offset is.
            EXPECT_TRUE(inside(item(column[i].first, -310, 300))) << column[i].first << " stacked";
            // Comparing neighbours is enough. All items share one centre x, so they can only be
            // apart vertically, and if each one ends above the next, no two further apart can
            // meet.
            if (i + 1 < column.size()) {
                EXPECT_FALSE(overlap(open, item(column[i + 1].first, -310, column[i + 1].second)))
                    << column[i].first << " / " << column[i + 1].first;
            }
        }
    }
    // Stacked items hide wholly under the settings item.
    for (const char* image : {"home.png", "music_on.png", "music_off.png", "Refresh.png", "back.png", "next.png"})
        EXPECT_TRUE(contains(item("setting.png", -310, 300), item(image, -310, 300))) << image;
}

// --- Make-up category bar ----------------------------------------------------

struct MakeupIcon {
    const char* image;
    // Matches the page loop in the test, which runs from 0 to 4; an icon with another number would
    // never be checked as shown.
    int barPage;
    Spot onScreen;
    // False for the icons of page 4, whose left coordinates are then not read. Where it is true,
    // leftX is the shown x minus 1000, as in 220 - 1000 = -780.
    bool hasLeft;
    double leftX, leftY;
    // False for the icons of page 0. Only y is stored, because the test parks every icon on the
    // right at x 1200.
    bool hasRight;
    double rightY;
};

// The table is built on the first call and shared by later ones, so the returned reference stays
// valid between calls.
const std::vector<MakeupIcon>& makeupIcons() {
    static const std::vector<MakeupIcon> icons{
        {"hair_desk.png", 0, {"hair_desk.png", 220, 80}, true, -780, 80, false, 0},
        {"eye_desk.png", 0, {"eye_desk.png", 500, 96}, true, -500, 96, false, 0},
        {"eyeliner_desk.png", 1, {"eyeliner_desk.png", 250, 115}, true, -750, 115, true, 115},
        {"eye_shadow.png", 1, {"eye_shadow.png", 500, 110}, true, -500, 110, true, 110},
        {"eyelesh_desk.png", 2, {"eyelesh_desk.png", 280, 110}, true, -720, 110, true, 110},
        {"eyebrow_desk.png", 2, {"eyebrow_desk.png", 520, 110}, true, -480, 110, true, 110},
        {"makeup_Blush_desk.png", 3, {"makeup_Blush_desk.png", 220, 90}, true, -780, 110, true, 90},
        {"lips_desk.png", 3, {"lips_desk.png", 384, 100}, true, -616, 100, true, 100},
        {"ering_desk.png", 3, {"ering_desk.png", 580, 105}, true, -420, 110, true, 105},
        {"necklace_desk.png", 4, {"necklace_desk.png", 280, 100}, false, 0, 0, true, 100},
        {"hair_band_desk.png", 4, {"hair_band_desk.png", 520, 80}, false, 0, 0, true, 80},
    };
    return icons;
}

TEST_P(Layout, MakeupCategoryIconsShowApartFromTheBarArrowsAndParkOutOfSight) {
    for (int page = 0; page <= 4; ++page) {
        // The arrows go into the same list as the icons, so each icon is checked against both
        // arrows as well as against the other icons. Page 3 has three icons, which makes five
        // spots and ten pairs.
        std::vector<Spot> shown{{"next_btn.png", 714, 75}, {"prev_btn.png", 55, 75}};
        for (const auto& icon : makeupIcons())
            if (icon.barPage == page) shown.push_back(icon.onScreen);
        // The temporary string lives until the call returns, which is long enough for the pointer
        // from c_str().
        expectShownAndApart(shown, ("make-up bar page " + std::to_string(page)).c_str());
    }
    for (const auto& icon : makeupIcons()) {
        if (icon.hasLeft) expectParked({icon.image, icon.leftX, icon.leftY}, "left-parked icon");
        if (icon.hasRight) expectParked({icon.image, 1200, icon.rightY}, "right-parked icon");
    }
    EXPECT_TRUE(contains(box("makeup_toolpanel.png", 384, 83), box("lips_desk.png", 384, 100)));
}

// --- Dress-up category bar ---------------------------------------------------

TEST_P(Layout, DressupCategoryButtonsShowInAColumnAndParkPastTheEdges) {
    // Centres from top to bottom, shared by both pages.
    const double rows[5] = {618, 500, 387, 273, 163};
    const char* page1[5] = {"dressup_hairstyles_btn.png", "dressup_dress_btn.png", "dressup_top.png",
                            "dressup_bottom.png", "dressup_necklace_btn.png"};
    const char* page2[5] = {"dressup_bracelet.png", "dressup_erring.png", "dressup_vali.png", "dressup_flowers.png",
                            "dressup_shoes_btn.png"};
    // The arrays decay to pointers here and lose their length, so the loops below count to 5
    // themselves.
    for (const char* const* page : {page1, page2}) {
        std::vector<Spot> shown{{"dressup_down.png", 51, 67.729721}, {"dressup_up.png", 51, 718}};
        for (int r = 0; r < 5; ++r) {
            shown.push_back({page[r], 58, rows[r]});
            // -58 mirrors the shown x of 58. The button is hidden there only if half its design
            // width is at most 58, the same bound that keeps it inside at the left edge when
            // shown.
            expectParked({page[r], -58, rows[r]}, "button at x -58");
            expectParked({page[r], 1500, rows[r]}, "button at x 1500");
        }
        expectShownAndApart(shown, "dress-up bar");
        for (int r = 0; r < 5; ++r)
            EXPECT_TRUE(contains(box("dressup_pnl.png", 67, 393), box(page[r], 58, rows[r]))) << page[r];
    }
}

// --- Side desks and thumbnails -----------------------------------------------

const char* const kMakeupThumbStems[] = {
    "makeup_hair_thumb",      "makeup_eye_thumb",     "makeup_eyeliner_thumb", "makeup_eyeshadow_thumb",
    "makeup_eye_lash_thumb",  "makeup_eyebrow_thumb", "makeup_blusher_thumb",  "makeup_lipstik_thumb",
    "makeup_ering_thumb",     "makeup_necklace_thumb", "makeup_hair_band_thumb"};
// A stem must match the pack's file names letter for letter, since thumbFile() only adds the
// number and the extension.
const char* const kDressupThumbStems[] = {
    "dressup_dress_thumb",    "dressup_top_thumb",    "dressup_bottom_thumb", "dressup_hair_thumb",
    "dressup_necklace_thumb", "dressup_hair_band_thumb", "dressup_ering_thums", "dressup_flower_thumb",
    "dressup_veli_thumb",     "dressup_Shoes_thumb"};

// The zero is fixed text, so item has to be a single digit: item 3 of makeup_hair_thumb gives
// makeup_hair_thumb_03.png.
std::string thumbFile(const char* stem, int item) { return std::string(stem) + "_0" + std::to_string(item) + ".png"; }

struct DeskProfile {
    double slots[3];  // top, middle, bottom
};
// Slots here are 155 and 165 apart, against 175 and 185 in the other profile, so thumbnails on
// this one have less height to use before they meet.
constexpr DeskProfile kProfileA{{680, 525, 360}};
constexpr DeskProfile kProfileB{{700, 525, 340}};

TEST_P(Layout, SideDeskSlotsHoldThumbnailsOnTheDeskApartFromEachOtherAndTheArrows) {
    struct Desk {
        double x;
        const char* const* stems;
        int count;
        bool profileAForAll;
    };
    // The counts must equal the lengths of the stem tables, 11 and 10, because a plain pointer
    // does not carry them and a larger count would read past the table.
    for (const Desk& desk : {Desk{697, kMakeupThumbStems, 11, false}, Desk{698, kDressupThumbStems, 10, true}}) {
        const Box deskBox = box("side panel.png", desk.x, 522);
        EXPECT_TRUE(inside(deskBox)) << "desk in at x " << desk.x;
        const Spot up{"dressup_up.png", 709.465027, 800}, down{"dressup_down.png", 709.465027, 243};
        for (const Spot& arrow : {up, down}) {
            EXPECT_TRUE(inside(box(arrow))) << arrow.image;
            EXPECT_TRUE(contains(deskBox, box(arrow))) << arrow.image << " on the desk";
        }
        for (int c = 0; c < desk.count; ++c) {
            // In the make-up scene only hair (the first family) uses profile A.
            const DeskProfile& profile = (desk.profileAForAll || c == 0) ? kProfileA : kProfileB;
            // Nine items fill the three slots in turn, so the slot is (item - 1) % 3. Item 5 gives
            // 4 % 3 = 1, the middle slot at y 525.
            for (int item = 1; item <= 9; ++item) {
                const std::string file = thumbFile(desk.stems[c], item);
                const Box slot = box(file, 710, profile.slots[(item - 1) % 3]);
                EXPECT_TRUE(inside(slot)) << file;
                EXPECT_TRUE(contains(deskBox, slot)) << file << " fits on the desk";
                EXPECT_FALSE(overlap(slot, box(up)) || overlap(slot, box(down))) << file << " clear of the arrows";
                // The bottom slot has nothing below it, so items 3, 6 and 9 are skipped. For item
                // 4 the one below is item 5, and item % 3 = 1 is already that item's slot index.
                if ((item - 1) % 3 < 2) {
                    const std::string below = thumbFile(desk.stems[c], item + 1);
                    EXPECT_FALSE(overlap(slot, box(below, 710, profile.slots[item % 3]))) << file << " / " << below;
                }
            }
        }
    }
}

TEST_P(Layout, ParkedDesksArrowsAndThumbnailsAreOutOfSight) {
    for (const Spot& s : {Spot{"side panel.png", 1200, 531.883484}, Spot{"side panel.png", 1200, 522},
                          Spot{"dressup_up.png", 1200, 808}, Spot{"dressup_down.png", 1200, 255},
                          Spot{"dressup_down.png", 1200, 250}})
        expectParked(s, "desk out");
    std::vector<std::string> files;
    for (const char* stem : kMakeupThumbStems)
        for (int i = 1; i <= 9; ++i) files.push_back(thumbFile(stem, i));
    for (const char* stem : kDressupThumbStems)
        for (int i = 1; i <= 9; ++i) files.push_back(thumbFile(stem, i));
    // Every thumbnail is tried at every height, not just at those of its own desk. At x 1200 the
    // horizontal distance alone hides it, so the heights need no matching to a family.
    for (const auto& file : files)
        for (double y : {700.0, 720.0, 525.0, 585.0, 340.0, 450.0}) expectParked({file, 1200, y}, "thumbnail");
}

// --- Spa tool panel ----------------------------------------------------------

struct SpaPage {
    std::vector<Spot> tools;                               // where the page shows them
    // Pairs left out are not compared. On the first page soap and tray, tools 0 and 1, stand at
    // the same x of 130 and may cover each other, while both must stay clear of the shower, tool
    // 2.
    std::vector<std::pair<int, int>> apart;                // indices of tools that must not overlap
    // A tool without an entry stands upright.
    std::vector<std::pair<int, double>> rotations;         // index, degrees
};

// Indices in the second and third list count from 0 within the page's own tool list, so inserting
// or reordering a tool means renumbering them.
const std::vector<SpaPage>& spaPages() {
    static const std::vector<SpaPage> pages{
        {{{"shop_tray.png", 130, 90}, {"soap_down.png", 130, 105}, {"spasection_shower.png", 384, 80},
          {"spasection_towel.png", 638, 80}},
         {{0, 2}, {1, 2}, {2, 3}},
         {}},
        {{{"spasection_lotion.png", 130, 100}, {"spasection_lotion_aaply.png", 200, 120}, {"spasection_shower.png", 384, 80},
          {"spasection_towel.png", 638, 80}},
         {{0, 2}, {1, 2}, {2, 3}},
         {{1, 10}}},
        {{{"spasection_lotion-2.png", 130, 100}, {"spasection_lotion-2_applier.png", 200, 120},
          {"spasection_shower.png", 384, 80}, {"spasection_towel.png", 638, 80}},
         {{0, 2}, {1, 2}, {2, 3}},
         {{1, 10}}},
        {{{"spasection_lotion_3.png", 130, 100}, {"spasection_lotion-3_applier.png", 200, 120},
          {"spasection_shower.png", 384, 80}, {"spasection_towel.png", 638, 80}},
         {{0, 2}, {1, 2}, {2, 3}},
         {{1, 13}}},
        {{{"spasection_twizzer_open.png", 220, 80}, {"pimple_remover_on_desk.png", 570, 100}}, {{0, 1}}, {{0, 20}}},
        {{{"cuke_tray.png", 230, 90}, {"spa_cuke.png", 180, 90}, {"spa_cuke.png", 280, 90}, {"Spa_powder_desk.png", 560, 110},
          {"Spa_powder_brush.png", 600, 100}},
         {{1, 2}, {0, 3}, {2, 3}, {0, 4}},
         {{4, 350}}},
        {{{"Spa_darkspot_tray.png", 200, 85}, {"Spa_darkspot_desk_1.png", 150, 95}, {"Spa_darkspot_desk_2.png", 250, 95},
          {"steamer.png", 565, 115}},
         {{1, 2}, {0, 3}},
         {}},
    };
    return pages;
}

TEST_P(Layout, SpaToolsShowInsideApartAndClearOfThePageArrowsAndParkOutOfSight) {
    const Spot arrows[2] = {{"next_btn.png", 714, 235}, {"prev_btn.png", 55, 235}};
    for (const Spot& arrow : arrows) EXPECT_TRUE(inside(box(arrow))) << arrow.image;
    for (std::size_t p = 0; p < spaPages().size(); ++p) {
        const SpaPage& page = spaPages()[p];
        // Searches the page's few rotations for the tool. The fallback is written 0.0 because both
        // returns of the lambda must deduce the same type, double.
        auto turned = [&](std::size_t i) {
            for (const auto& [index, degrees] : page.rotations)
                if (static_cast<std::size_t>(index) == i) return degrees;
            return 0.0;
        };
        auto toolBox = [&](std::size_t i) { return box(page.tools[i], 1, turned(i)); };
        for (std::size_t i = 0; i < page.tools.size(); ++i) {
            EXPECT_TRUE(inside(toolBox(i))) << "spa page " << p + 1 << ": " << page.tools[i].image;
            for (const Spot& arrow : arrows) EXPECT_FALSE(overlap(toolBox(i), box(arrow))) << page.tools[i].image;
            // Parked tools keep their turn, since a turned sprite can reach further sideways than
            // an upright one. The tool has to be out of sight at all three places.
            for (double parkX : {-500.0, 1524.0, 1536.0}) {
                const Box parked = box(page.tools[i].image, parkX, page.tools[i].y, 1, turned(i));
                EXPECT_TRUE(outside(parked)) << page.tools[i].image << " parked at x " << parkX;
            }
        }
        for (const auto& [a, b] : page.apart)
            EXPECT_FALSE(overlap(toolBox(a), toolBox(b)))
                << "spa page " << p + 1 << ": " << page.tools[a].image << " / " << page.tools[b].image;
    }
    for (const Spot& s : {Spot{"soap_up.png", 5000, 5000}, Spot{"spasection_shower_back.png", 5000, 5000},
                          Spot{"pimple_hand_02.png", 5000, 5000}, Spot{"spasection_towel-1.png", 2000, 2000},
                          Spot{"spasection_soap_mask.png", -500, 512.998413},
                          Spot{"spasection_lotion_mask.png", 1385, 518.988525},
                          Spot{"spasection_lostion-2_mask.png", 1385, 517.990173},
                          Spot{"spasection_lotion-3_mask.png", -500, 517.990173}, Spot{"dott_sprite.png", 50000, 5000}})
        expectParked(s, "spa");
    // Dividing by scaleX() cancels the scaling inside box(), so the centre lands at visible x
    // 10000 on both screens: 10000 / 0.75 * 0.75 on the narrow one.
    expectParked({"pimple_dott.png", 10000 / scaleX(), 10000}, "spa raw tip");
    EXPECT_TRUE(inside(box("Spa_watch_main.png", 665, 755, 0.9)));
}

// --- Hair-wash tool panel ----------------------------------------------------

TEST_P(Layout, HairwashToolsShowInTheirSlotsAndParkOffBothEdges) {
    const Spot arrows[2] = {{"next_btn.png", 714, 235}, {"prev_btn.png", 55, 235}};
    // Each pair holds the left tool first and the right tool second; the checks below treat the
    // two sides differently.
    const std::vector<std::pair<Spot, Spot>> pages{
        {{"01_shampoo1.png", 230, 140}, {"spasection_shower.png", 540, 95}},
        {{"02_shampoo2.png", 230, 140}, {"spasection_shower.png", 540, 95}},
        {{"conditioner.png", 230, 140}, {"spasection_shower.png", 540, 95}},
        {{"dryer_desk.png", 250, 110}, {"spasection_towel.png", 534, 98}},
    };
    for (const auto& [left, right] : pages) {
        expectShownAndApart({left, right, arrows[0], arrows[1]}, "hair-wash page");
        EXPECT_TRUE(inside(box(left, 1.1))) << left.image << " pulsing";
        // Both tools are enlarged here, so the gap has to hold even if they reach their peak
        // together.
        EXPECT_FALSE(overlap(box(left, 1.1), box(right, 1.1))) << left.image << " pulsing";
        for (double sign : {-1.0, 1.0}) {
            // To the left a tool parks at its mirrored x, so 230 becomes -230. To the right every
            // tool uses x 1500 whatever its slot.
            expectParked({left.image, sign < 0 ? -left.x : 1500, left.y}, "hair-wash left tool");
            expectParked({right.image, sign < 0 ? -right.x : 1500, right.y}, "hair-wash right tool");
        }
    }
}

// --- The heroine's layers ----------------------------------------------------

struct Figure {
    Spot heroine;
    std::vector<Spot> layers;
    // These have no place of their own, so the test compares their pixel size with the heroine's:
    // the same size at the same centre covers the same area.
    std::vector<const char*> fullFigureLayers;  // drawn at the heroine's own place
};

// Gives nine spots at one place, numbered 01 to 09, so that each variant of a layer is checked and
// not just the first.
std::vector<Spot> series(const char* stem, double x, double y) {
    std::vector<Spot> spots;
    for (int i = 1; i <= 9; ++i) spots.push_back({std::string(stem) + "_0" + std::to_string(i) + ".png", x, y});
    return spots;
}

std::vector<Figure> figures() {
    std::vector<Figure> out;
    Figure makeup{{"makeup_character.png", 372.020081, 350}, {}, {"spasection_eyes_back.png"}};
    const std::pair<const char*, Spot> makeupLayers[] = {
        {"makeup_hair", {"", 369.0242, 392.196808}},        {"makeup_eyes", {"", 364.03241, 548.939331}},
        {"makeup_eye_liner", {"", 364.03241, 552.9328}},    {"makeup_eye_shadow", {"", 364.03241, 559.921265}},
        {"makeup_eyelash", {"", 364.03241, 557.922974}},    {"makeup_eyebrow", {"", 365.030731, 597.859009}},
        {"makeup_blusher", {"", 365.030731, 443.11319}},    {"makeup_lips", {"", 364.03241, 413.162323}},
        {"makeup_ering", {"", 365.030731, 414.160706}},     {"makeup_necklace", {"", 367.027466, 147.598526}},
        {"makeup_hair_band", {"", 332.084839, 760.591675}}};
    // Each row supplies a stem and a place, and series() makes the file names. Eleven rows give 99
    // layers, to which the two single images below are added.
    for (const auto& [stem, at] : makeupLayers)
        for (const Spot& s : series(stem, at.x, at.y)) makeup.layers.push_back(s);
    makeup.layers.push_back({"makeup_lips.png", 364.03241, 413.162323});
    makeup.layers.push_back({"makeup_towel.png", 356.045471, 666.74585});
    out.push_back(makeup);

    Figure dressup{{"zolva_dressup_character.png", 409.95694, 487.041016}, {}, {"on_hand.png", "dressup_eyeback.png"}};
    const std::pair<const char*, Spot> dressLayers[] = {
        {"dressup_eye_shadow", {"", 389.989746, 813.504761}}, {"dressup_lips", {"", 389.989746, 765.583496}},
        {"dressup_eye", {"", 389.989746, 810.509766}},        {"dressup_blusher", {"", 389.989746, 775.567139}},
        {"dressup_eyebrow", {"", 389.989746, 829.478577}},    {"dressup_eyelash", {"", 390.988098, 814.503174}},
        {"dressup_hair", {"", 380.006134, 760.591675}},       {"dressup_saree", {"", 409.95694, 631.803284}},
        {"dressup_bottom", {"", 388.991425, 436.124634}},     {"dressup_top", {"", 381.004486, 635.796692}},
        {"dressup_necklace", {"", 387.993011, 682.719604}},   {"dressup_ering", {"", 390.991425, 766.581848}},
        {"dressup_sox", {"", 344.065186, 232.05752}},         {"dressup_shoes", {"", 325.096344, 192.526382}},
        {"dressup_bracelets", {"", 377.011047, 891.376831}},  {"dressup_veli", {"", 435.914307, 580.886841}}};
    // Sixteen rows of nine variants give 144 layers.
    for (const auto& [stem, at] : dressLayers)
        for (const Spot& s : series(stem, at.x, at.y)) dressup.layers.push_back(s);
    out.push_back(dressup);

    // cukeTake.png is listed twice because it has two places. The order of the layers has no
    // effect, as each one is compared only with the heroine.
    out.push_back({{"zolva_spa_character.png", 388.009827, 350},
                   {{"spasection_lips.png", 382.002869, 406.173828}, {"spasection_head towel.png", 375.014343, 639.7901},
                    {"zolva_close_eyes.png", 377.011047, 548.939331}, {"spasection_dirty-face.png", 382.002869, 530.968872},
                    {"Spa_dirty_face_2.png", 376.012695, 489.03772}, {"spasection_eyebrow.png", 373.017639, 576.893433},
                    {"spasection_soap_mask.png", 383.001221, 512.998413},
                    {"spasection_lotion_mask.png", 384.997955, 518.988525},
                    {"spasection_lostion-2_mask.png", 383.999573, 517.990173},
                    {"spasection_lotion-3_mask.png", 384.997955, 517.990173}, {"cukeTake.png", 304.129974, 514.995728},
                    {"cukeTake.png", 459.875458, 517.989746}, {"Spa_darkspot_1.png", 309.122559, 521.983582},
                    {"Spa_darkspot_2.png", 457.878265, 523.980286}, {"Spa_eye_pouch_1.png", 301.135956, 515.996033},
                    {"Spa_eye_pouch_2.png", 460.873474, 516.998047}, {"pimple_01.png", 475, 399},
                    {"acne_shadow.png", 285, 459}, {"water.png", 497.843811, 494.061615}, {"cut_1.png", 494, 591}},
                   {"spasection_eyes_042.png"}});

    // The base sprite stands at y 450 instead of 350, and shared images move with it:
    // spasection_eyebrow.png is at y 576.9 on the figure before and at 676.9 here.
    out.push_back({{"spasection_body.png", 384, 450},
                   {{"cloth.png", 393.983063, 185.535522}, {"Hair_lips.png", 376.012695, 506.009827},
                    {"spasection_close-eyes.png", 372.019257, 647.817993}, {"spasection_eyebrow.png", 369.0242, 676.878662},
                    {"spasection_dirty-face.png", 377.011047, 630.968872}, {"spasection_dirty-face_02.png", 377, 600},
                    {"spasection_pimple.png", 424.932373, 731.803284}, {"towel01.png", 380.005859, 794.535156},
                    {"Hair.png", 373.017639, 541.950806}, {"hairStray.png", 373.017639, 541.950806},
                    {"Mask_01.png", 372.019257, 542.949158}, {"Mask_02.png", 372.019257, 542.949158},
                    {"hair_conditioner.png", 377.011047, 543.947571}, {"hair001.png", 372.019257, 541.950806},
                    {"waterAnim_01.png", 373.011047, 543.947571}, {"waterAnim_02.png", 373.011047, 543.947571},
                    {"waterAnim_03.png", 373.011047, 543.947571}, {"cut_6.png", 463.868408, 685.862305}},
                   {"spasection_eyes_0412.png"}});
    return out;
}

TEST_P(Layout, HeroineLayersLieOnTheHeroineAndFullFigureLayersMatchHer) {
    for (const Figure& figure : figures()) {
        const Box body = box(figure.heroine);
        for (const Spot& layer : figure.layers)
            EXPECT_TRUE(contains(body, box(layer))) << layer.image << " on " << figure.heroine.image;
        const auto size = pack_test::packImageSize(figure.heroine.image);
        for (const char* full : figure.fullFigureLayers) {
            const auto layerSize = pack_test::packImageSize(full);
            // This has to be an ASSERT, because the lines below dereference both sizes.
            ASSERT_TRUE(size && layerSize) << full;
            EXPECT_EQ(layerSize->width, size->width) << full;
            EXPECT_EQ(layerSize->height, size->height) << full;
        }
    }
}

// The dress stays below the face it must not cover, and the make-up towel
// sits above the brows.
TEST_P(Layout, OutfitAndTowelLeaveTheFaceFeaturesUncovered) {
    // The centres are only 20 apart in x but about 134 in y, so in practice the gap must come from
    // the heights: half the dress plus half the feature has to fit into that distance.
    const Box dress = box("dressup_saree_01.png", 409.95694, 631.803284);
    for (const Spot& feature : {Spot{"dressup_lips_01.png", 389.989746, 765.583496},
                                Spot{"dressup_eye_01.png", 389.989746, 810.509766}})
        EXPECT_FALSE(overlap(dress, box(feature))) << feature.image;
    // The centres are about 69 apart in y, which half the towel's height and half the eyebrow's
    // have to share.
    EXPECT_FALSE(overlap(box("makeup_towel.png", 356.045471, 666.74585),
                         box("makeup_eyebrow_01.png", 365.030731, 597.859009)));
}

// Upright sprites and the screen width shrink by the same factor, so their results agree on both
// widths; turned sprites are where the two can differ. The lambda names the runs width576 and
// width768.
INSTANTIATE_TEST_SUITE_P(VisibleWidths, Layout, ::testing::Values(576, 768),
                         [](const auto& info) { return "width" + std::to_string(info.param); });

}  // namespace
