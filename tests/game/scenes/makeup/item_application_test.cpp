// Applying make-up items: every category's overlay, burst, sound and global,
// with sound on and off, and the touch-end rules (every thumbnail of a
// shown category answers, none of a hidden one, the lift decides).
#include <cstdio>

#include "app/program_state.hpp"
#include "scenes/makeup/make_up_test.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ItemApplicationTest : public testing::MakeUpTest {
protected:
    // Pages the desk with its down arrow until `item` is on it.
    void bringOnDesk(int code, int item) {
        while (page(code) < (item + 2) / 3) tapAndSettle(scene->deskDownArrow);
    }
    // The log is the one trace a lift leaves when it hits nothing, so counting these lines shows
    // how many lifts reached the scene even if no item was applied.
    std::vector<std::string> touchEndLines() const { return logLinesStartingWith("X==>"); }

    // What an application can change on the heroine and in the MakeupLook.
    struct Look {
        // Item numbers copied out of the globals that kMakeupLook points to. The copy matters: a
        // snapshot taken before a gesture must keep the old values when the globals change.
        std::vector<int> globals;
        std::vector<std::string> images;
        std::vector<bool> shown;
        // Kept apart from the overlays because the towel is not in faceOverlay, yet applying a
        // hair style hides it.
        bool towelShown;
        // The defaulted comparison covers each member in turn, so a changed global, image,
        // visibility flag or towel makes two snapshots differ. A new field joins the check without
        // further work.
        bool operator==(const Look&) const = default;
    };
    Look look() const {
        // The braces start the three lists empty and read the towel at once. The loops below then
        // fill the lists in the fixed order of kMakeupLook and faceOverlay, so two snapshots
        // compare position by position.
        Look now{{}, {}, {}, scene->towelSprite->isVisible()};
        for (const ProgramValue& global : kMakeupLook) now.globals.push_back(*global.value);
        for (const eng::Sprite* overlay : scene->faceOverlay) {
            now.images.push_back(overlay->imageFile());
            now.shown.push_back(overlay->isVisible());
        }
        return now;
    }
};

// A burst's position in design coordinates; the test passes it through at() before comparing it
// with the node.
struct BurstSpot {
    double x, y;
};
struct ApplyCase {
    int code;
    const char* imagePrefix;
    // A pointer, not a value: the table is built once, while the number must be read after each
    // tap.
    int* global;
    const char* burstFile;
    // One entry per expected particle system, in creation order. Categories with a left and a
    // right side, such as the eyes, have two, so one tap must add two systems.
    std::vector<BurstSpot> spots;
    double k;
};

const std::vector<ApplyCase>& applyCases() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // for the caller's loop.
    static const std::vector<ApplyCase> cases = {
        {1, "makeup_hair_", &BRIDGE_HAIR, "Hair_Plist.plist", {{363, 804}}, 1},
        {2, "makeup_eyes_", &BRIDGE_EYES, "star_earring.plist",
         {{287.158661, 545.944275}, {443.901215, 545.944275}}, 1.7},
        {3, "makeup_eye_liner_", &BRIDGE_EYELINER, "EyeShadow_Plist.plist", {{364.03241, 552.9328}}, 1},
        {4, "makeup_eye_shadow_", &BRIDGE_EYESHADOW, "EyeShadow_Plist.plist", {{364.03241, 559.921265}}, 1},
        {5, "makeup_eyelash_", &BRIDGE_EYELESH, "EyeShadow_Plist.plist", {{364.03241, 557.922974}}, 1},
        {6, "makeup_eyebrow_", &BRIDGE_EYEBROW, "EyeShadow_Plist.plist", {{365.030731, 597.859009}}, 1},
        {7, "makeup_blusher_", &BRIDGE_BLUZER, "star_earring.plist",
         {{253.214417, 440.118073}, {473.85199, 440.118073}}, 1.7},
        {8, "makeup_lips_", &BRIDGE_LIPS, "Lips_Plist.plist", {{364.03241, 413.162323}}, 1},
        {9, "makeup_ering_", &BRIDGE_EARINGS, "star_earring.plist",
         {{230.252121, 459.086945}, {500.807739, 459.086945}}, 1.7},
        {10, "makeup_necklace_", &BRIDGE_NECKLACE, "Bindi_Plist.plist", {{383, 266}}, 1},
        {11, "makeup_hair_band_", &BRIDGE_HAIRBAND, "Hair_Plist.plist", {{363, 804}}, 1},
    };
    return cases;
}

