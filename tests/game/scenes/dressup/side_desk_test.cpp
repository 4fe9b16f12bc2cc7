// The dress-up side desk: every category's page shows and clear by their
// names, the slides in and out, and the desk arrows' paging, clamping and
// opacities, also before any category is chosen.
#include "scenes/dressup/dress_up_test.hpp"

#include <functional>

#include "app/program_state.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace testing;

// Moves the side desk and its thumbnails, by direct calls to the scene or by taps on the arrows,
// and checks where they come to rest. The direct calls cover each category's three pages and its
// clear against one shared table of targets, and the arrow tests check paging, clamping, opacities
// and sounds on top. A slide takes time, so positions are read only after a short wait.
// expectOthersAsCreated() works only for categories that nothing has moved since start().
class DressUpSideDeskTest : public DressUpTest {
protected:
    // Every thumbnail of the other categories still where the set-up made it.
    void expectOthersAsCreated(int code) {
        // The heights repeat every three items: item 5 gives (5 - 1) % 3 = 1 and so 525. A cleared
        // category rests at 720, 585 and 450 instead, so this also notices a clear that reached
        // the wrong category.
        const double parkHeights[] = {700, 525, 340};
        // With code 0 no category is left out, and all 90 thumbnails are checked.
        for (int other = 1; other <= 10; ++other)
            if (other != code)
                for (int item = 1; item <= 9; ++item)
                    expectAt(thumbnail(other, item), at(1200, parkHeights[(item - 1) % 3]),
                             "category " + std::to_string(other) + " thumbnail " + std::to_string(item));
    }
};

// A point in design coordinates; at() turns it into the position for the frame under test.
struct Spot {
    double x, y;
};
// Each thumbnail's target under Show_<X>1, Show_<X>2, Show_<X>3 and remove_<X>:
// the same in every category.
constexpr Spot kTargets[9][4] = {
    {{710, 680}, {1200, 720}, {1200, 700}, {1200, 720}},  {{710, 525}, {1200, 525}, {1200, 525}, {1200, 585}},
    {{710, 360}, {1200, 340}, {1200, 340}, {1200, 450}},  {{1200, 700}, {710, 680}, {1200, 700}, {1200, 720}},
    {{1200, 525}, {710, 525}, {1200, 525}, {1200, 585}},  {{1200, 340}, {710, 360}, {1200, 340}, {1200, 450}},
    {{1200, 700}, {1200, 700}, {710, 680}, {1200, 720}},  {{1200, 525}, {1200, 525}, {710, 525}, {1200, 585}},
    {{1200, 340}, {1200, 340}, {710, 360}, {1200, 450}},
};

// The order of the operations must match the columns of kTargets and the entries of
// kOperationNames, as one index reads all three.
struct DeskCase {
    int code;
    void (DressUpScene::*operations[4])();   // the three page shows, then the clear
};
// Some operations carry another word than the category they serve: Braclate moves the hair bands,
// Sox the flowers and Vali the veils. The code in each row says which thumbnails are checked.
const DeskCase kDeskCases[] = {
    {kDress, {&DressUpScene::Show_Dress1, &DressUpScene::Show_Dress2, &DressUpScene::Show_Dress3,
              &DressUpScene::remove_Dress}},
    {kHair, {&DressUpScene::Show_Hair1, &DressUpScene::Show_Hair2, &DressUpScene::Show_Hair3,
             &DressUpScene::remove_Hair}},
    {kNecklace, {&DressUpScene::Show_Necklace1, &DressUpScene::Show_Necklace2, &DressUpScene::Show_Necklace3,
                 &DressUpScene::remove_Necklace}},
    {kHairBand, {&DressUpScene::Show_Braclate1, &DressUpScene::Show_Braclate2, &DressUpScene::Show_Braclate3,
                 &DressUpScene::remove_Braclate}},
    {kEarrings, {&DressUpScene::Show_Earings1, &DressUpScene::Show_Earings2, &DressUpScene::Show_Earings3,
                 &DressUpScene::remove_Earings}},
    {kFlowers, {&DressUpScene::Show_Sox1, &DressUpScene::Show_Sox2, &DressUpScene::Show_Sox3,
                &DressUpScene::remove_Sox}},
    {kVeil, {&DressUpScene::Show_Vali1, &DressUpScene::Show_Vali2, &DressUpScene::Show_Vali3,
             &DressUpScene::remove_Vali}},
    {kShoes, {&DressUpScene::Show_Shoes1, &DressUpScene::Show_Shoes2, &DressUpScene::Show_Shoes3,
              &DressUpScene::remove_Shoes}},
    {kTop, {&DressUpScene::Show_Top1, &DressUpScene::Show_Top2, &DressUpScene::Show_Top3, &DressUpScene::remove_Top}},
    {kBottom, {&DressUpScene::Show_Bottom1, &DressUpScene::Show_Bottom2, &DressUpScene::Show_Bottom3,
               &DressUpScene::remove_Bottom}},
};
const char* const kOperationNames[] = {"Show 1", "Show 2", "Show 3", "remove"};

