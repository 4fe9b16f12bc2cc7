// The make-up side desk: every category's page shows and clear by their
// names, the slides in and out, and the desk arrows' paging, clamping,
// opacities and log lines.
#include "scenes/makeup/make_up_test.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SideDeskTest : public testing::MakeUpTest {
protected:
    std::vector<std::string> itemStepLines() const { return logLinesStartingWith("ITEM_STEP"); }
    void pressDeskArrow(eng::Sprite* arrow) {
        audio().clear();
        log().clear();
        tapAndSettle(arrow);
    }
};

// The target of each thumbnail under each operation.
enum Target { TopSlot, MiddleSlot, BottomSlot, Park700, Park720, Park525, Park340, NinthPark, ClearTop, Park585, Park450 };
enum Operation { Show1, Show2, Show3, Remove };
constexpr Target kTargets[9][4] = {
    {TopSlot, Park720, Park700, ClearTop},    {MiddleSlot, Park525, Park525, Park585},
    {BottomSlot, Park340, Park340, Park450},  {Park700, TopSlot, Park700, ClearTop},
    {Park525, MiddleSlot, Park525, Park585},  {Park340, BottomSlot, Park340, Park450},
    {Park700, Park700, TopSlot, ClearTop},    {Park525, Park525, MiddleSlot, Park585},
    {NinthPark, NinthPark, BottomSlot, Park450},
};

struct DeskCase {
    int code;
    void (MakeUpScene::*show[3])();
    void (MakeUpScene::*remove)();
    bool profileA;
    bool lowNinth;
};
const DeskCase kDeskCases[] = {
    {1, {&MakeUpScene::Show_Hair1, &MakeUpScene::Show_Hair2, &MakeUpScene::Show_Hair3}, &MakeUpScene::remove_Hair,
     true, false},
    {2, {&MakeUpScene::Show_Eyelance1, &MakeUpScene::Show_Eyelance2, &MakeUpScene::Show_Eyelance3},
     &MakeUpScene::remove_Eyelance, false, false},
    {3, {&MakeUpScene::Show_EyeLine1, &MakeUpScene::Show_EyeLine2, &MakeUpScene::Show_EyeLine3},
     &MakeUpScene::remove_EyeLine, false, false},
    {4, {&MakeUpScene::Show_EyeShadow1, &MakeUpScene::Show_EyeShadow2, &MakeUpScene::Show_EyeShadow3},
     &MakeUpScene::remove_eyeshadow, false, false},
    {5, {&MakeUpScene::Show_EyeLash1, &MakeUpScene::Show_EyeLash2, &MakeUpScene::Show_EyeLash3},
     &MakeUpScene::remove_eyelesh, false, false},
    {6, {&MakeUpScene::Show_EyeBrow1, &MakeUpScene::Show_EyeBrow2, &MakeUpScene::Show_EyeBrow3},
     &MakeUpScene::remove_Eyebrow, false, false},
    {7, {&MakeUpScene::Show_Blush1, &MakeUpScene::Show_Blush2, &MakeUpScene::Show_Blush3}, &MakeUpScene::remove_blush,
     false, false},
    {8, {&MakeUpScene::Show_Lips1, &MakeUpScene::Show_Lips2, &MakeUpScene::Show_Lips3}, &MakeUpScene::remove_lips,
     false, true},
    {9, {&MakeUpScene::Show_Earings1, &MakeUpScene::Show_Earings2, &MakeUpScene::Show_Earings3},
     &MakeUpScene::remove_Earings, false, true},
    {10, {&MakeUpScene::Show_Necklace1, &MakeUpScene::Show_Necklace2, &MakeUpScene::Show_Necklace3},
     &MakeUpScene::remove_Necklace, false, true},
    {11, {&MakeUpScene::Show_Hairband1, &MakeUpScene::Show_Hairband2, &MakeUpScene::Show_Hairband3},
     &MakeUpScene::remove_Hairband, false, true},
};