TEST_P(ItemApplicationTest, EveryCategoryDressesItsOverlayBurstsSoundsAndRecordsTheItem) {
    for (int music : {1, 0}) {
        for (const ApplyCase& apply : applyCases()) {
            // Multiplication and remainder come before the addition: category 1 gives 4 % 9 + 1 =
            // 5 and category 9 gives 36 % 9 + 1 = 1. The result stays within 1 to 9, which is why
            // the file name below can put a fixed "0" before it.
            const int item = apply.code * 4 % 9 + 1;   // items from all three desk pages
            SCOPED_TRACE("MUSIC " + std::to_string(music) + ", category " + std::to_string(apply.code) + ", item " +
                         std::to_string(item));
            MUSIC = music;
            // Each case needs a fresh scene. Hair comes first and takes the towel off, so in a
            // shared scene the towel check would fail from category 2 on.
            start();
            pickCategory(apply.code);
            // Three items share a desk page, so item 5 needs page (5 + 2) / 3 = 2 and item 9 needs
            // page 3. The desk must be on that page before the thumbnail is tapped.
            bringOnDesk(apply.code, item);
            const std::size_t burstsBefore = bursts().size();
            // Drops what picking the category and paging the desk may have played, so that the
            // list checked below holds the sounds of the application alone.
            audio().clear();

            tapNode(thumbnail(apply.code, item));
            EXPECT_EQ(overlay(apply.code)->imageFile(), apply.imagePrefix + std::string("0") + std::to_string(item) + ".png");
            EXPECT_TRUE(overlay(apply.code)->isVisible());
            EXPECT_EQ(scene->towelSprite->isVisible(), apply.code != 1) << "only a hair style takes the towel off";
            EXPECT_EQ(*apply.global, item);
            if (music == 1)
                EXPECT_THAT(effectsPlayed(), ElementsAre("MakeUp_Items.mp3"));
            else
                EXPECT_THAT(effectsPlayed(), IsEmpty());

            const std::vector<eng::ParticleSystem*> all = bursts();
            // Must be an ASSERT, since the loop indexes from burstsBefore onwards and would run
            // past the end if systems were missing. For the blusher, two spots mean exactly two
            // more entries than before the tap.
            ASSERT_EQ(all.size(), burstsBefore + apply.spots.size());
            for (std::size_t i = 0; i < apply.spots.size(); ++i) {
                const eng::ParticleSystem* burst = all[burstsBefore + i];
                EXPECT_EQ(burst->plistFile(), apply.burstFile);
                expectAt(burst, at(apply.spots[i].x, apply.spots[i].y), "burst " + std::to_string(i + 1));
                // scaleY is 1 in this scene, so the expected value is k itself: 1.7 for the
                // earrings on either frame. The frame's sx() must not enter, or the burst would be
                // stretched sideways.
                EXPECT_FLOAT_EQ(burst->getScaleX(), static_cast<float>(apply.k)) << "k × scaleY, on both axes";
                EXPECT_FLOAT_EQ(burst->getScaleY(), static_cast<float>(apply.k));
                // Order 100 puts the burst above the face overlays, which reach 9, and the desk at
                // 10, but below the bar arrows at 1000.
                EXPECT_EQ(burst->getLocalZOrder(), 100);
            }
            // The pulse is sampled twice: near its peak of 1.1 times the normal scale after 0.2 s,
            // with a tolerance because it is still moving, and back at exactly sx() after 0.45 s
            // in all.
            seconds(0.2);
            EXPECT_NEAR(thumbnail(apply.code, item)->getScaleX(), 1.1 * sx(), 0.02) << "the thumbnail pulses";
            seconds(0.25);
            EXPECT_FLOAT_EQ(thumbnail(apply.code, item)->getScaleX(), sx());
        }
    }
}