// The four operations run one after another in the same scene, so each starts from where the last
// one left the thumbnails. The scene starts anew for each category, which keeps the other nine
// untouched for the check at the end of each step.
TEST_P(DressUpSideDeskTest, EveryCategoryPagesAndClearsToTheSameTargets) {
    for (const DeskCase& desk : kDeskCases) {
        start();
        for (int op = 0; op < 4; ++op) {
            SCOPED_TRACE("category " + std::to_string(desk.code) + ", " + kOperationNames[op]);
            // Through invoke: GCC 12's vptr check misreads `member->*pmf` in a fixture.
            std::invoke(desk.operations[op], scene);
            seconds(0.2);
            for (int item = 1; item <= 9; ++item) {
                // The row is the item and the column the operation. For item 5 under Show 2 this
                // is kTargets[4][1], the middle place of the desk at (710, 525).
                const Spot target = kTargets[item - 1][op];
                expectAt(thumbnail(desk.code, item), at(target.x, target.y), "thumbnail " + std::to_string(item));
            }
            expectOthersAsCreated(desk.code);
        }
        EXPECT_THAT(effectsPlayed(), IsEmpty()) << "pages and clears make no sound";
    }
}

TEST_P(DressUpSideDeskTest, SlidesInToX698AndOutWithItsSound) {
    start();
    slideDeskInFromTheOtherLook();
    seconds(0.2);
    expectDeskIn(698);
    // The desk is already in, so this call must not move it, yet it still plays the slide sound.
    // That is why three sounds are expected below.
    scene->SideDeskIn();
    seconds(0.2);
    expectAt(scene->sideDesk, at(698, 522), "in again, it stays");

    // The up arrow is at 100 here, its value on the first page. Setting it to 255 makes it visible
    // if sliding out were to reset it.
    scene->deskUpArrow->setOpacity(255);
    scene->SideDeskOut();
    seconds(0.2);
    expectDeskOut();
    EXPECT_EQ(scene->deskUpArrow->getOpacity(), 255) << "out leaves the opacities";
    EXPECT_THAT(effectsPlayed(), ElementsAre("Slide.mp3", "Slide.mp3", "Slide.mp3"));
}

TEST_P(DressUpSideDeskTest, WithSoundOffTheDeskSlidesSilently) {
    start();
    MUSIC = 0;
    // Clears what was recorded during the start, so the empty list at the end speaks for the two
    // slides alone.
    audio().clear();
    scene->SideDeskIn();
    seconds(0.2);
    expectAt(scene->sideDesk, at(698, 522), "desk in");
    scene->SideDeskOut();
    seconds(0.2);
    expectAt(scene->sideDesk, at(1200, 522), "desk out");
    EXPECT_THAT(effectsPlayed(), IsEmpty());
}

