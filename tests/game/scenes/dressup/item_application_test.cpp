// Putting items on the heroine: each category's layer, burst and sound, the
// dress against top and bottom, the hair that only changes, and lifts that
// hit several thumbnails or none.
#include "scenes/dressup/dress_up_test.hpp"

#include "app/program_state.hpp"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace testing;

// Plays finger gestures on the dress-up scene and checks what they leave on the heroine: each
// layer's image and visibility, the particle bursts and the sounds. A tap goes through the
// category button, the desk page and then the thumbnail, and the lift of the finger is what
// applies the item. start() comes first in a test and again for each case of a loop, so burst
// counts begin at zero there. Tests that expect no change take a look() before the gesture and
// compare it with one taken after.
class DressUpItemTest : public DressUpTest {
protected:
    // Every layer's image and visibility, to compare before and after.
    struct Look {
        // Both vectors run in the same order, face layers first and outfit layers after them.
        // HairChangesOnlyItsImage relies on this when it uses a FaceLayer value directly as an
        // index.
        std::vector<std::string> images;
        std::vector<bool> shown;
        bool operator==(const Look&) const = default;
    };
    Look look() const {
        Look now;
        for (const eng::Sprite* sprite : scene->faceOverlay) {
            now.images.push_back(sprite->imageFile());
            now.shown.push_back(sprite->isVisible());
        }
        for (const eng::Sprite* sprite : scene->outfitLayer) {
            now.images.push_back(sprite->imageFile());
            now.shown.push_back(sprite->isVisible());
        }
        return now;
    }
    void expectLayer(eng::Sprite* layer, const char* image, bool shown, const char* what) {
        // The trace adds this text to a failure, which tells apart the many calls made from one
        // test.
        SCOPED_TRACE(what);
        EXPECT_EQ(layer->imageFile(), image);
        EXPECT_EQ(layer->isVisible(), shown);
    }
};

struct Point {
    double x, y;
};
// One item per category with the result it must give. The face flag decides whether layer is read
// as a FaceLayer or an OutfitLayer, since the two enumerations number their layers separately.
// There is one point for each particle system, in the order in which the systems are made, and k
// is the scale they share.
struct BurstCase {
    int code;
    int item;
    bool face;
    int layer;
    const char* image;
    const char* plist;
    std::vector<Point> points;
    double k;
};
// The items are spread over the three desk pages, so the test also pages before it taps: dress 2
// is on page 1, top 6 on page 2 and bottom 9 on page 3.
const BurstCase kBurstCases[] = {
    {kDress, 2, false, static_cast<int>(OutfitLayer::Dress), "dressup_saree_02.png", "dress_change_part.plist",
     {{356.045471, 594.863892}}, 1},
    {kTop, 6, false, static_cast<int>(OutfitLayer::Top), "dressup_top_06.png", "dress_change_part.plist",
     {{356.045471, 594.863892}}, 1},
    {kBottom, 9, false, static_cast<int>(OutfitLayer::Bottom), "dressup_bottom_09.png", "dress_change_part.plist",
     {{356.045471, 594.863892}}, 1},
    {kHair, 1, true, static_cast<int>(FaceLayer::Hair), "dressup_hair_01.png", "Hair_partical.plist",
     {{359.040588, 838.463745}}, 1},
    {kNecklace, 4, true, static_cast<int>(FaceLayer::Necklace), "dressup_necklace_04.png", "star_blue.plist",
     {{391.986481, 700.690125}}, 1},
    {kHairBand, 8, true, static_cast<int>(FaceLayer::HairBand), "dressup_bracelets_08.png", "star_blue.plist",
     {{392.984833, 873.406433}}, 1},
    {kEarrings, 3, true, static_cast<int>(FaceLayer::Earrings), "dressup_ering_03.png", "star_earring.plist",
     {{346.06192, 778.562195}, {436.912689, 778.562195}}, 1.7},
    {kFlowers, 5, false, static_cast<int>(OutfitLayer::Flowers), "dressup_sox_05.png", "star_blue.plist",
     {{339.073395, 341.280426}, {383.999573, 212.491959}}, 1},
    {kVeil, 7, false, static_cast<int>(OutfitLayer::Veil), "dressup_veli_07.png", "star_blue.plist",
     {{568.696228, 887.383423}, {434.915955, 506.009827}}, 1},
    {kShoes, 2, false, static_cast<int>(OutfitLayer::Shoes), "dressup_shoes_02.png", "star_blue.plist",
     {{255.211121, 308.334534}, {383.999573, 60.741215}}, 1},
};