TEST_P(SideDeskTest, EveryCategoryPagesAndClearsToItsProfilesTargets) {
    for (const DeskCase& desk : kDeskCases) {
        start();
        SCOPED_TRACE("category " + std::to_string(desk.code));
        auto targetPoint = [&](Target target) -> eng::Vec2 {
            switch (target) {
                case TopSlot: return at(710, desk.profileA ? 680 : 700);
                case MiddleSlot: return at(710, 525);
                case BottomSlot: return at(710, desk.profileA ? 360 : 340);
                case Park700: return at(1200, 700);
                case Park720: return at(1200, 720);
                case Park525: return at(1200, 525);
                case Park340: return at(1200, 340);
                case NinthPark: return at(1200, desk.lowNinth ? 450 : 340);
                case ClearTop: return at(1200, desk.profileA ? 720 : 700);
                case Park585: return at(1200, 585);
                case Park450: return at(1200, 450);
            }
            return {};
        };
        // Page 3 is shown from page 2 and back to page 1 again, as the arrows do it.
        const Operation sequence[] = {Show1, Show2, Show3, Show2, Show1, Remove};
        for (Operation operation : sequence) {
            void (MakeUpScene::*member)() = operation == Remove ? desk.remove : desk.show[operation];
            // Through a local: GCC 12's alignment check misreads `scene->*member`
            // on the fixture's own member.
            MakeUpScene* shown = scene;
            (shown->*member)();
            seconds(0.25);
            for (int item = 1; item <= 9; ++item)
                expectAt(thumbnail(desk.code, item), targetPoint(kTargets[item - 1][operation]),
                         "operation " + std::to_string(operation) + ", thumbnail " + std::to_string(item));
        }
        // No other category's thumbnails moved.
        const int other = desk.code == 1 ? 2 : 1;
        expectAt(thumbnail(other, 1), at(1200, 700), "another category");
        expectAt(thumbnail(other, 9), at(1200, 340), "another category");
        EXPECT_THAT(effectsPlayed(), IsEmpty()) << "page shows and clears are silent";
    }
}

TEST_P(SideDeskTest, SlidesInAndOutWithItsSound) {
    start();
    slideDeskInFromTheOtherLook();
    seconds(0.25);
    expectDeskIn(697);

    scene->deskUpArrow->setOpacity(255);
    scene->SideDeskOut();
    seconds(0.25);
    expectDeskOut();
    EXPECT_EQ(scene->deskUpArrow->getOpacity(), 255) << "out leaves the opacities";
    EXPECT_THAT(effectsPlayed(), ElementsAre("Slide.mp3", "Slide.mp3"));
}

TEST_P(SideDeskTest, TheArrowsPageTheCurrentCategoryAndClampAtBothEnds) {
    start();
    pickCategory(8);   // lips: profile B with the low ninth
    struct Press {
        bool down;
        int page;
        int up, downOpacity;
        const char* itemStep;   // null: no line
        eng::Vec2 ninth;        // lips thumbnail 9 afterwards
    };
    const Press presses[] = {
        {true, 2, 255, 255, nullptr, at(1200, 450)},   {true, 3, 255, 100, nullptr, at(710, 340)},
        {true, 3, 255, 100, nullptr, at(710, 340)},    {false, 2, 255, 255, "ITEM_STEP = 8", at(1200, 450)},
        {false, 1, 100, 255, "ITEM_STEP = 8", at(1200, 450)}, {false, 1, 100, 255, "ITEM_STEP = 8", at(1200, 450)},
    };
    int number = 0;
    for (const Press& press : presses) {
        SCOPED_TRACE("press " + std::to_string(++number));
        eng::Sprite* arrow = press.down ? scene->deskDownArrow : scene->deskUpArrow;
        pressDeskArrow(arrow);
        EXPECT_EQ(page(8), press.page);
        EXPECT_EQ(scene->deskUpArrow->getOpacity(), press.up);
        EXPECT_EQ(scene->deskDownArrow->getOpacity(), press.downOpacity);
        EXPECT_THAT(effectsPlayed(), ElementsAre("Tap_Sound.mp3"));
        if (press.itemStep)
            EXPECT_THAT(itemStepLines(), ElementsAre(press.itemStep));
        else
            EXPECT_THAT(itemStepLines(), IsEmpty());
        expectAt(thumbnail(8, 9), press.ninth, "lips thumbnail 9");
        const int shown = press.page * 3 - 2;
        expectAt(thumbnail(8, shown), at(710, 700), "first thumbnail of the page shown");
    }
}