TEST_P(DressUpSideDeskTest, TheArrowsPageTheCurrentCategoryAndClampAtBothEnds) {
    start();
    pickCategory(kVeil);
    // One arrow press and the state it must leave. An arrow has opacity 100 when there is no page
    // further its way and 255 when there is one.
    struct Press {
        bool down;
        int page;
        int up, downOpacity;
        Spot first;   // veil thumbnail 1 afterwards
        Spot ninth;   // and thumbnail 9
    };
    // Three presses down and three up from page 1 give pages 2, 3, 3, 2, 1, 1, so the third and
    // the sixth press hit an end. Thumbnails 1 and 9 are on the first and the last page and show
    // both ends of the paging.
    const Press presses[] = {
        {true, 2, 255, 255, {1200, 720}, {1200, 340}},  {true, 3, 255, 100, {1200, 700}, {710, 360}},
        {true, 3, 255, 100, {1200, 700}, {710, 360}},   {false, 2, 255, 255, {1200, 720}, {1200, 340}},
        {false, 1, 100, 255, {710, 680}, {1200, 340}},  {false, 1, 100, 255, {710, 680}, {1200, 340}},
    };
    int number = 0;
    for (const Press& press : presses) {
        SCOPED_TRACE("press " + std::to_string(++number));
        eng::Sprite* arrow = press.down ? scene->deskDownArrow : scene->deskUpArrow;
        audio().clear();
        tapNode(arrow);
        // Checked before time moves on, while the arrow is still enlarged. A press that is clamped
        // must pulse and sound like the others.
        EXPECT_GT(arrow->getScaleX(), sx()) << "it pulses";
        seconds(0.25);
        EXPECT_EQ(page(kVeil), press.page);
        EXPECT_EQ(scene->deskUpArrow->getOpacity(), press.up);
        EXPECT_EQ(scene->deskDownArrow->getOpacity(), press.downOpacity);
        EXPECT_THAT(effectsPlayed(), ElementsAre("Tap_Sound.mp3"));
        expectAt(thumbnail(kVeil, 1), at(press.first.x, press.first.y), "veil thumbnail 1");
        expectAt(thumbnail(kVeil, 9), at(press.ninth.x, press.ninth.y), "veil thumbnail 9");
    }
    EXPECT_THAT(logLinesStartingWith("ITEM_STEP"), IsEmpty());
}

TEST_P(DressUpSideDeskTest, WithNoCategoryTheArrowsOnlyPulseAndSound) {
    start();
    // No press brings the desk in without a category: only a direct call does.
    scene->SideDeskIn();
    seconds(0.2);
    pressBothDeskArrowsHeld();
    // A category's page is 0 until it is first shown and 1 once it is picked, so zeros throughout
    // mean that no press paged anything.
    EXPECT_THAT(scene->categoryPage, ::testing::Each(0));
    EXPECT_EQ(scene->deskUpArrow->getOpacity(), 100);
    EXPECT_EQ(scene->deskDownArrow->getOpacity(), 255);
    expectOthersAsCreated(0);
}

TEST_P(DressUpSideDeskTest, TheArrowsDoNothingOnceTheDeskGoesOut) {
    // A turn keeps the current category and its page, but the desk goes out,
    // and its arrows answer no finger, not even in the turn's own frame or
    // while they are still on screen on their way out.
    struct Case {
        const char* what;
        int code;   // picked first, on its bar page
        bool inTheTurnsFrame;
        // The order matters for what a press that got through would leave. Up first, the up press
        // clamps at page 1 and the down press goes on to page 2, which the page check notices.
        // Down first, the pair would go 1, 2, 1 and end where it began.
        bool downFirst;
    };
    const Case cases[] = {
        {"next, both arrows in its frame, down first", kDress, true, true},
        {"next, both arrows in its frame, up first", kDress, true, false},
        {"next, the arrows as they slide out, down first", kDress, false, true},
        {"previous, the arrows as they slide out, up first", kShoes, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        pickCategory(c.code);
        // Shoes are on bar page 2 and so turn back, while dress is on page 1 and turns forward.
        eng::Sprite* turn = scene->categoryBarPage() == 1 ? scene->nextArrow() : scene->prevArrow();
        turnAndPressDeskArrows(turn, c.inTheTurnsFrame, c.downFirst);
        expectTheTurnAlone();
        EXPECT_EQ(scene->currentCategory, c.code);
        EXPECT_EQ(page(c.code), 1);
        EXPECT_EQ(scene->deskUpArrow->getOpacity(), 100);
        EXPECT_EQ(scene->deskDownArrow->getOpacity(), 255);
    }
}

TEST_P(DressUpSideDeskTest, BeforeAnyCategoryTheParkedArrowsDoNothing) {
    // Unlike in the test above that calls SideDeskIn() without a category, the desk has never come
    // in here. There the arrows pulse and sound, so it is the desk being in that makes them
    // answer, not a chosen category.
    start();
    for (eng::Sprite* arrow : {scene->deskDownArrow, scene->deskUpArrow}) {
        audio().clear();
        tapAndSettle(arrow);
        EXPECT_FLOAT_EQ(arrow->getScaleX(), sx()) << "no pulse";
        EXPECT_THAT(effectsPlayed(), IsEmpty());
    }
}

ON_BOTH_FRAMES(DressUpSideDeskTest);

}  // namespace
}  // namespace game
