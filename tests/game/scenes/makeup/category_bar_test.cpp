// The make-up category bar and the touch-began dispatch: paging through the
// five pages and past both ends, the icons that pick a category, and a
// press that closes the panel and still works a control.
#include <algorithm>

#include "app/program_state.hpp"
#include "engine/menu.hpp"
#include "scenes/makeup/make_up_test.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Drives the make-up bar by touch and checks that three things stay in step: the bar page with its
// icons, the current category, and the side desk with its thumbnails. An arrow turns the page and
// sends the desk away, an icon of the shown page brings the desk in with its category's first
// three items, and a press past either end changes none of this. Sounds and log lines are
// recorded, so tests clear them just before the press they are about. The later tests press two
// fingers in or near one frame, where an icon could still be hit while its page is leaving.
class CategoryBarTest : public testing::MakeUpTest {
protected:
    std::vector<std::string> nextLines() const { return logLinesStartingWith("Next : "); }

    // A press on a bar arrow, held while the icons slide, then released
    // after the arrow's pulse.
    void pressArrow(eng::Sprite* arrow) {
        // Both records are emptied first, so the checks after the press see this press alone.
        audio().clear();
        log().clear();
        const eng::Rect box = arrow->getBoundingBox();
        pressAt({box.midX(), box.midY()});
        // Long enough for the icons' 0.1 s slide to end, yet short enough to catch the arrow still
        // enlarged by its pulse.
        seconds(0.12);
    }
    void releaseArrow(eng::Sprite* arrow) {
        const eng::Rect box = arrow->getBoundingBox();
        releaseAt({box.midX(), box.midY()});
        seconds(0.35);
    }

    // A spot left as {} is one the icon cannot take: icons of page 0 never wait on the right, nor
    // those of the last page on the left.
    struct IconSpots {
        eng::Vec2 onScreen, leftParked, rightParked;
    };
    // Where each icon stands when the bar shows `barPage`.
    void expectIconsFor(int barPage) {
        // The left park is 1000 design units left of the place on screen, so 220 becomes -780, and
        // the right park is x 1200. Icons 7 and 9 also change height on the left, to 110 from 90
        // and 105.
        const IconSpots spots[] = {
            {at(220, 80), at(-780, 80), {}},           {at(500, 96), at(-500, 96), {}},
            {at(250, 115), at(-750, 115), at(1200, 115)}, {at(500, 110), at(-500, 110), at(1200, 110)},
            {at(280, 110), at(-720, 110), at(1200, 110)}, {at(520, 110), at(-480, 110), at(1200, 110)},
            {at(220, 90), at(-780, 110), at(1200, 90)},   {at(384, 100), at(-616, 100), at(1200, 100)},
            {at(580, 105), at(-420, 110), at(1200, 105)}, {at(280, 100), {}, at(1200, 100)},
            {at(520, 80), {}, at(1200, 80)},
        };
        for (int code = 1; code <= 11; ++code) {
            const IconSpots& spot = spots[code - 1];
            const int iconPage = barPageOf(code);
            // Icons of earlier pages wait on the left and later ones on the right. On bar page 2,
            // icon 3 of page 1 is left, icon 5 is on screen and icon 7 of page 3 is right.
            const eng::Vec2 expected =
                iconPage == barPage ? spot.onScreen : (iconPage < barPage ? spot.leftParked : spot.rightParked);
            expectAt(icon(code), expected, "icon " + std::to_string(code) + " on bar page " + std::to_string(barPage));
        }
    }
};