TEST_P(DressUpItemTest, EveryCategoryDressesItsLayerWithItsBurstAndSound) {
    for (bool soundOn : {true, false}) {
        for (const BurstCase& c : kBurstCases) {
            SCOPED_TRACE("category " + std::to_string(c.code) + (soundOn ? ", sound on" : ", sound off"));
            start();
            // Set after start() and before the category is picked, so the whole path to the item
            // runs with this setting.
            MUSIC = soundOn ? 1 : 0;
            pickCategory(c.code);
            // A page holds three items, so item n is on page (n + 2) / 3 in whole numbers. Item 9
            // gives 11 / 3 = 3 and needs two presses of the down arrow; item 3 gives 5 / 3 = 1 and
            // needs none.
            for (int desk = 1; desk < (c.item + 2) / 3; ++desk) tapAndSettle(scene->deskDownArrow);
            // Drops the sounds of picking and paging. The desk arrows have a tap sound of their
            // own, which would break the exact match below.
            audio().clear();
            tapAndSettle(thumbnail(c.code, c.item));
            eng::Sprite* layer = c.face ? face(static_cast<FaceLayer>(c.layer)) : outfit(static_cast<OutfitLayer>(c.layer));
            EXPECT_EQ(layer->imageFile(), c.image);
            EXPECT_TRUE(layer->isVisible());
            const std::vector<eng::ParticleSystem*> systems = bursts();
            // This has to stop the test on a mismatch, because the loop below uses the index of a
            // system to read c.points.
            ASSERT_EQ(systems.size(), c.points.size());
            for (std::size_t i = 0; i < systems.size(); ++i) {
                EXPECT_EQ(systems[i]->plistFile(), c.plist);
                expectAt(systems[i], at(c.points[i].x, c.points[i].y), "burst " + std::to_string(i + 1));
                // k × scaleY, whatever scaleX is (scaleY is 1 on both frames).
                EXPECT_FLOAT_EQ(systems[i]->getScaleX(), static_cast<float>(c.k));
                EXPECT_FLOAT_EQ(systems[i]->getScaleY(), static_cast<float>(c.k));
                EXPECT_EQ(systems[i]->getLocalZOrder(), 100);
            }
            if (soundOn)
                EXPECT_THAT(effectsPlayed(), ElementsAre("MakeUp_Items.mp3"));
            else
                EXPECT_THAT(effectsPlayed(), IsEmpty());
        }
    }
}

// The three steps build on each other in one scene. Hiding a layer keeps its image, so top 5 is
// still there when a bottom brings the separates back.
TEST_P(DressUpItemTest, ADressAndTheSeparatesExcludeEachOther) {
    start();
    putOn(kTop, 5);
    expectLayer(outfit(OutfitLayer::Top), "dressup_top_05.png", true, "top 5: top");
    // No bottom has been picked yet, so the top shows the bottom layer with the image it already
    // holds, number 1.
    expectLayer(outfit(OutfitLayer::Bottom), "dressup_bottom_01.png", true, "top 5: bottom");
    expectLayer(outfit(OutfitLayer::Dress), "dressup_saree_01.png", false, "top 5: dress");

    // The dress layer already held image 1 while hidden, so here only the visibility shows that
    // the dress was put on.
    putOn(kDress, 1);
    expectLayer(outfit(OutfitLayer::Dress), "dressup_saree_01.png", true, "dress 1: dress");
    expectLayer(outfit(OutfitLayer::Top), "dressup_top_05.png", false, "dress 1: top");
    expectLayer(outfit(OutfitLayer::Bottom), "dressup_bottom_01.png", false, "dress 1: bottom");

    putOn(kBottom, 2);
    expectLayer(outfit(OutfitLayer::Top), "dressup_top_05.png", true, "bottom 2: top");
    expectLayer(outfit(OutfitLayer::Bottom), "dressup_bottom_02.png", true, "bottom 2: bottom");
    expectLayer(outfit(OutfitLayer::Dress), "dressup_saree_01.png", false, "bottom 2: dress");
}

TEST_P(DressUpItemTest, HairChangesOnlyItsImage) {
    start();
    face(FaceLayer::Hair)->setVisible(false);   // nothing the hair item does may show it
    // Taken after the hair is hidden, so the hidden state is part of what must stay the same.
    Look expected = look();
    putOn(kHair, 7);
    expected.images[static_cast<std::size_t>(FaceLayer::Hair)] = "dressup_hair_07.png";
    EXPECT_EQ(look(), expected);
}

// The lift has no category to apply to, so the layers, bursts and sounds must stay as they are and
// the log line is its one trace.
TEST_P(DressUpItemTest, ALiftWithNoCategoryShownOnlyLogsThePoint) {
    start();
    const Look before = look();
    audio().clear();
    log().clear();
    tapAt(at(400, 300));
    seconds(0.5);
    EXPECT_EQ(look(), before);
    EXPECT_THAT(bursts(), IsEmpty());
    EXPECT_THAT(effectsPlayed(), IsEmpty());
    char line[64];
    // The expected x is the design x times sx(), while y stays as it is. With sx() at 1 the line
    // reads X==>400.000000,Y==300.000000, as %f prints six decimals.
    std::snprintf(line, sizeof line, "X==>%f,Y==%f", 400 * sx(), 300.0);
    EXPECT_THAT(logLinesStartingWith("X==>"), ElementsAre(line));
}