TEST_P(SideDeskTest, TheUpArrowWritesNoLineForHair) {
    start();
    pickCategory(1);
    pressDeskArrow(scene->deskDownArrow);
    pressDeskArrow(scene->deskUpArrow);
    EXPECT_EQ(page(1), 1);
    EXPECT_THAT(itemStepLines(), IsEmpty());
    expectAt(thumbnail(1, 1), at(710, 680), "hair page 1, profile A");
}

TEST_P(SideDeskTest, WithNoCategoryTheArrowsOnlyPulseAndSound) {
    start();
    // No press brings the desk in without a category: only a direct call does.
    scene->SideDeskIn();
    seconds(0.25);
    pressBothDeskArrowsHeld();
    EXPECT_THAT(scene->categoryPage, ::testing::Each(0));
    EXPECT_EQ(scene->deskUpArrow->getOpacity(), 100);
    EXPECT_EQ(scene->deskDownArrow->getOpacity(), 255);
    EXPECT_THAT(itemStepLines(), IsEmpty());
}

TEST_P(SideDeskTest, ACurrentCategoryOffTheDeskClampsWithoutMovingAThumbnail) {
    for (bool down : {true, false}) {
        SCOPED_TRACE(down ? "down" : "up");
        start();
        pickCategory(3);                        // eyeliner on bar page 1
        tapAndSettle(scene->prevArrow());         // back to page 0: eyeliner stays current, its page 0
        ASSERT_EQ(scene->currentCategory, 3);
        ASSERT_EQ(page(3), 0);
        // The desk went out with the turn, and its arrows with it; only a
        // direct call brings it back without a category press.
        scene->SideDeskIn();
        seconds(0.25);
        pressDeskArrow(down ? scene->deskDownArrow : scene->deskUpArrow);
        EXPECT_EQ(page(3), down ? 3 : 1);
        EXPECT_EQ(scene->deskUpArrow->getOpacity(), down ? 255 : 100);
        EXPECT_EQ(scene->deskDownArrow->getOpacity(), down ? 100 : 255);
        for (int item = 1; item <= 9; ++item)
            expectAt(thumbnail(3, item), at(1200, item % 3 == 1 ? 700 : item % 3 == 2 ? 585 : 450), "still cleared");
    }
}

TEST_P(SideDeskTest, TheArrowsDoNothingOnceTheDeskGoesOut) {
    // Eyeliner is current on bar page 1. The previous arrow keeps it current
    // with no page; the next arrow leaves no category current. Either way the
    // desk goes out, and its arrows answer no finger, not even in the turn's
    // own frame or while they are still on screen on their way out.
    struct Case {
        const char* what;
        bool previous;
        bool inTheTurnsFrame;
        bool downFirst;
    };
    const Case cases[] = {
        {"previous, both arrows in its frame, down first", true, true, true},
        {"previous, both arrows in its frame, up first", true, true, false},
        {"previous, the arrows as they slide out, down first", true, false, true},
        {"previous, the arrows as they slide out, up first", true, false, false},
        {"next, both arrows in its frame", false, true, true},
        {"next, the arrows as they slide out", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        pickCategory(3);
        tapAndSettle(scene->deskDownArrow, 0.45);   // eyeliner page 2, both desk arrows lit, its pulse over
        turnAndPressDeskArrows(c.previous ? scene->prevArrow() : scene->nextArrow(), c.inTheTurnsFrame, c.downFirst);
        expectTheTurnAlone();
        EXPECT_THAT(itemStepLines(), IsEmpty());
        EXPECT_EQ(scene->currentCategory, c.previous ? 3 : 0);
        EXPECT_THAT(scene->categoryPage, ::testing::Each(0));
        EXPECT_EQ(scene->deskUpArrow->getOpacity(), 255);
        EXPECT_EQ(scene->deskDownArrow->getOpacity(), 255);
    }
}

TEST_P(SideDeskTest, BeforeAnyCategoryTheParkedArrowsDoNothing) {
    start();
    for (eng::Sprite* arrow : {scene->deskDownArrow, scene->deskUpArrow}) {
        pressDeskArrow(arrow);
        EXPECT_FLOAT_EQ(arrow->getScaleX(), sx()) << "no pulse";
        EXPECT_THAT(effectsPlayed(), IsEmpty());
    }
    EXPECT_EQ(scene->deskUpArrow->getOpacity(), 100);
    EXPECT_EQ(scene->deskDownArrow->getOpacity(), 255);
}

ON_BOTH_FRAMES(SideDeskTest);

}  // namespace
}  // namespace game
