// The side desk's places, slides, page shows, clears and page stepping.
#include "chrome/side_desk.hpp"

#include <cstdint>
#include <cstdio>

#include "chrome/screen.hpp"
#include "engine/actions.hpp"
#include "engine/sprite.hpp"

namespace game {
namespace {

// Where the panel and its arrows stand; the panel's x in comes from the style.
struct DeskSpots {
    DesignPoint desk, upArrow, downArrow;
};
// An x of 1200 lies well beyond the design width of 768, so everything starts out of sight on the
// right. The heights differ slightly from those used later: the panel is created at 531.88, but
// stands at 522 after its first slide in or out.
constexpr DeskSpots kDeskAsCreated{{1200, 531.883484}, {1200, 808}, {1200, 255}};
constexpr double kDeskInY = 522;
constexpr DesignPoint kUpArrowIn{709.465027, 800};
constexpr DesignPoint kDownArrowIn{709.465027, 243};
constexpr DeskSpots kDeskOut{{1200, 522}, {1200, 808}, {1200, 250}};

constexpr const char* kDeskImage = "side panel.png";
constexpr const char* kUpArrowImage = "dressup_up.png";
constexpr const char* kDownArrowImage = "dressup_down.png";
constexpr int kDeskZ = 9;
constexpr int kDeskArrowZ = 10;
constexpr int kThumbnailZ = 9;
constexpr const char* kSlideSound = "Slide.mp3";

constexpr float kSlideSeconds = 0.2f;
constexpr std::uint8_t kArrowLit = 255;
constexpr std::uint8_t kArrowAtEnd = 100;

// Places within a page: top (thumbnails 1, 4, 7), middle (2, 5, 8), bottom (3, 6, 9).
constexpr double kSlotX = 710;
constexpr double kParkX = 1200;
// Indexed by placeOf: top, middle, bottom.
constexpr double kParkHeights[] = {700, 525, 340};
constexpr double kClearMiddle = 585;
constexpr double kClearBottom = 450;
constexpr double kFirstParkedHigh = 720;
constexpr int kPageParkingFirstHigh = 2;   // the page show that parks thumbnail 1 at 720, not 700
constexpr double kLowNinthPark = 450;
constexpr int kNinth = 9;

// The order a page show starts its moves in: the page's own three first.
constexpr int kShowOrder[kDeskPages][kThumbnailsPerCategory] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9},
    {4, 5, 6, 7, 8, 9, 1, 2, 3},
    {7, 8, 9, 4, 5, 6, 1, 2, 3},
};

// Thumbnails count from 1. Number 6 gives (6 - 1) % 3 = 2, the bottom place, and pageOf gives 5 /
// 3 + 1 = 2. A 0 would give place -1, outside the height tables.
int placeOf(int thumbnail) { return (thumbnail - 1) % 3; }
int pageOf(int thumbnail) { return (thumbnail - 1) / 3 + 1; }

double slotHeight(const DeskProfile& profile, int place) {
    const double slots[] = {profile.topSlot, profile.middleSlot, profile.bottomSlot};
    return slots[place];
}

}  // namespace

// Pads to two digits: item 3 appends "03.png" and item 12 appends "12.png".
std::string numberedItemFile(const char* stem, int item) {
    char number[8];
    std::snprintf(number, sizeof number, "%02d", item);
    return std::string(stem) + number + ".png";
}

// Must come before every other desk method, since they reach the screen through the pointer stored
// here. The arrows get a higher z than the panel so that they draw over it. The up arrow starts
// dim because the desk opens on page 1, where there is nothing above.
void SideDesk::addDeskNodes(Screen& screen) {
    deskScreen_ = &screen;
    sideDesk = screen.addSprite(kDeskImage, screen.design(kDeskAsCreated.desk.x, kDeskAsCreated.desk.y), kDeskZ);
    deskUpArrow = screen.addSprite(kUpArrowImage, screen.design(kDeskAsCreated.upArrow.x, kDeskAsCreated.upArrow.y),
                                   kDeskArrowZ);
    deskUpArrow->setOpacity(kArrowAtEnd);
    deskDownArrow = screen.addSprite(
        kDownArrowImage, screen.design(kDeskAsCreated.downArrow.x, kDeskAsCreated.downArrow.y), kDeskArrowZ);
}

// Thumbnail n is kept at index n - 1. All nine start parked off screen; showDeskPage brings three
// of them in.
void SideDesk::addDeskThumbnails(DeskThumbnails& thumbnails, const char* fileStem) {
    for (int n = 1; n <= kThumbnailsPerCategory; ++n)
        thumbnails[n - 1] = deskScreen_->addSprite(numberedItemFile(fileStem, n).c_str(),
                                                   deskScreen_->design(kParkX, kParkHeights[placeOf(n)]), kThumbnailZ);
}

