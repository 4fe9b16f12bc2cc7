// The dress-up category bar: turning between its two pages and beyond its
// ends, the category buttons bringing the desk with page 1, and the press
// that also closes the settings panel.
#include "scenes/dressup/dress_up_test.hpp"

#include "app/program_state.hpp"
#include "engine/menu.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace testing;

// The tests press the bar's arrows and icons, let the moves finish, and compare node positions,
// arrow opacities, log lines and sounds. Three resting places matter: the slots on the desk, the
// set-up park heights at x 1200, and the slightly different clear heights at the same x. That
// difference shows whether a press swept a category away or never touched it. Sounds and log lines
// are cleared just before the press under test, so set-up presses do not count.
class DressUpCategoryBarTest : public DressUpTest {
protected:
    // Filters the log, because other lines may stand between the ones about turning.
    std::vector<std::string> nextLines() const { return logLinesStartingWith("Next : "); }
    // Codes must be listed from the top of the bar down, and at most five, one per row height.
    // Both bar pages use the same heights and differ only in x.
    void expectButtonsAt(const std::vector<int>& codes, double x, const std::string& what) {
        const double rowY[] = {618, 500, 387, 273, 163};
        for (std::size_t row = 0; row < codes.size(); ++row)
            expectAt(icon(codes[row]), at(x, rowY[row]), what + " button " + std::to_string(codes[row]));
    }
    void expectCategoryParkedAtClearHeights(int code) {
        // Thumbnails sit three to a desk page, so the height repeats every three items: item 7
        // gives (7 - 1) % 3 = 0 and thus 720, like items 1 and 4. The set-up heights are 700, 525
        // and 340.
        const double clearHeights[] = {720, 585, 450};
        for (int item = 1; item <= 9; ++item)
            expectAt(thumbnail(code, item), at(1200, clearHeights[(item - 1) % 3]),
                     "category " + std::to_string(code) + " thumbnail " + std::to_string(item));
    }
};

// From the top of the bar down.
const std::vector<int> kPageOne{kHair, kDress, kTop, kBottom, kNecklace};
// Starts at x -58, outside the left edge and level with page one's buttons.
const std::vector<int> kPageTwo{kHairBand, kEarrings, kVeil, kFlowers, kShoes};

TEST_P(DressUpCategoryBarTest, TurnsNextPreviousNext) {
    start();
    expectButtonsAt(kPageOne, 58, "set-up, page 1");
    expectButtonsAt(kPageTwo, -58, "set-up, page 2");

    struct Turn {
        bool next;
        int page;
        double pageOneX, pageTwoX;
        int prevOpacity, nextOpacity;
        const char* line;
        const std::vector<int>* cleared;
    };
    // Where the hidden page waits depends on the turn: next leaves page one at -58, while previous
    // sends page two out to 1500 on the right. The third turn shows that page two also comes back
    // from there. The cleared list is the page just left.
    const Turn turns[] = {
        {true, 2, -58, 58, 255, 100, "Next : 2", &kPageOne},
        {false, 1, 58, 1500, 100, 255, "Next : 1", &kPageTwo},
        {true, 2, -58, 58, 255, 100, "Next : 2", &kPageOne},
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.line);
        audio().clear();
        log().clear();
        eng::Sprite* arrow = turn.next ? scene->nextArrow() : scene->prevArrow();
        tapNode(arrow);
        // Read at once, since the pulse is over after the wait that follows.
        EXPECT_GT(arrow->getScaleX(), sx()) << "it pulses";
        seconds(0.25);
        EXPECT_EQ(scene->categoryBarPage(), turn.page);
        expectButtonsAt(kPageOne, turn.pageOneX, "page 1");
        expectButtonsAt(kPageTwo, turn.pageTwoX, "page 2");
        EXPECT_EQ(scene->prevArrow()->getOpacity(), turn.prevOpacity);
        EXPECT_EQ(scene->nextArrow()->getOpacity(), turn.nextOpacity);
        EXPECT_THAT(nextLines(), ElementsAre(turn.line));
        EXPECT_THAT(effectsPlayed(), ElementsAre("Tap_Sound.mp3", "Slide.mp3"));
        for (int code : *turn.cleared) expectCategoryParkedAtClearHeights(code);
        // A turn sends the desk away whichever direction it goes.
        expectDeskOut();
    }
}