TEST_P(CategoryBarTest, PagesForwardAndBackAndClampsAtBothEnds) {
    start();
    enum class Arrow { Next, Prev };
    struct Step {
        Arrow arrow;
        int page;
        // One flag for each of pages 1 to 4. Page 0 has none, so it shows as all zeros.
        std::array<int, 4> flags;
        int prevOpacity, nextOpacity;
        bool changesPage;
        const char* logLine;   // null: none
    };
    // The rows form one walk, each starting where the last ended. The previous arrow logs the page
    // before clamping: 4 - 1 gives 3, and at page 0 it gives -1. The second press there logs -1
    // again and not -2, so the page itself was clamped.
    const Step steps[] = {
        {Arrow::Next, 1, {1, 0, 0, 0}, 255, 255, true, nullptr},
        {Arrow::Next, 2, {0, 1, 0, 0}, 255, 255, true, nullptr},
        {Arrow::Next, 3, {0, 0, 1, 0}, 255, 255, true, nullptr},
        {Arrow::Next, 4, {0, 0, 0, 1}, 255, 100, true, nullptr},
        {Arrow::Next, 4, {0, 0, 0, 1}, 255, 100, false, nullptr},
        {Arrow::Next, 4, {0, 0, 0, 1}, 255, 100, false, nullptr},
        {Arrow::Prev, 3, {0, 0, 1, 0}, 255, 255, true, "Next : 3"},
        {Arrow::Prev, 2, {0, 1, 0, 0}, 255, 255, true, "Next : 2"},
        {Arrow::Prev, 1, {1, 0, 0, 0}, 255, 255, true, "Next : 1"},
        {Arrow::Prev, 0, {0, 0, 0, 0}, 100, 255, true, "Next : 0"},
        {Arrow::Prev, 0, {0, 0, 0, 0}, 100, 255, false, "Next : -1"},
        {Arrow::Prev, 0, {0, 0, 0, 0}, 100, 255, false, "Next : -1"},
    };
    int stepNumber = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("step " + std::to_string(++stepNumber));
        eng::Sprite* arrow = step.arrow == Arrow::Next ? scene->nextArrow() : scene->prevArrow();
        // The arrow stays pressed through the checks, because the pulse can be seen only before
        // releaseArrow lets it finish.
        pressArrow(arrow);
        EXPECT_EQ(scene->categoryBarPage(), step.page);
        EXPECT_THAT(scene->barPageActive, ElementsAreArray(step.flags));
        EXPECT_EQ(scene->prevArrow()->getOpacity(), step.prevOpacity);
        EXPECT_EQ(scene->nextArrow()->getOpacity(), step.nextOpacity);
        if (step.changesPage)
            EXPECT_THAT(effectsPlayed(), ElementsAre("Tap_Sound.mp3", "Slide.mp3"));
        else
            EXPECT_THAT(effectsPlayed(), ElementsAre("Tap_Sound.mp3")) << "a clamped press only sounds";
        if (step.logLine)
            EXPECT_THAT(nextLines(), ElementsAre(step.logLine));
        else
            EXPECT_THAT(nextLines(), IsEmpty()) << "the next arrow writes no line";
        expectIconsFor(step.page);
        EXPECT_GT(arrow->getScaleX(), sx() * 1.02f) << "the arrow pulses, also at an end";
        releaseArrow(arrow);
        // The pulse must return to the exact scale, or repeated presses would make the arrow grow
        // or shrink.
        EXPECT_FLOAT_EQ(arrow->getScaleX(), sx());
    }
}

TEST_P(CategoryBarTest, PreviousAtTheStartLogsMinusOneAndKeepsItsDimmerLook) {
    start();
    pressArrow(scene->prevArrow());
    EXPECT_EQ(scene->categoryBarPage(), 0);
    EXPECT_THAT(nextLines(), ElementsAre("Next : -1"));
    EXPECT_THAT(effectsPlayed(), ElementsAre("Tap_Sound.mp3"));
    // The arrow is created at 50 and dimmed to 100 only by paging back to page 0. A refused press
    // must leave the 50 as it was.
    EXPECT_EQ(scene->prevArrow()->getOpacity(), 50);
    EXPECT_EQ(scene->nextArrow()->getOpacity(), 255);
    expectIconsFor(0);
}

