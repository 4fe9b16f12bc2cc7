// The paged panels' arrows: counter, feedback, log, page change, opacities
// and the clamp at both ends, in the four panels' styles.
#include "chrome/page_arrows.hpp"

#include <algorithm>

#include "chrome/screen.hpp"
#include "engine/sprite.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

using testing::GameTest;
using testing::kFrame1080;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A screen with a paged panel: what the page change and the tap sound did,
// in order, lands in `events`.
class PagedLayer : public Screen {
public:
    // The scene factory takes no arguments, so the style reaches the constructor through this
    // static. It has to be set before createScene() runs, because the constructor dereferences it.
    static const PageArrowsStyle* style;
    static eng::Scene* createScene() { return makeScene<PagedLayer>(); }
    PagedLayer() : arrows(*style) {}
    // The grid is read before design() places the arrows, and both sprites exist before reset(),
    // which gives them their starting opacities.
    bool init() override {
        if (!Screen::init()) return false;
        readDesignGrid();
        arrows.nextArrow = addSprite("no-such-image.png", design(700, 100));
        arrows.prevArrow = addSprite("no-such-image.png", design(60, 100));
        arrows.reset();
        registerTouchListener();
        return true;
    }
    bool touchBegan(eng::Touch* touch, eng::Event*) override {
        storeTouchPoint(touch);
        // The three callbacks are the page change, the tap sound and the step that belongs to the
        // hit itself. A press that turns the page records "before", "show 4>3", "tap"; a press
        // past either end records only "before", and a press that hits no arrow runs none of them.
        arrows.handlePress(
            *this, [this](int from, int to) { events.push_back("show " + std::to_string(from) + ">" + std::to_string(to)); },
            [this] { events.push_back("tap"); }, [this] { events.push_back("before"); });
        return true;
    }
    PageArrows arrows;
    std::vector<std::string> events;
};
// Null until start() points it at a style.
const PageArrowsStyle* PagedLayer::style = nullptr;

class PageArrowsTest : public GameTest {
protected:
    // The style is stored first because runFirstScene builds the layer. A test may call this twice
    // to compare two styles; each call starts the engine again and returns a new layer.
    PagedLayer* start(const PageArrowsStyle& style) {
        PagedLayer::style = &style;
        startEngine(kFrame1080);
        PagedLayer* layer = runFirstScene<PagedLayer>(&PagedLayer::createScene);
        frames(1);
        return layer;
    }
    // The box is read once, so press and release land on the same point even if the feedback
    // changes the arrow's scale in between.
    void press(const eng::Sprite* arrow) {
        const eng::Rect box = arrow->getBoundingBox();
        pressAt({box.midX(), box.midY()});
        releaseAt({box.midX(), box.midY()});
    }
};

TEST_F(PageArrowsTest, StartsOnTheFirstPageWithThePreviousArrowAt50) {
    PagedLayer* layer = start(kHairwashToolPanelArrows);
    EXPECT_EQ(layer->arrows.page, 1);
    // The starting value is 50, while an arrow dimmed later by reaching an end gets 100, as the
    // next test shows.
    EXPECT_EQ(layer->arrows.prevArrow->getOpacity(), 50);
    EXPECT_EQ(layer->arrows.nextArrow->getOpacity(), 255);
}

