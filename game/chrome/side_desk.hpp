// The side desk of the make-up and dress-up scenes: a panel that slides in at
// the right edge with two page arrows, over which a category's nine item
// thumbnails are paged three at a time. Each scene gives its style and the
// layout of each of its categories; the mechanism is the same for both.
#pragma once

#include <array>
#include <string>

namespace eng {
class Sprite;
}

namespace game {

class Screen;

// A point on the 768 × 1024 design grid, before the screen's scale.
struct DesignPoint {
    double x, y;
};

// Heights (design units) of the three desk slots, top to bottom, and of the
// top place when a category is cleared off the desk.
struct DeskProfile {
    double topSlot;
    double middleSlot;
    double bottomSlot;
    double clearTop;
};
inline constexpr DeskProfile kDeskProfileA{680, 525, 360, 720};
inline constexpr DeskProfile kDeskProfileB{700, 525, 340, 700};

// How one category's thumbnails stand on the desk.
struct DeskLayout {
    DeskProfile profile;
    // The first two page shows park thumbnail 9 at 450 instead of 340.
    bool lowNinth;
};

// What differs between the scenes' desks.
struct SideDeskStyle {
    double deskInX;   // where the panel comes to rest
};
inline constexpr SideDeskStyle kMakeUpSideDesk{697};
inline constexpr SideDeskStyle kDressUpSideDesk{698};

inline constexpr int kThumbnailsPerCategory = 9;
inline constexpr int kDeskPages = 3;
using DeskThumbnails = std::array<eng::Sprite*, kThumbnailsPerCategory>;

// Item N's file of a numbered family: stem + N as two digits + ".png"
// ("makeup_lips_" and 3 give "makeup_lips_03.png").
std::string numberedItemFile(const char* stem, int item);

// Mixed into a scene class so that `sideDesk`, `deskUpArrow` and
// `deskDownArrow` are the scene's own members.
class SideDesk {
public:
    eng::Sprite* sideDesk = nullptr;
    eng::Sprite* deskUpArrow = nullptr;
    eng::Sprite* deskDownArrow = nullptr;

    // From a slide in until the next slide out, also while either slide runs.
    bool isDeskIn() const { return deskIn_; }

protected:
    explicit SideDesk(const SideDeskStyle& style) : deskStyle_(&style) {}

    // Set-up: the panel, then its up and down arrows, parked in the column at
    // x 1200 (the up arrow dimmed, as on page 1).
    void addDeskNodes(Screen& screen);
    // Set-up: one category's nine thumbnails, parked at their park heights.
    void addDeskThumbnails(DeskThumbnails& thumbnails, const char* fileStem);

    // "Slide.mp3", the panel and arrows in, and the page-1 look of the arrows.
    void slideDeskIn();
    // "Slide.mp3" and the panel and arrows out; opacities and thumbnails stay.
    // The desk is out at once, though its arrows take 0.2 s to leave the screen.
    void slideDeskOut();
    // Page `page` (1..3) of a category onto the desk slots, the others parked.
    // False, and nothing moves, for any other page.
    bool showDeskPage(const DeskThumbnails& thumbnails, const DeskLayout& layout, int page);
    // All nine into the park column at the clear heights.
    void clearDeskThumbnails(const DeskThumbnails& thumbnails, const DeskLayout& layout);

    // A desk arrow's step (+1 down, −1 up) of the current category's page.
    // Sets the page (clamped to 3 going down, to 1 going up, when the step
    // does not land on a page it can show) and the arrows' look for it.
    // Returns the page to show, or 0 when no thumbnail moves.
    int stepDeskPage(int& categoryPage, int step);

private:
    const SideDeskStyle* deskStyle_;
    Screen* deskScreen_ = nullptr;
    bool deskIn_ = false;
};

}  // namespace game