TEST_P(CategoryBarTest, APressPastEitherEndLeavesTheDeskAndItsCategoryWorking) {
    struct EndCase {
        int code;
        bool next;              // the arrow pressed past the end
        const char* logLine;    // null: none
        // Height of the desk's top slot for this category; hair stands at 680 and the necklaces at
        // 700.
        double topSlot;
        // Where picking an item stores its number, read again after the tap.
        int* global;
    };
    // One category from each end page, so that the arrow pressed is the one with nowhere to go.
    const EndCase cases[] = {
        {10, true, nullptr, 700, &BRIDGE_NECKLACE},   // bar page 4
        {1, false, "Next : -1", 680, &BRIDGE_HAIR},   // bar page 0, profile A
    };
    for (const EndCase& end : cases) {
        SCOPED_TRACE("category " + std::to_string(end.code));
        start();
        pickCategory(end.code);
        audio().clear();
        log().clear();
        tapAndSettle(end.next ? scene->nextArrow() : scene->prevArrow());
        EXPECT_THAT(effectsPlayed(), ElementsAre("Tap_Sound.mp3")) << "no slide: the desk stays";
        if (end.logLine)
            EXPECT_THAT(nextLines(), ElementsAre(end.logLine));
        else
            EXPECT_THAT(nextLines(), IsEmpty());
        EXPECT_EQ(scene->currentCategory, end.code);
        EXPECT_EQ(page(end.code), 1);
        expectAt(scene->sideDesk, at(697, 522), "desk in");
        expectAt(thumbnail(end.code, 1), at(710, end.topSlot), "page 1 still shown");

        // Each desk page shows three items, so page 2 holds 4 to 6: item 4 takes the top slot and
        // item 5, tapped next, is in the middle.
        tapAndSettle(scene->deskDownArrow);
        EXPECT_EQ(page(end.code), 2);
        expectAt(thumbnail(end.code, 4), at(710, end.topSlot), "the desk arrows still page it");
        tapAndSettle(thumbnail(end.code, 5));
        EXPECT_EQ(*end.global, 5) << "and its items still apply";
    }
}

TEST_P(CategoryBarTest, NextClearsTheCategoryButPreviousKeepsIt) {
    start();
    pickCategory(3);   // eyeliner, bar page 1
    ASSERT_EQ(scene->currentCategory, 3);
    ASSERT_EQ(page(3), 1);
    // Turning forward resets both the current category and its desk page, and parks the thumbnails
    // off the right edge.
    tapAndSettle(scene->nextArrow());
    EXPECT_EQ(scene->currentCategory, 0);
    EXPECT_THAT(scene->categoryPage, ::testing::Each(0));
    expectAt(scene->sideDesk, at(1200, 522), "desk out");
    expectAt(thumbnail(3, 1), at(1200, 700), "eyeliner cleared");
    expectAt(thumbnail(3, 2), at(1200, 585), "eyeliner cleared");
    expectAt(thumbnail(3, 3), at(1200, 450), "eyeliner cleared");

    tapAndSettle(icon(5));   // eyelash, bar page 2
    ASSERT_EQ(scene->currentCategory, 5);
    tapAndSettle(scene->prevArrow());
    // Only currentCategory survives the way back. The desk pages are zeroed and the desk is out,
    // so a category of 5 here does not mean that its items are showing.
    EXPECT_EQ(scene->currentCategory, 5) << "going back keeps the category";
    EXPECT_THAT(scene->categoryPage, ::testing::Each(0));
    expectAt(scene->sideDesk, at(1200, 522), "desk out");
    expectAt(thumbnail(5, 1), at(1200, 700), "eyelash cleared");
}

TEST_P(CategoryBarTest, AnIconBringsTheDeskWithPageOneAndClearsItsPageNeighbours) {
    start();
    pickCategory(7);   // blush, bar page 3
    audio().clear();
    tapAndSettle(icon(8));   // lips on the same page
    EXPECT_THAT(effectsPlayed(), ElementsAre("Tap_Sound.mp3", "Slide.mp3"));
    EXPECT_EQ(scene->currentCategory, 8);
    // At most one category may have a desk page, since two would leave their thumbnails in the
    // same slots.
    for (int code = 1; code <= 11; ++code) EXPECT_EQ(page(code), code == 8 ? 1 : 0) << code;
    expectAt(scene->sideDesk, at(697, 522), "desk in");
    expectAt(thumbnail(8, 1), at(710, 700), "lips page 1");
    expectAt(thumbnail(8, 2), at(710, 525), "lips page 1");
    expectAt(thumbnail(8, 3), at(710, 340), "lips page 1");
    // Cleared thumbnails go to 700, 585 and 450, the heights blush is cleared to, which differ
    // from the lips' slots at 700, 525 and 340.
    expectAt(thumbnail(7, 1), at(1200, 700), "blush cleared");
    expectAt(thumbnail(7, 2), at(1200, 585), "blush cleared");
    expectAt(thumbnail(7, 3), at(1200, 450), "blush cleared");
}

