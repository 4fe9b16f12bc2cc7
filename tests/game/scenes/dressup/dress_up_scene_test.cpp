// The dress-up scene's set-up: the host command, every node in its place
// and stacking, the face dressed from the MakeupLook, the panel, the
// restart, and the make-up choices of one play carried into the scene.
#include "scenes/dressup/dress_up_scene.hpp"

#include "app/program_state.hpp"
#include "engine/menu.hpp"
#include "scenes/dressup/dress_up_test.hpp"
#include "scenes/makeup/make_up_scene.hpp"
#include "support/java_host.hpp"

namespace game {
namespace {

using testing::JavaHost;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Covers the dress-up scene as it stands right after creation. Node checks compare the children
// with a full expected list; look checks set the make-up globals, create a scene and compare its
// layers with a default table through expectLook(). The globals are read during creation, so they
// have to be set before it. A second fixture further down reaches the same scene by playing
// through make-up first, which ties the presses there to the globals read here.
class DressUpSetUpTest : public testing::DressUpTest {};

TEST_P(DressUpSetUpTest, SendsLoadingChartboostOnce) {
    // Installed before the scene is made, because the command belongs to the set-up. The second of
    // running time then shows that it is not repeated.
    JavaHost::install();
    start();
    seconds(1);
    EXPECT_THAT(JavaHost::takeCommands(), ElementsAre("LoadingChartboost"));
}

TEST_P(DressUpSetUpTest, AFailedBaseSetUpSendsNothingAndGivesNoScene) {
    JavaHost::install();
    startEngine(GetParam());
    // Makes just the next layer's base set-up fail, so the scene must give up before it reaches
    // its host command.
    eng::failNextLayerInits(1);
    EXPECT_EQ(DressUpScene::createScene(), nullptr);
    EXPECT_THAT(JavaHost::takeCommands(), IsEmpty());
}

TEST_P(DressUpSetUpTest, StartsIdleOnBarPageOne) {
    start();
    EXPECT_EQ(scene->categoryBarPage(), 1);
    // Category codes run from 1 to 10, so 0 stands for none chosen.
    EXPECT_EQ(scene->currentCategory, 0);
    EXPECT_THAT(scene->categoryPage, ::testing::Each(0));
    EXPECT_FLOAT_EQ(scene->scaleX, sx());
    EXPECT_FLOAT_EQ(scene->scaleY, 1);
    EXPECT_EQ(scene->visibleSize, eng::Size(768 * sx(), 1024));
}

using testing::NodeRow;

// Builds the list from the scene itself, since rows for named parts also carry the node pointer.
// That tells apart sprites with the same image: dressup_up.png is both the bar's previous arrow
// and the desk's up arrow.
std::vector<NodeRow> expectedNodes(const DressUpScene& s) {
    auto faceAt = [&s](FaceLayer layer) { return s.faceOverlay[static_cast<std::size_t>(layer)]; };
    auto outfitAt = [&s](OutfitLayer layer) { return s.outfitLayer[static_cast<std::size_t>(layer)]; };
    // Codes start at 1 and the array at 0.
    auto iconOf = [&s](int code) { return s.categoryIcon[static_cast<std::size_t>(code - 1)]; };
    using testing::Code;
    // Where given, the values after z are visibility, opacity and the node expected there. Hidden
    // layers are listed too, because the scene creates them with their first image and only hides
    // them. The rows are not sorted by z: the bar's 49 and 50 come before the desk's 9 and 10.
    std::vector<NodeRow> rows = {
        {"dressup_bg.png", 384, 512, 0},
        {"zolva_dressup_character.png", 409.95694, 487.041016, 2},
        {"on_hand.png", 409.95694, 487.041016, 5},
        {"dressup_eye_shadow_01.png", 389.989746, 813.504761, 2, false, 255, faceAt(FaceLayer::EyeShadow)},
        {"dressup_eyeback.png", 409.95694, 487.041016, 2},
        {"dressup_lips_01.png", 389.989746, 765.583496, 2, true, 255, faceAt(FaceLayer::Lips)},
        {"dressup_eye_01.png", 389.989746, 810.509766, 2, true, 255, faceAt(FaceLayer::Eyes)},
        {"dressup_blusher_01.png", 389.989746, 775.567139, 2, false, 255, faceAt(FaceLayer::Blusher)},
        {"dressup_eyebrow_01.png", 389.989746, 829.478577, 2, true, 255, faceAt(FaceLayer::Eyebrow)},
        {"dressup_eyelash_01.png", 390.988098, 814.503174, 2, false, 255, faceAt(FaceLayer::Eyelash)},
        {"dressup_hair_01.png", 380.006134, 760.591675, 7, true, 255, faceAt(FaceLayer::Hair)},
        {"dressup_saree_01.png", 409.95694, 631.803284, 4, true, 255, outfitAt(OutfitLayer::Dress)},
        {"dressup_bottom_01.png", 388.991425, 436.124634, 4, false, 255, outfitAt(OutfitLayer::Bottom)},
        {"dressup_top_01.png", 381.004486, 635.796692, 4, false, 255, outfitAt(OutfitLayer::Top)},
        {"dressup_necklace_01.png", 387.993011, 682.719604, 4, false, 255, faceAt(FaceLayer::Necklace)},
        {"dressup_ering_01.png", 390.991425, 766.581848, 8, true, 255, faceAt(FaceLayer::Earrings)},
        {"dressup_sox_01.png", 344.065186, 232.05752, 3, true, 255, outfitAt(OutfitLayer::Flowers)},
        {"dressup_shoes_01.png", 325.096344, 192.526382, 9, true, 255, outfitAt(OutfitLayer::Shoes)},
        {"dressup_bracelets_01.png", 377.011047, 891.376831, 8, false, 255, faceAt(FaceLayer::HairBand)},
        {"dressup_veli_01.png", 435.914307, 580.886841, 10, false, 255, outfitAt(OutfitLayer::Veil)},
        {"dressup_pnl.png", 67, 393, 49},
        {"dressup_down.png", 51, 67.729721, 50, true, 255, s.nextArrow()},
        {"dressup_up.png", 51, 718, 50, true, 50, s.prevArrow()},
        {"dressup_hairstyles_btn.png", 58, 618, 50, true, 255, iconOf(Code::kHair)},
        {"dressup_dress_btn.png", 58, 500, 50, true, 255, iconOf(Code::kDress)},
        {"dressup_top.png", 58, 387, 50, true, 255, iconOf(Code::kTop)},
        {"dressup_bottom.png", 58, 273, 50, true, 255, iconOf(Code::kBottom)},
        {"dressup_necklace_btn.png", 58, 163, 50, true, 255, iconOf(Code::kNecklace)},
        {"dressup_bracelet.png", -58, 618, 50, true, 255, iconOf(Code::kHairBand)},
        {"dressup_erring.png", -58, 500, 50, true, 255, iconOf(Code::kEarrings)},
        {"dressup_vali.png", -58, 387, 50, true, 255, iconOf(Code::kVeil)},
        {"dressup_flowers.png", -58, 273, 50, true, 255, iconOf(Code::kFlowers)},
        {"dressup_shoes_btn.png", -58, 163, 50, true, 255, iconOf(Code::kShoes)},
        {"side panel.png", 1200, 531.883484, 9, true, 255, s.sideDesk},
        {"dressup_up.png", 1200, 808, 10, true, 100, s.deskUpArrow},
        {"dressup_down.png", 1200, 255, 10, true, 255, s.deskDownArrow},
    };
    // Thumbnail families in creation order, with their category codes.
    const testing::ThumbnailFamily families[] = {
        {"dressup_dress_thumb_", Code::kDress},      {"dressup_top_thumb_", Code::kTop},
        {"dressup_bottom_thumb_", Code::kBottom},    {"dressup_hair_thumb_", Code::kHair},
        {"dressup_necklace_thumb_", Code::kNecklace}, {"dressup_hair_band_thumb_", Code::kHairBand},
        {"dressup_ering_thums_", Code::kEarrings},   {"dressup_flower_thumb_", Code::kFlowers},
        {"dressup_veli_thumb_", Code::kVeil},        {"dressup_Shoes_thumb_", Code::kShoes},
    };
    // Ten families of nine thumbnails add 90 rows.
    testing::appendThumbnailRows(rows, s, families);
    return rows;
}

TEST_P(DressUpSetUpTest, BuildsEveryNodeInItsPlaceAndOrder) {
    start();
    std::vector<NodeRow> rows = expectedNodes(*scene);
    // 36 rows written out plus 90 thumbnails make 126. Checking the list first keeps a gap in the
    // expectations from looking like a fault in the scene.
    ASSERT_EQ(rows.size(), 126u);
    expectChildrenInDrawOrder(std::move(rows));
}

TEST_P(DressUpSetUpTest, BuildsTheDressUpPanelClosedWithoutBackOrNext) {
    start();
    seconds(0.6);
    EXPECT_TRUE(scene->settingsClosed);
    // This panel has no back or next item, so code that walks the panel must allow for null in
    // these two fields.
    EXPECT_EQ(scene->backItem, nullptr);
    EXPECT_EQ(scene->nextItem, nullptr);
    // The items have different types, and a braced list needs one; the casts bring them to their
    // common base.
    for (eng::MenuItem* item : {static_cast<eng::MenuItem*>(scene->homeItem),
                                static_cast<eng::MenuItem*>(scene->musicItem),
                                static_cast<eng::MenuItem*>(scene->restartItem)}) {
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->isEnabled());
        // Closed items lie on top of the settings button, and being disabled keeps them from
        // taking its touches.
        EXPECT_EQ(item->getPosition(), scene->settingsItem->getPosition());
    }
}

// --- the face dressed from the MakeupLook ---------------------------------------------

// A layer of the heroine as the set-up makes it with nothing chosen.
struct LayerLook {
    const char* name;
    // Selects the array that the layer number indexes: faceOverlay when true, outfitLayer when
    // false. The same number can occur in both.
    bool face;
    int layer;
    // The image name up to its number; the rest is a 0, the item's digit and .png.
    const char* stem;
    bool shown;
};
// Hidden layers still hold item 1, so a default look is checked by image and by visibility.
// Necklace, earrings and hair band count as face layers, though the player picks them in the
// dress-up bar.
constexpr LayerLook kDefaultLook[] = {
    {"eye shadow", true, static_cast<int>(FaceLayer::EyeShadow), "dressup_eye_shadow_", false},
    {"lips", true, static_cast<int>(FaceLayer::Lips), "dressup_lips_", true},
    {"eyes", true, static_cast<int>(FaceLayer::Eyes), "dressup_eye_", true},
    {"blusher", true, static_cast<int>(FaceLayer::Blusher), "dressup_blusher_", false},
    {"eyebrow", true, static_cast<int>(FaceLayer::Eyebrow), "dressup_eyebrow_", true},
    {"eyelash", true, static_cast<int>(FaceLayer::Eyelash), "dressup_eyelash_", false},
    {"hair", true, static_cast<int>(FaceLayer::Hair), "dressup_hair_", true},
    {"necklace", true, static_cast<int>(FaceLayer::Necklace), "dressup_necklace_", false},
    {"earrings", true, static_cast<int>(FaceLayer::Earrings), "dressup_ering_", true},
    {"hair band", true, static_cast<int>(FaceLayer::HairBand), "dressup_bracelets_", false},
    {"dress", false, static_cast<int>(OutfitLayer::Dress), "dressup_saree_", true},
    {"bottom", false, static_cast<int>(OutfitLayer::Bottom), "dressup_bottom_", false},
    {"top", false, static_cast<int>(OutfitLayer::Top), "dressup_top_", false},
    {"flowers", false, static_cast<int>(OutfitLayer::Flowers), "dressup_sox_", true},
    {"shoes", false, static_cast<int>(OutfitLayer::Shoes), "dressup_shoes_", true},
    {"veil", false, static_cast<int>(OutfitLayer::Veil), "dressup_veli_", false},
};

// The global each face layer reads, by the name in kDefaultLook.
struct LookGlobal {
    const char* layerName;
    int* global;
};
// Ten globals, one for each face layer. The eyeliner has no layer in this scene and is tested on
// its own.
const LookGlobal kLookGlobals[] = {
    {"hair", &BRIDGE_HAIR},         {"eyes", &BRIDGE_EYES},           {"eyebrow", &BRIDGE_EYEBROW},
    {"eyelash", &BRIDGE_EYELESH},   {"eye shadow", &BRIDGE_EYESHADOW}, {"lips", &BRIDGE_LIPS},
    {"blusher", &BRIDGE_BLUZER},    {"earrings", &BRIDGE_EARINGS},     {"necklace", &BRIDGE_NECKLACE},
    {"hair band", &BRIDGE_HAIRBAND},
};
// All eleven globals, the eyeliner included, for the test that none of them is written.
int* const kAllLook[] = {&BRIDGE_HAIR,    &BRIDGE_EYES,    &BRIDGE_EYELINER, &BRIDGE_EYESHADOW,
                         &BRIDGE_EYELESH, &BRIDGE_EYEBROW, &BRIDGE_BLUZER,   &BRIDGE_LIPS,
                         &BRIDGE_EARINGS, &BRIDGE_NECKLACE, &BRIDGE_HAIRBAND};

// Every layer shows the default look except `changed`, which shows item N.
void expectLook(const DressUpScene& s, const char* changed, int item) {
    for (const LayerLook& look : kDefaultLook) {
        SCOPED_TRACE(look.name);
        const eng::Sprite* sprite = look.face ? s.faceOverlay[static_cast<std::size_t>(look.layer)]
                                              : s.outfitLayer[static_cast<std::size_t>(look.layer)];
        // Null for the name means that no layer differs, and the item number is then ignored.
        const bool isChanged = changed && std::string(changed) == look.name;
        const int shownItem = isChanged ? item : 1;
        // Works for single digits only: item 3 of the lips gives dressup_lips_03.png. All items
        // here lie in 1..9.
        EXPECT_EQ(sprite->imageFile(), std::string(look.stem) + "0" + std::to_string(shownItem) + ".png");
        // A chosen item makes its layer visible even when the default hides it: blusher 3 must
        // show, while blusher 0 leaves it hidden.
        EXPECT_EQ(sprite->isVisible(), isChanged || look.shown);
    }
}

TEST_P(DressUpSetUpTest, DressesTheFaceFromTheMakeupLook) {
    startEngine(GetParam());
    {
        SCOPED_TRACE("all 0");
        // Created but never run, because the look is complete once create() returns. This first
        // case relies on all the globals being 0 at the start of the test.
        DressUpScene* made = DressUpScene::create();
        ASSERT_NE(made, nullptr);
        expectLook(*made, nullptr, 0);
    }
    for (const LookGlobal& global : kLookGlobals) {
        // An ordinary item and the last valid one. Each global goes back to 0 after its check, so
        // one layer at a time differs from the default.
        for (int item : {3, 9}) {
            SCOPED_TRACE(std::string(global.layerName) + " = " + std::to_string(item));
            *global.global = item;
            DressUpScene* made = DressUpScene::create();
            ASSERT_NE(made, nullptr);
            expectLook(*made, global.layerName, item);
            *global.global = 0;
        }
        // One below the range, the first above it, and one far above. All must fall back to the
        // look of 0 instead of asking for an image such as item 10.
        for (int outOfRange : {-1, 10, 99}) {
            SCOPED_TRACE(std::string(global.layerName) + " = " + std::to_string(outOfRange));
            *global.global = outOfRange;
            DressUpScene* made = DressUpScene::create();
            ASSERT_NE(made, nullptr);
            expectLook(*made, nullptr, 0);
            *global.global = 0;
        }
        frames(1);
    }
    // Any eyeliner, even a valid one, must leave all sixteen layers at their defaults.
    for (int eyeliner : {1, 4, 9}) {
        SCOPED_TRACE("eyeliner " + std::to_string(eyeliner));
        BRIDGE_EYELINER = eyeliner;
        DressUpScene* made = DressUpScene::create();
        ASSERT_NE(made, nullptr);
        expectLook(*made, nullptr, 0);
    }
}

TEST_P(DressUpSetUpTest, NeverWritesTheMakeupLook) {
    int value = 0;
    // Gives neighbouring globals different values: eleven of them get 1 to 9, then 0, then 1. A
    // write to the wrong one would therefore show.
    for (int* global : kAllLook) *global = ++value % 10;
    start();
    // The hair global holds 1, so copying this pick back to it would turn it into 2 and be seen.
    putOn(testing::kHair, 2);
    // Restarts the count so that the same sequence is produced again for the comparison.
    value = 0;
    for (int* global : kAllLook) EXPECT_EQ(*global, ++value % 10);
}

TEST_P(DressUpSetUpTest, RestartShowsTheSameMakeUpAndTheFirstOutfitAgain) {
    BRIDGE_LIPS = 3;
    start();
    putOn(testing::kTop, 5);
    // Confirms that the pick took effect and hid the dress; otherwise the default outfit after the
    // restart would prove nothing.
    ASSERT_EQ(outfit(OutfitLayer::Top)->imageFile(), "dressup_top_05.png");
    ASSERT_FALSE(outfit(OutfitLayer::Dress)->isVisible());
    tapAndSettle(scene->settingsItem, 0.6);
    tapAndSettle(scene->restartItem, 0.6);
    auto* restarted = runningLayerAs<DressUpScene>();
    ASSERT_NE(restarted, nullptr);
    // A restart replaces the scene with a new object instead of resetting the old one.
    ASSERT_NE(restarted, scene);
    // The fixture's helpers read this pointer, so it has to follow the running scene.
    scene = restarted;
    // One call checks both halves: lips 3 survives, and top 5 is gone, with the dress visible
    // again and the top hidden with its first image.
    expectLook(*scene, "lips", 3);
}

// --- the make-up choices of one play -----------------------------------------------

class MakeUpToDressUpTest : public testing::DressUpTest {
protected:
    // Looks the scene up at every use, so it stays right after a restart has put a new scene in
    // place.
    MakeUpScene* makeUp() const { return runningLayerAs<MakeUpScene>(); }
    // The make-up bar page (0..4) of each make-up category, by its code 1..11.
    static int makeUpBarPageOf(int code) {
        // Indexed by code - 1: the eyeliner, code 3, is on page 1, and the lips, code 8, on page
        // 3.
        constexpr int kPages[] = {0, 0, 1, 1, 2, 2, 3, 3, 3, 4, 4};
        return kPages[code - 1];
    }
    // The bar is only ever turned forward, so calls in one scene must not go back to an earlier
    // bar page. Codes 1, 3, 8 and 9 need pages 0, 1, 3 and 3, which fits.
    void applyMakeUp(int code, int item) {
        while (makeUp()->categoryBarPage() < makeUpBarPageOf(code)) tapAndSettle(makeUp()->nextArrow());
        tapAndSettle(makeUp()->categoryIcon[static_cast<std::size_t>(code - 1)]);
        // (item + 2) / 3 is the desk page that holds the item: 5 gives 7 / 3 = 2 and one press
        // down, while 3 gives 5 / 3 = 1 and none.
        for (int page = 1; page < (item + 2) / 3; ++page) tapAndSettle(makeUp()->deskDownArrow);
        tapAndSettle(makeUp()->itemThumbnail[static_cast<std::size_t>(code - 1)][static_cast<std::size_t>(item - 1)]);
    }
    // Takes a function instead of a node, so the item is looked up in the running scene only after
    // its panel has opened.
    void openPanelAndPress(eng::Node* (*item)(MakeUpScene&)) {
        tapAndSettle(makeUp()->settingsItem, 0.6);
        tapAndSettle(item(*makeUp()), 0.6);
    }
    static eng::Node* nextItemOf(MakeUpScene& s) { return s.nextItem; }
    static eng::Node* restartItemOf(MakeUpScene& s) { return s.restartItem; }
};

// These codes belong to the make-up scene, which numbers 1 to 11, and must not be mixed with the
// dress-up codes used by putOn() and page().
constexpr int kMakeUpHair = 1, kMakeUpEyeliner = 3, kMakeUpLips = 8, kMakeUpEarrings = 9;

TEST_P(MakeUpToDressUpTest, TheMakeUpChoicesShowInTheDressUpSceneButTheEyeliner) {
    startEngine(GetParam());
    ASSERT_NE(runFirstScene<MakeUpScene>(&MakeUpScene::createScene), nullptr);
    // Every choice is a different item, so a value carried to the wrong layer would show up in the
    // image names below.
    applyMakeUp(kMakeUpHair, 5);
    applyMakeUp(kMakeUpEyeliner, 4);
    applyMakeUp(kMakeUpLips, 3);
    applyMakeUp(kMakeUpEarrings, 2);
    openPanelAndPress(&nextItemOf);
    // From here on face() reads the new scene through this pointer.
    scene = runningLayerAs<DressUpScene>();
    ASSERT_NE(scene, nullptr) << "the make-up panel's next item leads to dress-up";

    EXPECT_EQ(face(FaceLayer::Lips)->imageFile(), "dressup_lips_03.png");
    EXPECT_EQ(face(FaceLayer::Hair)->imageFile(), "dressup_hair_05.png");
    EXPECT_EQ(face(FaceLayer::Earrings)->imageFile(), "dressup_ering_02.png");
    for (FaceLayer layer : {FaceLayer::Lips, FaceLayer::Hair, FaceLayer::Earrings})
        EXPECT_TRUE(face(layer)->isVisible());
    // Layers that were not chosen in make-up keep their defaults: eyes with the first image, eye
    // shadow hidden.
    EXPECT_EQ(face(FaceLayer::Eyes)->imageFile(), "dressup_eye_01.png");
    EXPECT_FALSE(face(FaceLayer::EyeShadow)->isVisible());
    // The eyeliner was chosen as item 4, so searching the children's image names shows that the
    // choice brings no sprite of its own into this scene.
    for (eng::Node* child : scene->getChildren())
        if (auto* sprite = dynamic_cast<eng::Sprite*>(child)) {
            EXPECT_EQ(sprite->imageFile().find("liner"), std::string::npos) << sprite->imageFile();
        }
}

TEST_P(MakeUpToDressUpTest, AMakeUpRestartClearsTheChoicesBeforeDressUp) {
    startEngine(GetParam());
    ASSERT_NE(runFirstScene<MakeUpScene>(&MakeUpScene::createScene), nullptr);
    applyMakeUp(kMakeUpHair, 5);
    applyMakeUp(kMakeUpLips, 3);
    // The second panel press goes to the scene made by the restart, which has made no choices of
    // its own. Any make-up still visible in dress-up would therefore come from globals that the
    // restart did not reset.
    openPanelAndPress(&restartItemOf);
    openPanelAndPress(&nextItemOf);
    scene = runningLayerAs<DressUpScene>();
    ASSERT_NE(scene, nullptr);
    expectLook(*scene, nullptr, 0);
}

// Tests written with TEST_P run only once their suite is instantiated with parameters, so each
// suite needs its own line. The parameter is the frame size that GetParam() hands to
// startEngine().
ON_BOTH_FRAMES(DressUpSetUpTest);
ON_BOTH_FRAMES(MakeUpToDressUpTest);

}  // namespace
}  // namespace game