TEST_P(ItemApplicationTest, ALiftWithNoCategoryShownOnlyLogsThePoint) {
    start();
    tapNode(thumbnail(8, 1));   // parked, its category not shown
    tapAt({100, 200});
    char expected[64];
    // The points are written with %f, so six decimals are part of the expected text:
    // "X==>100.000000,Y==200.000000".
    std::snprintf(expected, sizeof expected, "X==>%f,Y==%f", 100.0, 200.0);
    EXPECT_EQ(touchEndLines().size(), 2u);
    EXPECT_EQ(touchEndLines().back(), expected);
    EXPECT_EQ(BRIDGE_LIPS, 0);
    // The lips overlay is visible from the start, so visibility would prove nothing here. The file
    // name without an item number shows that no item was applied.
    EXPECT_EQ(overlay(8)->imageFile(), "makeup_lips.png");
    EXPECT_THAT(effectsPlayed(), IsEmpty());
}

TEST_P(ItemApplicationTest, ThumbnailsStillOnScreenAnswerNoLongerOnceTheirCategoryLeaves) {
    start();
    pickCategory(1);
    // The press turns the bar, which zeroes every category's page and starts
    // hair's thumbnails on their way out; the lift comes one frame later on
    // hair thumbnail 2, a twelfth of the way from (710, 525) to (1200, 585).
    const eng::Rect arrowBox = scene->nextArrow()->getBoundingBox();
    pressAt({arrowBox.midX(), arrowBox.midY()});
    // Cleared between press and lift, so that a sound made by turning the bar does not count
    // against the lift.
    audio().clear();
    // Works out to about (750.8, 530) in design coordinates, still left of the 768 edge.
    const eng::Vec2 lift = at(710 + 490.0 / 12, 525 + 60.0 / 12);
    releaseAt(lift);
    // These two ASSERTs guard the premise. If the thumbnail had already left the screen or the
    // lift had missed it, the checks below would pass without testing the rule.
    ASSERT_LT(thumbnail(1, 2)->getPositionX(), scene->visibleSize.width) << "still on screen";
    ASSERT_TRUE(thumbnail(1, 2)->getBoundingBox().containsPoint(lift)) << "the lift lands on it";
    EXPECT_EQ(BRIDGE_HAIR, 0);
    EXPECT_FALSE(overlay(1)->isVisible());
    EXPECT_TRUE(scene->towelSprite->isVisible());
    EXPECT_THAT(effectsPlayed(), IsEmpty());
}

TEST_P(ItemApplicationTest, ParkedThumbnailsOfTheShownCategoryAnswerAndTheLaterItemWins) {
    start();
    pickCategory(1);   // hair page 1: thumbnails 4 and 7 share the parked spot (1200, 700)
    const std::size_t burstsBefore = bursts().size();
    audio().clear();
    tapNode(thumbnail(1, 7));
    EXPECT_EQ(overlay(1)->imageFile(), "makeup_hair_07.png");
    EXPECT_EQ(BRIDGE_HAIR, 7);
    // A hair item makes one burst, so two more systems mean two applications. The global and the
    // image show item 7 because it is applied after item 4.
    EXPECT_EQ(bursts().size(), burstsBefore + 2) << "items 4 and 7 both applied";
    EXPECT_THAT(effectsPlayed(), ElementsAre("MakeUp_Items.mp3", "MakeUp_Items.mp3"));
}