TEST_P(CategoryBarTest, TheCurrentIconAgainBringsPageOneBackWithItsSounds) {
    start();
    pickCategory(1);
    tapAndSettle(scene->deskDownArrow);
    // Two presses reach page 3, so the icon has to go back two pages and not merely one.
    tapAndSettle(scene->deskDownArrow);
    ASSERT_EQ(page(1), 3);
    audio().clear();
    tapAndSettle(icon(1));
    EXPECT_THAT(effectsPlayed(), ElementsAre("Tap_Sound.mp3", "Slide.mp3"));
    EXPECT_EQ(page(1), 1);
    // Page 1 is the desk's first, so its up arrow is dimmed to 100 while the down arrow is fully
    // lit.
    EXPECT_EQ(scene->deskUpArrow->getOpacity(), 100);
    EXPECT_EQ(scene->deskDownArrow->getOpacity(), 255);
    expectAt(thumbnail(1, 1), at(710, 680), "hair page 1");
    // Item 7 is the first of page 3, the page that was showing before the icon was pressed.
    expectAt(thumbnail(1, 7), at(1200, 700), "hair page 3 parked");
}

TEST_P(CategoryBarTest, IconsOfAPageNotShownDoNotAnswerWhereTheyStand) {
    start();
    // The lips icon waits at (1200, 100); its page's flag is 0.
    tapAndSettle(icon(8));
    EXPECT_EQ(scene->currentCategory, 0);
    EXPECT_THAT(effectsPlayed(), IsEmpty());
}

TEST_P(CategoryBarTest, APressThatClosesThePanelStillPagesTheBar) {
    start();
    // Opens the panel and waits for it, so that the next press arrives with the panel open.
    tapAndSettle(scene->settingsItem, 0.6);
    ASSERT_FALSE(scene->settingsClosed);
    audio().clear();
    // A single press has to do both jobs; a scene that stopped after closing the panel would leave
    // the bar on page 0.
    tapAndSettle(scene->nextArrow());
    EXPECT_TRUE(scene->settingsClosed);
    EXPECT_EQ(scene->categoryBarPage(), 1);
    EXPECT_THAT(effectsPlayed(), ElementsAre("Tap_Sound.mp3", "Slide.mp3")) << "the close itself is silent";
}

TEST_P(CategoryBarTest, WithSoundOffEverythingButTheSoundHappens) {
    MUSIC = 0;
    start();
    // Drops the calls made during the set-up, leaving only what paging to the lips and picking
    // them would play.
    audio().clear();
    pickCategory(8);
    EXPECT_EQ(scene->categoryBarPage(), 3);
    EXPECT_EQ(scene->currentCategory, 8);
    expectAt(thumbnail(8, 1), at(710, 700), "lips page 1");
    EXPECT_THAT(effectsPlayed(), IsEmpty());
}

