// The next and previous arrows of a paged panel: counter, feedback, log,
// page change and the arrows' opacities. Each scene gives its pages.
#pragma once

#include <functional>

namespace eng {
class Sprite;
}

namespace game {

class Screen;

struct PageArrowsStyle {
    int firstPage;
    int lastPage;
    enum class Feedback { SquashBounce, TapPulse } feedback;
    bool logNext;        // "Next : %d" on the next arrow
    bool logPrevious;    // "Next : %d" on the previous arrow
    // Going back to a middle page sets only the next arrow to 255 (the
    // previous one holds 255 already).
    bool backToMiddleSetsOnlyNext;
};

// The four paged panels' styles.
inline constexpr PageArrowsStyle kHairwashToolPanelArrows{1, 4, PageArrowsStyle::Feedback::SquashBounce, true, true, true};
inline constexpr PageArrowsStyle kSpaToolPanelArrows{0, 6, PageArrowsStyle::Feedback::SquashBounce, true, true, true};
inline constexpr PageArrowsStyle kMakeUpCategoryBarArrows{0, 4, PageArrowsStyle::Feedback::TapPulse, false, true, false};
inline constexpr PageArrowsStyle kDressUpCategoryBarArrows{1, 2, PageArrowsStyle::Feedback::TapPulse, true, true, false};

class PageArrows {
public:
    explicit PageArrows(const PageArrowsStyle& style) : style_(&style) {}

    // Runs the two independent tests on touchPoint, next first. For each hit:
    // `beforeCounter` (may be empty), the feedback, the log line, then either
    // the page change (`showPage(oldPage, newPage)`, opacities, then
    // `tapSound`, which may be empty) or, beyond an end, the clamp alone.
    void handlePress(Screen& screen, const std::function<void(int oldPage, int newPage)>& showPage,
                     const std::function<void()>& tapSound, const std::function<void()>& beforeCounter = {});

    // At set-up: the counter on the first page, previous 50, next 255.
    void reset();
    void setOpacitiesFor(int newPage, bool goingBack);

    int page = 0;
    eng::Sprite* nextArrow = nullptr;
    eng::Sprite* prevArrow = nullptr;

private:
    const PageArrowsStyle* style_;
};

}  // namespace game