TEST_P(DressUpCategoryBarTest, PressesBeyondTheEndsOnlyPulseLogAndClamp) {
    start();
    struct Beyond {
        bool next;
        int page;
        const char* line;
        int prevOpacity, nextOpacity;
    };
    // Previous at the start; then, on page 2, next.
    for (const Beyond& press : {Beyond{false, 1, "Next : 0", 50, 255}, Beyond{true, 2, "Next : 3", 255, 100}}) {
        SCOPED_TRACE(press.line);
        // Brings the bar to page 2 first; the clears that follow drop that turn's sounds and line.
        if (press.next) tapAndSettle(scene->nextArrow());
        audio().clear();
        log().clear();
        eng::Sprite* arrow = press.next ? scene->nextArrow() : scene->prevArrow();
        const std::vector<int>& shown = press.next ? kPageTwo : kPageOne;
        tapNode(arrow);
        EXPECT_GT(arrow->getScaleX(), sx()) << "it pulses";
        seconds(0.25);
        EXPECT_EQ(scene->categoryBarPage(), press.page);
        EXPECT_THAT(nextLines(), ElementsAre(press.line));
        EXPECT_THAT(effectsPlayed(), IsEmpty());
        EXPECT_EQ(scene->prevArrow()->getOpacity(), press.prevOpacity);
        EXPECT_EQ(scene->nextArrow()->getOpacity(), press.nextOpacity);
        expectButtonsAt(shown, 58, "still shown");
    }
}

TEST_P(DressUpCategoryBarTest, AButtonBringsTheDeskWithPageOneAndClearsItsPageNeighbours) {
    start();
    audio().clear();
    tapNode(icon(kTop));
    EXPECT_GT(icon(kTop)->getScaleX(), sx()) << "it pulses";
    seconds(0.25);
    EXPECT_EQ(scene->currentCategory, kTop);
    // 0 means that a category's desk has not been opened, so the press must touch the page number
    // of this category alone.
    for (int code = 1; code <= 10; ++code) EXPECT_EQ(page(code), code == kTop ? 1 : 0) << code;
    EXPECT_THAT(effectsPlayed(), ElementsAre("Tap_Sound.mp3", "Slide.mp3"));
    expectAt(scene->sideDesk, at(698, 522), "desk in");
    expectAt(thumbnail(kTop, 1), at(710, 680), "top 1");
    expectAt(thumbnail(kTop, 2), at(710, 525), "top 2");
    expectAt(thumbnail(kTop, 3), at(710, 360), "top 3");
    // The four other categories on the same bar page are swept to the clear heights even though
    // none of them was on the desk.
    for (int code : {kHair, kDress, kBottom, kNecklace}) expectCategoryParkedAtClearHeights(code);
    // 700 is the set-up height; a sweep would have left 720.
    expectAt(thumbnail(kShoes, 1), at(1200, 700), "page 2's categories are not touched");
}