TEST_P(CategoryBarTest, AnIconAnswersOnlyWhileItsBarPageShows) {
    // A bar arrow and an icon of the page it turns away from, pressed by two
    // fingers in one frame, or the icon a frame later as it slides away.
    struct Case {
        const char* what;
        int fromPage;
        bool next;
        int code;
        // Where the icon starts and ends its slide, in design units, used to work out where it is
        // when the second finger comes down.
        DesignPoint leaving, parked;   // the icon's slide
        // True when both touches arrive in one frame, before the icon has moved; false when a
        // frame runs between them.
        bool inTheTurnsFrame;
    };
    const Case cases[] = {
        {"next and the hair icon in one frame", 0, true, 1, {220, 80}, {-780, 80}, true},
        {"next and the eye-lens icon in one frame", 0, true, 2, {500, 96}, {-500, 96}, true},
        {"the hair icon a frame after next", 0, true, 1, {220, 80}, {-780, 80}, false},
        {"previous and the eyeliner icon in one frame", 1, false, 3, {250, 115}, {1200, 115}, true},
        {"the eye-shadow icon a frame after previous", 1, false, 4, {500, 110}, {1200, 110}, false},
        {"the eyeliner icon a frame after next", 1, true, 3, {250, 115}, {-750, 115}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        // Walks to the starting page with the next arrow, waiting 0.15 s each time so that the 0.1
        // s slide is over.
        for (int page = 0; page < c.fromPage; ++page) tapAndSettle(scene->nextArrow(), 0.15);
        audio().clear();
        eng::Sprite* arrow = c.next ? scene->nextArrow() : scene->prevArrow();
        // Queued touches wait for the next frame, which is what lets two fingers arrive together.
        // The ids 1 and 2 keep them apart.
        queueTouch(&eng::HeadlessDriver::touchDown, centreOf(arrow), 1);
        if (!c.inTheTurnsFrame) frames(1);
        // Icons slide in 0.1 s: one frame is a sixth of the way. The finger
        // lands above the icon's middle, clear of the previous arrow's box.
        const DesignPoint above{c.leaving.x, c.leaving.y + 50};
        // For the hair icon a frame after the turn, a sixth of the way from 220 to -780 is about
        // 167, so the finger aims at x 53.
        const eng::Vec2 onIcon = alongSlide(above, {c.parked.x, c.parked.y + 50}, c.inTheTurnsFrame ? 0 : 1 / 6.0);
        queueTouch(&eng::HeadlessDriver::touchDown, onIcon, 2);
        frames(1);
        // Without this check a touch that simply missed the icon would pass as a refusal.
        expectLandedOn(icon(c.code), onIcon, "the icon");
        seconds(0.1);
        EXPECT_FLOAT_EQ(icon(c.code)->getScaleX(), sx()) << "no pulse";
        // Both fingers lift at a point away from the bar, with the arrow's touch first.
        queueTouch(&eng::HeadlessDriver::touchUp, at(300, 500), 1);
        queueTouch(&eng::HeadlessDriver::touchUp, at(300, 500), 2);
        seconds(0.3);
        EXPECT_EQ(scene->currentCategory, 0);
        EXPECT_THAT(scene->categoryPage, ::testing::Each(0));
        expectTheTurnAlone();
    }
}

TEST_P(CategoryBarTest, APickClearsAnyOtherCategoryStandingInTheSlots) {
    start();
    tapAndSettle(scene->nextArrow(), 0.15);
    // Hair's page 1 stands on the desk while the bar shows page 1, as no
    // press can leave it any more.
    scene->Show_Hair1();
    seconds(0.25);
    tapAndSettle(icon(3));   // eyeliner
    // The strongest check here: across the categories, the eyeliner's first three items alone may
    // stand off the park.
    EXPECT_THAT(thumbnailsOffThePark(), ElementsAreArray(firstPageOf(3)));
    // Items 1, 4 and 7 clear to 720, items 2, 5 and 8 to 585, and items 3, 6 and 9 to 450, which
    // (item - 1) % 3 selects.
    const double clearHeights[] = {720, 585, 450};   // hair is profile A
    for (int item = 1; item <= 9; ++item)
        expectAt(thumbnail(1, item), at(1200, clearHeights[(item - 1) % 3]), "hair cleared");
    expectAt(thumbnail(4, 1), at(1200, 700), "eye shadow, the page's other category, cleared");
    expectAt(thumbnail(4, 2), at(1200, 585), "eye shadow, the page's other category, cleared");
    // The heights tell untouched from cleared: a swept thumbnail would be expected at 585 or 450
    // in the lower rows, while these still stand at 525 and 340.
    const double parkHeights[] = {700, 525, 340};
    for (int item = 1; item <= 9; ++item)
        expectAt(thumbnail(8, item), at(1200, parkHeights[(item - 1) % 3]), "lips, parked, left where they are");
}

ON_BOTH_FRAMES(CategoryBarTest);

}  // namespace
}  // namespace game