TEST_P(ItemApplicationTest, TheLiftDecidesWhereverThePressBegan) {
    start();
    // Three turns bring up bar page 3, where the lips icon stands. pickCategory is not used
    // because it would lift the finger from the icon.
    for (int i = 0; i < 3; ++i) tapAndSettle(scene->nextArrow(), 0.15);
    const eng::Rect iconBox = icon(8)->getBoundingBox();
    pressAt({iconBox.midX(), iconBox.midY()});   // lips icon: the desk comes in while the finger rests
    seconds(0.25);
    // Read only after the wait, when the thumbnail has come in from its parked spot; a box taken
    // before the press would send the lift to the wrong place.
    const eng::Rect thumbBox = thumbnail(8, 2)->getBoundingBox();
    moveTo({thumbBox.midX(), thumbBox.midY()});
    releaseAt({thumbBox.midX(), thumbBox.midY()});
    EXPECT_EQ(BRIDGE_LIPS, 2);
    EXPECT_EQ(overlay(8)->imageFile(), "makeup_lips_02.png");
}

TEST_P(ItemApplicationTest, TheSameThumbnailAgainRepeatsTheWholeApplication) {
    start();
    pickCategory(2);
    tapAndSettle(thumbnail(2, 1));
    const std::size_t burstsAfterFirst = bursts().size();
    audio().clear();
    tapAndSettle(thumbnail(2, 1));
    // One application of an eyes item makes two bursts, left and right, so the rise of 2 stands
    // for a single application, as does the single sound below.
    EXPECT_EQ(bursts().size(), burstsAfterFirst + 2) << "new systems beside the old ones";
    EXPECT_THAT(effectsPlayed(), ElementsAre("MakeUp_Items.mp3"));
    EXPECT_EQ(BRIDGE_EYES, 1);
    EXPECT_EQ(overlay(2)->imageFile(), "makeup_eyes_01.png");
}

TEST_P(ItemApplicationTest, ACancelledFingerAppliesNothing) {
    for (const testing::CancelGesture& gesture : testing::kCancelGestures) {
        SCOPED_TRACE(gesture.what);
        start();
        pickCategory(8);   // lips
        // The whole look is compared, not just the lips, so a gesture that changed another
        // category's overlay or global would fail as well.
        const Look before = look();
        const std::size_t burstsBefore = bursts().size();
        cancelOnThumbnail(gesture, 8, 2);
        expectCancelAppliedNothing(gesture, 8, 2, burstsBefore);
        EXPECT_EQ(look(), before);
    }
}

TEST_P(ItemApplicationTest, ALiftOnAThumbnailLeavingWithATurnAppliesNothing) {
    struct Case {
        const char* what;
        bool next;
        bool restingFinger;
    };
    // The fourth combination, next with the turning finger itself, is the hair case in
    // ThumbnailsStillOnScreenAnswerNoLongerOnceTheirCategoryLeaves.
    const Case cases[] = {
        {"next, a finger resting on the thumbnail", true, true},
        {"previous, the turning finger", false, false},
        {"previous, a finger resting on the thumbnail", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        // Bar page 1 has a neighbour on both sides, so either arrow really turns the bar and sends
        // the thumbnails out.
        pickCategory(3);   // eyeliner, bar page 1
        const Look before = look();
        const std::size_t burstsBefore = bursts().size();
        // The two points are where thumbnail 2 stands when shown and where it is parked; the lift
        // has to meet it on the way between them.
        liftOnThumbnailLeavingWithTheTurn(c.next ? scene->nextArrow() : scene->prevArrow(), 3, 2, {710, 525},
                                          {1200, 585}, c.restingFinger);
        EXPECT_EQ(look(), before);
        EXPECT_EQ(bursts().size(), burstsBefore);
        EXPECT_THAT(effectsPlayed(), IsEmpty());
    }
}

// A TEST_P body runs only once its suite is instantiated, so this line is needed for the tests
// above to run at all.
ON_BOTH_FRAMES(ItemApplicationTest);

}  // namespace
}  // namespace game