// On page 1 veils 5 and 8 share one parking place, so a single lift hits both. They apply in item
// order: 8 overwrites the image of 5, but each adds its two bursts and its sound, which makes four
// bursts and two sounds. The second thumbnails of the other categories are parked at the same
// point and must not answer.
TEST_P(DressUpItemTest, ParkedThumbnailsOfTheShownCategoryAnswerAndTheLaterItemWins) {
    start();
    pickCategory(kVeil);
    audio().clear();
    tapAt(at(1200, 525));   // veil 5 and 8 wait here while page 1 shows
    seconds(0.25);
    expectLayer(outfit(OutfitLayer::Veil), "dressup_veli_08.png", true, "veil");
    EXPECT_EQ(bursts().size(), 4u);
    EXPECT_THAT(effectsPlayed(), ElementsAre("MakeUp_Items.mp3", "MakeUp_Items.mp3"));
}

TEST_P(DressUpItemTest, ALiftAppliesWhatStandsUnderItWhenItEnds) {
    start();
    {
        SCOPED_TRACE("pressed on the dress button, lifted on thumbnail 2 while it still slides in");
        const eng::Rect button = icon(kDress)->getBoundingBox();
        pressAt({button.midX(), button.midY()});
        // The category is picked on the press, not on the lift, so the thumbnails are already
        // moving while the finger is still down.
        frames(5);
        ASSERT_GT(thumbnail(kDress, 2)->getPositionX(), at(710, 525).x + 1) << "still sliding";
        // Read again after the frames have run, because the lift must hit the thumbnail where it
        // is now and not where it will come to rest.
        const eng::Rect sliding = thumbnail(kDress, 2)->getBoundingBox();
        releaseAt({sliding.midX(), sliding.midY()});
        seconds(0.5);
        expectLayer(outfit(OutfitLayer::Dress), "dressup_saree_02.png", true, "dress");
        EXPECT_EQ(bursts().size(), 1u);
    }
    {
        SCOPED_TRACE("after a bar turn the dress keeps its page, but the desk is empty");
        tapAndSettle(scene->nextArrow());
        ASSERT_EQ(page(kDress), 1);
        audio().clear();
        // These are the three places where the thumbnails of page 1 stood before the turn. The
        // dress is still the current category, so only the empty desk keeps these lifts from
        // applying an item.
        for (double slotY : {680.0, 525.0, 360.0}) tapAt(at(710, slotY));
        seconds(0.25);
        expectLayer(outfit(OutfitLayer::Dress), "dressup_saree_02.png", true, "dress");
        // This is the burst from the first block, which is still there; the taps on the empty desk
        // added none.
        EXPECT_EQ(bursts().size(), 1u);
        EXPECT_THAT(effectsPlayed(), IsEmpty());
    }
}

TEST_P(DressUpItemTest, TheSameThumbnailAgainAddsItsBurstAgain) {
    start();
    putOn(kFlowers, 2);
    tapAndSettle(thumbnail(kFlowers, 2));
    EXPECT_EQ(bursts().size(), 4u) << "two systems per application, the first ones stay";
    expectLayer(outfit(OutfitLayer::Flowers), "dressup_sox_02.png", true, "flowers");
}

TEST_P(DressUpItemTest, ACancelledFingerAppliesNothing) {
    for (const CancelGesture& gesture : kCancelGestures) {
        SCOPED_TRACE(gesture.what);
        start();
        pickCategory(kDress);
        // Taken once the category is picked, so only the gesture can make a difference. The dress
        // layer starts on image 1, so applying dress 2 would show.
        const Look before = look();
        cancelOnThumbnail(gesture, kDress, 2);
        expectCancelAppliedNothing(gesture, kDress, 2, 0);
        EXPECT_EQ(look(), before);
    }
}

// The two points passed on are the ends of thumbnail 2's way out: its place on page 1 at (710,
// 525) and the place a clear sends it to at (1200, 585).
TEST_P(DressUpItemTest, ALiftOnAThumbnailLeavingWithATurnAppliesNothing) {
    struct Case {
        const char* what;
        int code;   // picked on its bar page, which the turn leaves
        bool restingFinger;
    };
    const Case cases[] = {
        {"next, the turning finger", kDress, false},
        {"next, a finger resting on the thumbnail", kDress, true},
        {"previous, a finger resting on the thumbnail", kVeil, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        pickCategory(c.code);
        const Look before = look();
        // The turn has to leave the page that carries the category's button: dress is on bar page
        // 1 and turns forward, veil is on page 2 and turns back.
        eng::Sprite* turn = scene->categoryBarPage() == 1 ? scene->nextArrow() : scene->prevArrow();
        liftOnThumbnailLeavingWithTheTurn(turn, c.code, 2, {710, 525}, {1200, 585}, c.restingFinger);
        EXPECT_EQ(look(), before);
        EXPECT_THAT(bursts(), IsEmpty());
        EXPECT_THAT(effectsPlayed(), IsEmpty());
    }
}

ON_BOTH_FRAMES(DressUpItemTest);

}  // namespace
}  // namespace game