namespace {

// Takes the target in design units and starts from wherever the node stands, so callers need not
// know its present place.
void slideTo(Screen& screen, eng::Sprite* node, DesignPoint to) {
    node->runAction(eng::MoveTo::create(kSlideSeconds, screen.design(to.x, to.y)));
}

}  // namespace

// Sets the arrows as for page 1 but moves no thumbnails and leaves the category's page number
// alone; the caller has to show page 1 for the arrows to be right.
void SideDesk::slideDeskIn() {
    Screen& screen = *deskScreen_;
    screen.PlaySound(kSlideSound);
    slideTo(screen, sideDesk, {deskStyle_->deskInX, kDeskInY});
    slideTo(screen, deskUpArrow, kUpArrowIn);
    slideTo(screen, deskDownArrow, kDownArrowIn);
    deskUpArrow->setOpacity(kArrowAtEnd);
    deskDownArrow->setOpacity(kArrowLit);
    deskIn_ = true;
}

// Thumbnails stay where they are; clearDeskThumbnails moves them away. The arrows keep their
// opacities until the next slide in or page step.
void SideDesk::slideDeskOut() {
    Screen& screen = *deskScreen_;
    screen.PlaySound(kSlideSound);
    slideTo(screen, sideDesk, kDeskOut.desk);
    slideTo(screen, deskUpArrow, kDeskOut.upArrow);
    slideTo(screen, deskDownArrow, kDeskOut.downArrow);
    deskIn_ = false;
}

// A page outside 1 to 3 moves nothing and returns false, so the 0 from stepDeskPage can be passed
// straight in. For page 2, thumbnails 4, 5 and 6 go to x 710 at the profile's slot heights, 1
// parks at 720, 2 at 525 and 3 at 340, while 7, 8 and 9 park at 700, 525 and 340, or 450 for 9
// when lowNinth is set.
bool SideDesk::showDeskPage(const DeskThumbnails& thumbnails, const DeskLayout& layout, int page) {
    if (page < 1 || page > kDeskPages) return false;
    for (int n : kShowOrder[page - 1]) {
        const int place = placeOf(n);
        DesignPoint target{kParkX, kParkHeights[place]};
        // Tested first so that the parking exceptions apply only to thumbnails off the page: on
        // page 3 number 9 gets its slot even with lowNinth set.
        if (pageOf(n) == page)
            target = {kSlotX, slotHeight(layout.profile, place)};
        else if (n == 1 && page == kPageParkingFirstHigh)
            target.y = kFirstParkedHigh;
        else if (n == kNinth && layout.lowNinth)
            target.y = kLowNinthPark;
        slideTo(*deskScreen_, thumbnails[n - 1], target);
    }
    return true;
}

// Sends all nine off screen, whichever page was showing. The heights are not those of a page show:
// middle 585 instead of 525, bottom 450 instead of 340, and the top one comes from the profile.
void SideDesk::clearDeskThumbnails(const DeskThumbnails& thumbnails, const DeskLayout& layout) {
    const double clearHeights[] = {layout.profile.clearTop, kClearMiddle, kClearBottom};
    for (int n = 1; n <= kThumbnailsPerCategory; ++n)
        slideTo(*deskScreen_, thumbnails[n - 1], {kParkX, clearHeights[placeOf(n)]});
}

// Updates the caller's page in place and returns the page to show, or 0 for none. From page 1 a
// step of +1 gives 2 and returns 2; from page 3 it gives 4, so the page stays 3 and 0 is returned.
// From page 0 a step of +1 gives 1, which down does not reach, so the page becomes 3 and 0 is
// returned.
int SideDesk::stepDeskPage(int& categoryPage, int step) {
    const bool down = step > 0;
    const int next = categoryPage + step;
    // Down reaches pages 2 and 3, up pages 1 and 2; anything else (also a
    // page of 0 for a category that is not shown) lands on the end page
    // and moves nothing.
    const bool shows = down ? (next == 2 || next == 3) : (next == 1 || next == 2);
    categoryPage = shows ? next : (down ? kDeskPages : 1);
    // Set from the final page even when nothing moves, so the arrows agree with categoryPage after
    // every press.
    deskUpArrow->setOpacity(categoryPage == 1 ? kArrowAtEnd : kArrowLit);
    deskDownArrow->setOpacity(categoryPage == kDeskPages ? kArrowAtEnd : kArrowLit);
    return shows ? categoryPage : 0;
}

}  // namespace game