TEST_F(PageArrowsTest, HairWashPagesOneToFourAndClampsAtTheEnds) {
    PagedLayer* layer = start(kHairwashToolPanelArrows);
    PageArrows& arrows = layer->arrows;
    press(arrows.nextArrow);
    EXPECT_EQ(arrows.page, 2);
    EXPECT_EQ(arrows.prevArrow->getOpacity(), 255);
    EXPECT_EQ(arrows.nextArrow->getOpacity(), 255);
    press(arrows.nextArrow);
    press(arrows.nextArrow);
    EXPECT_EQ(arrows.page, 4);
    EXPECT_EQ(arrows.nextArrow->getOpacity(), 100);
    EXPECT_EQ(arrows.prevArrow->getOpacity(), 255);

    layer->events.clear();
    // Leaves only the line of the next press in the log, so ElementsAre can demand exactly one.
    driver->log().clear();
    press(arrows.nextArrow);   // beyond the end: logged one past, set back, nothing else
    EXPECT_EQ(arrows.page, 4);
    EXPECT_THAT(gameLog(), ElementsAre("Next : 5"));
    EXPECT_THAT(layer->events, ElementsAre("before"));
    EXPECT_EQ(arrows.nextArrow->getOpacity(), 100);

    layer->events.clear();
    press(arrows.prevArrow);   // back to a middle page: only the next arrow is relit
    EXPECT_THAT(layer->events, ElementsAre("before", "show 4>3", "tap"));
    EXPECT_EQ(arrows.nextArrow->getOpacity(), 255);
    press(arrows.prevArrow);
    press(arrows.prevArrow);
    EXPECT_EQ(arrows.page, 1);
    EXPECT_EQ(arrows.prevArrow->getOpacity(), 100);
    EXPECT_EQ(arrows.nextArrow->getOpacity(), 255);
    // Page 1 minus one is 0: that value is logged, then the page is set back to 1.
    press(arrows.prevArrow);
    EXPECT_EQ(arrows.page, 1);
    EXPECT_EQ(gameLog().back(), "Next : 0");
}

TEST_F(PageArrowsTest, FeedbackFollowsTheStyle) {
    PagedLayer* squash = start(kSpaToolPanelArrows);
    // Calling an empty std::function throws, so getting past this line proves that no callback
    // ran.
    squash->arrows.handlePress(*squash, {}, {});   // no hit: nothing runs
    // Pressed without a release, so that only the feedback of the press is measured.
    pressAt({squash->arrows.nextArrow->getPositionX(), squash->arrows.nextArrow->getPositionY()});
    frames(6);
    // Six frames of 1/60 s are 0.1 s, the end of the first step. The width is then 0.7 of the grid
    // scale: 0.7 * 0.75 = 0.525.
    EXPECT_NEAR(squash->arrows.nextArrow->getScaleX(), 0.7 * 0.75, 1e-5) << "squashBounce's first step";

    // Starts the engine again with another style; squash belongs to the earlier run and is not
    // used from here on.
    PagedLayer* pulse = start(kDressUpCategoryBarArrows);
    pressAt({pulse->arrows.nextArrow->getPositionX(), pulse->arrows.nextArrow->getPositionY()});
    frames(12);
    // Twelve frames are 0.2 s, where the pulse turns back: 1.1 * 0.75 = 0.825.
    EXPECT_NEAR(pulse->arrows.nextArrow->getScaleX(), 1.1 * 0.75, 1e-5) << "tapPulse's peak";
}

TEST_F(PageArrowsTest, TheMakeUpCategoryBarLogsOnItsPreviousArrowOnly) {
    PagedLayer* layer = start(kMakeUpCategoryBarArrows);
    EXPECT_EQ(layer->arrows.page, 0);
    // This style counts from 0: the presses give 1, 2, 3 and 4, and the fifth would give 5 and is
    // clamped to 4.
    for (int i = 0; i < 5; ++i) press(layer->arrows.nextArrow);
    EXPECT_EQ(layer->arrows.page, 4);
    EXPECT_THAT(gameLog(), IsEmpty());
    press(layer->arrows.prevArrow);
    EXPECT_THAT(gameLog(), ElementsAre("Next : 3"));
    // The hit's own step runs first on every press, also the clamped fifth one.
    EXPECT_EQ(std::count(layer->events.begin(), layer->events.end(), "before"), 6);
    // Four page turns forward and one back make five taps; the clamped press makes none.
    EXPECT_EQ(std::count(layer->events.begin(), layer->events.end(), "tap"), 5);
}

}  // namespace
}  // namespace game
