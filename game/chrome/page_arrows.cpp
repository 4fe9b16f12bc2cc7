// The paged panels' next and previous arrows: one mechanism, four styles.
#include "chrome/page_arrows.hpp"

#include <cstdint>

#include "chrome/screen.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"

namespace game {
namespace {

constexpr std::uint8_t kArrowLit = 255;
constexpr std::uint8_t kArrowAtEnd = 100;
constexpr std::uint8_t kPrevArrowAtStart = 50;

}  // namespace

// Both arrows are tested on each call and nothing stops after the first hit, so if their boxes
// overlap, one press can step twice, the second step starting from the page the first one left.
void PageArrows::handlePress(Screen& screen, const std::function<void(int oldPage, int newPage)>& showPage,
                             const std::function<void()>& tapSound, const std::function<void()>& beforeCounter) {
    struct Arrow {
        eng::Sprite* sprite;
        int step;
        bool logs;
    };
    const Arrow arrows[] = {{nextArrow, +1, style_->logNext}, {prevArrow, -1, style_->logPrevious}};
    for (const Arrow& arrow : arrows) {
        if (!arrow.sprite || !screen.touchHit(arrow.sprite)) continue;
        if (beforeCounter) beforeCounter();
        // Taken before the step, because showPage needs both the page to leave and the page to
        // bring in.
        const int oldPage = page;
        page += arrow.step;
        if (style_->feedback == PageArrowsStyle::Feedback::SquashBounce)
            screen.squashBounce(arrow.sprite);
        else
            screen.tapPulse(arrow.sprite);
        // Logged before the clamp: with lastPage 4, pressing next on page 4 logs 5, and then the
        // counter goes back to 4.
        if (arrow.logs) eng::log("Next : %d", page);
        // Beyond an end only the counter is set back: nothing moves, nothing dims, no tap sound.
        if (page > style_->lastPage) {
            page = style_->lastPage;
            continue;
        }
        if (page < style_->firstPage) {
            page = style_->firstPage;
            continue;
        }
        if (showPage) showPage(oldPage, page);
        setOpacitiesFor(page, arrow.step < 0);
        if (tapSound) tapSound();
    }
}

void PageArrows::reset() {
    page = style_->firstPage;
    // This 50 lasts until the first page change. Coming back to the first page later gives 100,
    // through setOpacitiesFor.
    if (prevArrow) prevArrow->setOpacity(kPrevArrowAtStart);
    if (nextArrow) nextArrow->setOpacity(kArrowLit);
}

// Needs both arrows; if either is missing, neither is touched. In a style with pages 1 to 2 every
// page is an end, so the middle branch, and with it backToMiddleSetsOnlyNext, plays no part.
void PageArrows::setOpacitiesFor(int newPage, bool goingBack) {
    if (!nextArrow || !prevArrow) return;
    if (newPage == style_->firstPage) {
        prevArrow->setOpacity(kArrowAtEnd);
        nextArrow->setOpacity(kArrowLit);
    } else if (newPage == style_->lastPage) {
        nextArrow->setOpacity(kArrowAtEnd);
        prevArrow->setOpacity(kArrowLit);
    } else {
        nextArrow->setOpacity(kArrowLit);
        if (!(goingBack && style_->backToMiddleSetsOnlyNext)) prevArrow->setOpacity(kArrowLit);
    }
}

}  // namespace game