TEST_P(DressUpCategoryBarTest, TheCurrentButtonAgainBringsPageOneBack) {
    start();
    pickCategory(kNecklace);
    // Two steps down from page 1 reach page 3, which holds items 7 to 9.
    tapAndSettle(scene->deskDownArrow);
    tapAndSettle(scene->deskDownArrow);
    ASSERT_EQ(page(kNecklace), 3);
    audio().clear();
    tapAndSettle(icon(kNecklace));
    EXPECT_EQ(page(kNecklace), 1);
    // The arrows must follow the jump: up is dimmed on the first page, and down is full again
    // after the last one.
    EXPECT_EQ(scene->deskUpArrow->getOpacity(), 100);
    EXPECT_EQ(scene->deskDownArrow->getOpacity(), 255);
    EXPECT_THAT(effectsPlayed(), ElementsAre("Tap_Sound.mp3", "Slide.mp3"));
    expectAt(thumbnail(kNecklace, 1), at(710, 680), "necklace 1 back on the desk");
    // Leaving the desk by a change of page puts item 7 at the park height 700, not at the clear
    // height 720.
    expectAt(thumbnail(kNecklace, 7), at(1200, 700), "necklace 7 parked");
}

TEST_P(DressUpCategoryBarTest, ATurnKeepsTheCategoryButSendsItsThumbnailsAway) {
    start();
    pickCategory(kEarrings);
    tapAndSettle(scene->prevArrow());
    EXPECT_EQ(scene->currentCategory, kEarrings);
    // Category and page number keep their values although the thumbnails and the desk have gone,
    // so neither says that the desk is in view.
    EXPECT_EQ(page(kEarrings), 1);
    expectCategoryParkedAtClearHeights(kEarrings);
    expectDeskOut();
}

TEST_P(DressUpCategoryBarTest, APressThatClosesThePanelStillWorksTheButton) {
    start();
    // The longer wait lets the panel finish opening; the assert makes sure that the next press
    // really has something to close.
    tapAndSettle(scene->settingsItem, 0.6);
    ASSERT_FALSE(scene->settingsClosed);
    // The necklace button lies below the open column of panel items.
    tapAndSettle(icon(kNecklace), 0.6);
    EXPECT_TRUE(scene->settingsClosed);
    EXPECT_EQ(scene->currentCategory, kNecklace);
    expectAt(thumbnail(kNecklace, 1), at(710, 680), "necklace 1 on the desk");
}

TEST_P(DressUpCategoryBarTest, WithSoundOffEverythingButTheSoundHappens) {
    start();
    // Turned off after the set-up, so the switch has to be read at the time of each press.
    MUSIC = 0;
    audio().clear();
    tapAndSettle(scene->nextArrow());
    tapAndSettle(icon(kShoes));
    tapAndSettle(scene->deskDownArrow);
    EXPECT_EQ(scene->categoryBarPage(), 2);
    EXPECT_EQ(page(kShoes), 2);
    // One step down shows items 4 to 6, and item 4 takes the top slot, (4 - 1) % 3 = 0.
    expectAt(thumbnail(kShoes, 4), at(710, 680), "shoes 4 on the desk");
    EXPECT_THAT(effectsPlayed(), IsEmpty());
}

TEST_P(DressUpCategoryBarTest, APickClearsAnyOtherCategoryStandingInTheSlots) {
    start();
    // The hair band's page 1 stands on the desk while the bar shows page 1,
    // as no press can leave it any more.
    scene->Show_Braclate1();
    seconds(0.25);
    tapAndSettle(icon(kDress));
    // The dress's first three thumbnails may be the only ones away from the park, so nothing is
    // left beneath them in the slots.
    EXPECT_THAT(thumbnailsOffThePark(), ::testing::ElementsAreArray(firstPageOf(kDress)));
    // The hair band is not one of the dress's neighbours on the bar, so it is cleared only because
    // it stood in the slots.
    expectCategoryParkedAtClearHeights(kHairBand);
    expectCategoryParkedAtClearHeights(kTop);
    // The shoes share the hair band's bar page but were not on the desk, so they keep their set-up
    // heights.
    const double parkHeights[] = {700, 525, 340};
    for (int item = 1; item <= 9; ++item)
        expectAt(thumbnail(kShoes, item), at(1200, parkHeights[(item - 1) % 3]), "shoes, parked, left where they are");
}

ON_BOTH_FRAMES(DressUpCategoryBarTest);

}  // namespace
}  // namespace game
