// The settings panel in its four variants, each built on a small test layer
// whose links lead to stand-in scenes.
#include "chrome/settings_panel.hpp"

#include "app/program_state.hpp"
#include "engine/director.hpp"
#include "engine/menu.hpp"
#include "menus/hello_world.hpp"
#include "scenes/dressup/dress_up_scene.hpp"
#include "scenes/hairwash/hairwash_scene.hpp"
#include "scenes/makeup/make_up_scene.hpp"
#include "scenes/spa/spa_scene.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

using testing::GameTest;
using testing::kFrame1080;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The visible width is 576 of 768 design units, so only x needs the factor; y is the same in
// design units and on the screen.
constexpr float kScaleX = 0.75f;   // every case runs on a 1080 × 1920 frame

// --- stand-in targets of the panel's links ---------------------------------------

// A scene a link led to, and how many effects had played when it was built.
struct LinkBuild {
    std::string target;
    // Tells which came first, the click or the fade: 1 means that the click had already played
    // when the factory ran, 0 that it was still to come.
    std::size_t effectsBefore;
};
// Lives at namespace scope because the scene factories are plain functions without a place for
// state. It outlasts a test, so start() has to empty it.
std::vector<LinkBuild> linkBuilds;

// A layer with nothing but a label, so that a test can tell which link the running scene came
// from.
class StandInLayer : public eng::Layer {
public:
    std::string target;
};

eng::Scene* buildStandIn(const char* target) {
    // The cast is unchecked and holds only while the recording backend is installed, which the
    // tests depend on throughout.
    auto& audio = static_cast<eng::RecordingAudio&>(eng::AudioEngine::instance().backend());
    // Recorded before anything is built, so the effect count is the one at the moment the link
    // asked for its scene.
    linkBuilds.push_back({target, audio.effectsPlayed().size()});
    auto* layer = new StandInLayer();
    layer->init();
    layer->autorelease();
    layer->target = target;
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer);
    return scene;
}
// One function per target: SceneFactory is a plain function pointer and cannot carry the label
// itself.
eng::Scene* restartStandIn() { return buildStandIn("restart"); }
eng::Scene* nextStandIn() { return buildStandIn("next"); }
eng::Scene* backStandIn() { return buildStandIn("back"); }

// --- the test layer -----------------------------------------------------------------------

// An activity scene with one control of its own, then the panel, as the
// scenes build it; its touch-began handler closes the panel as theirs do.
class PanelLayer : public ActivityScene {
public:
    // Set by start() before the scene is built, as the factory takes no arguments and the
    // constructor dereferences the row.
    static const SettingsVariant* row;
    static eng::Scene* createScene() { return makeScene<PanelLayer>(); }
    PanelLayer() : ActivityScene(*row) {}
    // The base call goes to Screen::init, and the panel is built step by step here. The grid comes
    // first because the control is placed with design(); settings_ApplyMusic follows the setup and
    // puts the audio into the state of the MUSIC switch, which is why a new scene already has two
    // audio calls on record.
    bool init() override {
        if (!Screen::init()) return false;
        readDesignGrid();
        // At z 1000 the control is never below the menu, whose z is 100 or 1000 depending on the
        // variant, so it is a serious rival for a press on a menu item.
        control = addSprite("no-such-image.png", design(600, 300), 1000);
        settings_Setup();
        settings_ApplyMusic();
        registerTouchListener();
        return true;
    }
    bool touchBegan(eng::Touch* touch, eng::Event*) override {
        storeTouchPoint(touch);
        // Runs before the control's own test, and the press is not swallowed: a single press can
        // both close the panel and hit the control. A press claimed by the menu does not get here
        // at all.
        closePanelOnPressElsewhere();
        if (touchHit(control)) ++controlHits;
        return true;
    }
    // The row's own links lead to stand-ins; home stays the game's.
    SceneFactory linkedScene(SceneId target) const override {
        // The next and back targets are optional, and an empty optional never equals a SceneId, so
        // a row without such a link simply falls through. Home matches none of them and reaches
        // the base class, which leads to HelloWorld.
        if (target == row->restartTarget) return &restartStandIn;
        if (target == row->nextTarget) return &nextStandIn;
        if (target == row->backTarget) return &backStandIn;
        return ActivityScene::linkedScene(target);
    }
    eng::Sprite* control = nullptr;
    int controlHits = 0;
};
// Null until start() picks the row of the current case.
const SettingsVariant* PanelLayer::row = nullptr;

using ItemMember = eng::ImageMenuItem* ActivityScene::*;

// What one variant is expected to show. The items are named by pointers to members, because the
// table is built before a layer exists; a test applies them to its layer with layer->*member.
struct PanelCase {
    const char* name;
    const SettingsVariant* row;
    int menuZ;
    // Runs in parallel with lowerImages: entry i of both describes the same item, with tag 1002 +
    // i and an open place 120 * (i + 1) below the settings item. Both lists must have the same
    // length.
    std::vector<ItemMember> lowerItems;       // top to bottom
    std::vector<const char*> lowerImages;
    // Differs from the order on the screen and ends with the settings item, which thereby is drawn
    // over the stack while the panel is closed.
    std::vector<ItemMember> menuOrder;        // as handed to the menu
    const char* settingsSound;
    bool logsClosedFlag;                       // else the layer's tag, -1
    bool closesOnPressElsewhere;
    // True where the fade is started before the click is played, so the next scene is built with
    // no effect on record yet.
    bool nextClickAfterFade;
};

// The variants differ in few points: HairWash has the lower menu and stays open on a press
// elsewhere, MakeUp alone has a back item, and DressUp has neither back nor next. A new variant
// needs a row here to be covered by the tests below.
const PanelCase kCases[] = {
    {"HairWash", &kHairwashPanel, 100,
     {&ActivityScene::homeItem, &ActivityScene::musicItem, &ActivityScene::restartItem, &ActivityScene::nextItem},
     {"home.png", "music_on.png", "Refresh.png", "next.png"},
     {&ActivityScene::restartItem, &ActivityScene::musicItem, &ActivityScene::homeItem, &ActivityScene::nextItem,
      &ActivityScene::settingsItem},
     "Tap_Sound.mp3", false, false, true},
    {"Spa", &kSpaPanel, 1000,
     {&ActivityScene::homeItem, &ActivityScene::musicItem, &ActivityScene::restartItem, &ActivityScene::nextItem},
     {"home.png", "music_on.png", "Refresh.png", "next.png"},
     {&ActivityScene::restartItem, &ActivityScene::musicItem, &ActivityScene::homeItem, &ActivityScene::nextItem,
      &ActivityScene::settingsItem},
     "Tap_Sound.mp3", false, true, true},
    {"MakeUp", &kMakeUpPanel, 1000,
     {&ActivityScene::homeItem, &ActivityScene::musicItem, &ActivityScene::restartItem, &ActivityScene::backItem,
      &ActivityScene::nextItem},
     {"home.png", "music_on.png", "Refresh.png", "back.png", "next.png"},
     {&ActivityScene::restartItem, &ActivityScene::musicItem, &ActivityScene::homeItem, &ActivityScene::backItem,
      &ActivityScene::nextItem, &ActivityScene::settingsItem},
     "Button.mp3", true, true, false},
    {"DressUp", &kDressUpPanel, 1000,
     {&ActivityScene::homeItem, &ActivityScene::musicItem, &ActivityScene::restartItem},
     {"home.png", "music_on.png", "Refresh.png"},
     {&ActivityScene::restartItem, &ActivityScene::musicItem, &ActivityScene::homeItem, &ActivityScene::settingsItem},
     "Button.mp3", true, true, false},
};

// Prints the variant's name in failure messages in place of the raw bytes of the struct.
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class SettingsPanelTest : public GameTest, public ::testing::WithParamInterface<PanelCase> {
protected:
    // Clears the links of earlier runs and sets the row before the scene is built from it. It can
    // be called again within a test; the layer returned earlier is then out of use.
    PanelLayer* start() {
        linkBuilds.clear();
        PanelLayer::row = GetParam().row;
        startEngine(kFrame1080);
        PanelLayer* layer = runFirstScene<PanelLayer>(&PanelLayer::createScene);
        frames(1);
        return layer;
    }
    // Opens the panel and waits 0.5 s until the items have arrived, since a tap on an item aims at
    // where it stands. Both records are cleared last, so a test sees only what its own taps cause.
    PanelLayer* startOpen() {
        PanelLayer* layer = start();
        tapNode(layer->settingsItem);
        seconds(0.5);
        audio().clear();
        log().clear();
        return layer;
    }
    // Keeps the order of the case, top to bottom, so the index can be used for tags, images and
    // places.
    std::vector<eng::ImageMenuItem*> lowerItems(PanelLayer* layer) const {
        std::vector<eng::ImageMenuItem*> items;
        for (ItemMember member : GetParam().lowerItems) items.push_back(layer->*member);
        return items;
    }
    // An item's place on the screen, in design units.
    static eng::Vec2 designPlaceOf(const eng::Node* item) {
        // An item's position is relative to the menu that holds it, so it is taken through the
        // parent to the screen first. Only x is then divided by the grid scale: 55.5 on the screen
        // is 74 in design units.
        const eng::Vec2 world = item->getParent()->convertToWorldSpace(item->getPosition());
        return {world.x / kScaleX, world.y};
    }
    // Allows a small tolerance, as the places are the result of float scaling and of slides added
    // up over many frames.
    static void expectAt(const eng::Node* item, eng::Vec2 designPlace) {
        const eng::Vec2 place = designPlaceOf(item);
        EXPECT_NEAR(place.x, designPlace.x, 1e-3);
        EXPECT_NEAR(place.y, designPlace.y, 1e-3);
    }
    // The log line expected from a press on the settings item. Variants that log the flag print
    // its value before the press, so opening gives "tag=1" and closing "tag=0"; the others print
    // "tag=-1" both times.
    std::string tagLine(bool closedBefore) const {
        return "tag=" + std::to_string(GetParam().logsClosedFlag ? (closedBefore ? 1 : 0) : -1);
    }
};

TEST_P(SettingsPanelTest, StartsClosedWithTheLowerItemsStackedAndDisabled) {
    PanelLayer* layer = start();
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->settingsMenu, nullptr);
    EXPECT_EQ(layer->settingsMenu->getParent(), layer);
    EXPECT_EQ(layer->settingsMenu->getLocalZOrder(), GetParam().menuZ);
    EXPECT_TRUE(layer->settingsClosed);

    // Collected as plain nodes, to match the element type of the menu's children. ElementsAreArray
    // compares the order too, and the last child is the one drawn on top.
    std::vector<eng::Node*> handed;
    for (ItemMember member : GetParam().menuOrder) handed.push_back(layer->*member);
    EXPECT_THAT(layer->settingsMenu->getChildren(), ElementsAreArray(handed)) << "the settings item draws on top";

    EXPECT_EQ(layer->settingsItem->getTag(), 1001);
    EXPECT_EQ(layer->settingsItem->normalImage()->imageFile(), "setting.png");
    const auto lower = lowerItems(layer);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        SCOPED_TRACE(GetParam().lowerImages[i]);
        // Tags count on from the settings item's 1001 down the screen: home 1002, music 1003,
        // restart 1004. With a back item, next moves from 1005 to 1006.
        EXPECT_EQ(lower[i]->getTag(), 1002 + static_cast<int>(i));
        EXPECT_EQ(lower[i]->normalImage()->imageFile(), GetParam().lowerImages[i]);
        EXPECT_FALSE(lower[i]->isEnabled()) << "disabled at once";
        EXPECT_FLOAT_EQ(lower[i]->getScaleX(), kScaleX);
        EXPECT_FLOAT_EQ(lower[i]->getScaleY(), 1);
    }
    // These pointers are null exactly when the row has no such link, and code that uses them has
    // to test for that.
    EXPECT_EQ(layer->nextItem != nullptr, GetParam().row->nextTarget.has_value());
    EXPECT_EQ(layer->backItem != nullptr, GetParam().row->backTarget.has_value());

    // Time for any slide to finish: a panel that has not been touched must still be stacked at
    // (74, 812), with nothing logged and no effect played.
    seconds(0.5);
    expectAt(layer->settingsItem, {74, 812});
    for (eng::ImageMenuItem* item : lower) expectAt(item, {74, 812});
    EXPECT_THAT(gameLog(), IsEmpty());
    EXPECT_THAT(effectsPlayed(), IsEmpty());
}

TEST_P(SettingsPanelTest, TheSettingsItemOpensAndClosesThePanel) {
    PanelLayer* layer = start();
    seconds(0.5);
    audio().clear();
    // All items lie on this point while the panel is closed. The lower ones are disabled, so they
    // cannot take the press from the settings item.
    tapAt({74 * kScaleX, 812});   // on the stack: only the settings item answers
    EXPECT_FALSE(layer->settingsClosed);
    EXPECT_THAT(gameLog(), ElementsAre(tagLine(true)));
    EXPECT_THAT(effectsPlayed(), ElementsAre(GetParam().settingsSound));
    EXPECT_EQ(layer->controlHits, 0);
    seconds(0.5);
    const auto lower = lowerItems(layer);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        EXPECT_TRUE(lower[i]->isEnabled());
        // The items open downwards in steps of 120: 692, 572 and 452, then 332 for a fourth and
        // 212 for MakeUp's fifth.
        expectAt(lower[i], {74, 812 - 120.0f * (i + 1)});
    }

    log().clear();
    tapNode(layer->settingsItem);
    EXPECT_TRUE(layer->settingsClosed);
    EXPECT_THAT(gameLog(), ElementsAre(tagLine(false)));
    // Disabled as soon as the panel is told to close, before the slide back has run, so an item
    // cannot be tapped on its way in.
    for (eng::ImageMenuItem* item : lower) EXPECT_FALSE(item->isEnabled());
    seconds(0.5);
    for (eng::ImageMenuItem* item : lower) expectAt(item, {74, 812});
}

TEST_P(SettingsPanelTest, ASecondPressWhileTheItemsSlideStartsTheOtherHalfAtOnce) {
    PanelLayer* layer = start();
    seconds(0.5);
    audio().clear();
    tapNode(layer->settingsItem);
    seconds(0.2);   // the lower items are still on their way out, enabled
    // The press is accepted during the slide; there is no lock, so both presses log and both play
    // their sound.
    tapNode(layer->settingsItem);
    EXPECT_TRUE(layer->settingsClosed) << "the last press decides";
    EXPECT_THAT(gameLog(), ElementsAre(tagLine(true), tagLine(false)));
    EXPECT_THAT(effectsPlayed(), ElementsAre(GetParam().settingsSound, GetParam().settingsSound));
    EXPECT_EQ(layer->controlHits, 0);
    const auto lower = lowerItems(layer);
    // The closing press disables the items at once, although the opening slide has not finished.
    for (eng::ImageMenuItem* item : lower) EXPECT_FALSE(item->isEnabled());
    seconds(0.6);   // the later-started slide writes last and ends last
    for (eng::ImageMenuItem* item : lower) expectAt(item, {74, 812});
}

TEST_P(SettingsPanelTest, APressElsewhereClosesSilentlyAndStillReachesTheScene) {
    PanelLayer* layer = startOpen();
    tapNode(layer->control);
    EXPECT_EQ(layer->controlHits, 1);
    // The control gets its hit in every variant, but HairWash keeps its panel open. No sound and
    // no log line go with this way of closing, unlike a press on the settings item.
    EXPECT_EQ(layer->settingsClosed, GetParam().closesOnPressElsewhere);
    EXPECT_THAT(effectsPlayed(), IsEmpty());
    EXPECT_THAT(gameLog(), IsEmpty());
    // The items follow the flag: they stay usable exactly where the panel stayed open.
    for (eng::ImageMenuItem* item : lowerItems(layer)) EXPECT_EQ(item->isEnabled(), !GetParam().closesOnPressElsewhere);
}

TEST_P(SettingsPanelTest, APressOnAnOpenItemRunsOnlyThatItem) {
    PanelLayer* layer = startOpen();
    // Puts the control right under the home item, so one press would hit both if the menu let it
    // through. At its usual place the check for no hits would prove nothing.
    layer->control->setPosition(layer->homeItem->getParent()->convertToWorldSpace(layer->homeItem->getPosition()));
    tapNode(layer->homeItem);
    EXPECT_EQ(layer->controlHits, 0) << "the menu claimed the press";
    // The scene's handler, which would have closed the panel, never saw this press.
    EXPECT_FALSE(layer->settingsClosed);
    EXPECT_THAT(effectsPlayed(), ElementsAre("Tap_Sound.mp3"));
    seconds(0.5);
    EXPECT_NE(runningLayerAs<HelloWorld>(), nullptr);
}

TEST_P(SettingsPanelTest, TheMusicItemSwitchesTheSoundOffAndOn) {
    PanelLayer* layer = startOpen();
    tapNode(layer->musicItem);
    EXPECT_EQ(MUSIC, 0);
    EXPECT_EQ(layer->musicItem->normalImage()->imageFile(), "music_off.png");
    EXPECT_EQ(layer->musicItem->pressedImage()->imageFile(), "music_on.png");
    // The order matters: the click has to start while the switch is still on, or it would not be
    // heard.
    EXPECT_THAT(audio().callNames(), ElementsAre("playEffect", "pauseBackgroundMusic", "setEffectsVolume"));
    EXPECT_EQ(audio().calls()[0].file, "Tap_Sound.mp3") << "heard when switching off";
    EXPECT_EQ(audio().calls()[2].volume, 0.0f);
    EXPECT_FALSE(layer->settingsClosed) << "the panel stays open";

    audio().clear();
    tapNode(layer->musicItem);
    EXPECT_EQ(MUSIC, 1);
    EXPECT_EQ(layer->musicItem->normalImage()->imageFile(), "music_on.png");
    // No playEffect this time, as the sound was still off when the item was tapped.
    EXPECT_THAT(audio().callNames(), ElementsAre("resumeBackgroundMusic", "setEffectsVolume"));
    EXPECT_EQ(audio().calls()[1].volume, 5.0f);
}

TEST_P(SettingsPanelTest, ASceneBuiltWithTheSoundOffShowsAndAppliesIt) {
    // Set before start(), because the panel picks its music image and applies the switch while the
    // scene is being built.
    MUSIC = 0;
    PanelLayer* layer = start();
    EXPECT_EQ(layer->musicItem->normalImage()->imageFile(), "music_off.png");
    EXPECT_THAT(audio().callNames(), ElementsAre("pauseBackgroundMusic", "setEffectsVolume"));
    EXPECT_EQ(audio().calls()[1].volume, 0.0f);
    seconds(0.5);
    // Two taps on different items, so the silence is shown for the settings item and for a link
    // alike.
    tapNode(layer->settingsItem);
    seconds(0.5);
    tapNode(layer->restartItem);
    EXPECT_THAT(effectsPlayed(), IsEmpty()) << "no item plays a sound while the sound is off";
    EXPECT_EQ(MUSIC, 0);
}

TEST_P(SettingsPanelTest, ASceneBuiltWithTheSoundOnResumesTheMusicAtVolume5) {
    // The switch is not set here; the case relies on a test beginning with the sound on.
    PanelLayer* layer = start();
    EXPECT_EQ(layer->musicItem->normalImage()->imageFile(), "music_on.png");
    EXPECT_THAT(audio().callNames(), ElementsAre("resumeBackgroundMusic", "setEffectsVolume"));
    EXPECT_EQ(audio().calls()[1].volume, 5.0f);
}

TEST_P(SettingsPanelTest, RestartClicksResumesTheDirectorAndBuildsANewScene) {
    PanelLayer* layer = startOpen();
    // A paused director still delivers the tap, and the item has to resume it.
    eng::Director::instance().pause();
    tapNode(layer->restartItem);
    EXPECT_FALSE(eng::Director::instance().isPaused());
    EXPECT_THAT(effectsPlayed(), ElementsAre("Tap_Sound.mp3"));
    // Fatal, as the next lines index the first entry. Exactly one build also shows that a tap does
    // not create the scene twice.
    ASSERT_EQ(linkBuilds.size(), 1u);
    EXPECT_EQ(linkBuilds[0].target, "restart");
    EXPECT_EQ(linkBuilds[0].effectsBefore, 1u) << "the click comes first";
    seconds(0.5);
    ASSERT_NE(runningLayerAs<StandInLayer>(), nullptr);
    EXPECT_EQ(runningLayerAs<StandInLayer>()->target, "restart");
}

TEST_P(SettingsPanelTest, NextAndBackLeadOnWithTheirClickInTheVariantsOrder) {
    PanelLayer* layer = startOpen();
    // Only the MakeUp variant gets in here.
    if (layer->backItem) {
        tapNode(layer->backItem);
        ASSERT_EQ(linkBuilds.size(), 1u);
        EXPECT_EQ(linkBuilds[0].target, "back");
        EXPECT_EQ(linkBuilds[0].effectsBefore, 1u) << "the click comes first";
        EXPECT_THAT(effectsPlayed(), ElementsAre("Tap_Sound.mp3"));
        // The tap has already led away from the scene, so next needs a panel of its own. The new
        // start also empties linkBuilds, which is why the count below is again one, and the old
        // layer pointer must be replaced.
        PanelLayer* again = startOpen();
        layer = again;
    }
    // DressUp ends here: it has no next item, and a tap on null must not be tried.
    if (!layer->nextItem) {
        EXPECT_FALSE(GetParam().row->nextTarget.has_value());
        return;
    }
    tapNode(layer->nextItem);
    ASSERT_EQ(linkBuilds.size(), 1u);
    EXPECT_EQ(linkBuilds[0].target, "next");
    // HairWash and Spa start the fade first, so the scene is built with 0 effects on record;
    // MakeUp clicks first and has 1. The click itself is played once either way, as the next check
    // shows.
    EXPECT_EQ(linkBuilds[0].effectsBefore, GetParam().nextClickAfterFade ? 0u : 1u);
    EXPECT_THAT(effectsPlayed(), ElementsAre("Tap_Sound.mp3"));
    seconds(0.5);
    ASSERT_NE(runningLayerAs<StandInLayer>(), nullptr);
    EXPECT_EQ(runningLayerAs<StandInLayer>()->target, "next");
}

// The variant's name becomes part of the test name, so it has to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Variants, SettingsPanelTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsVariantRows, LinkTheScenesOfTheGame) {
    // The row is held by reference to the game's own table entry; a null factory stands for a link
    // the variant does not have.
    struct Links {
        const SettingsVariant& row;
        SceneFactory restart, next, back;
    };
    const Links rows[] = {
        {kHairwashPanel, &HairwashScene::createScene, &SpaScene::createScene, nullptr},
        {kSpaPanel, &SpaScene::createScene, &MakeUpScene::createScene, nullptr},
        {kMakeUpPanel, &MakeUpScene::createScene, &DressUpScene::createScene, &SpaScene::createScene},
        {kDressUpPanel, &DressUpScene::createScene, nullptr, nullptr},
    };
    // Turns a missing target into a null factory, so both kinds of row can be compared in the same
    // way and an empty optional is never dereferenced.
    const auto factoryOf = [](std::optional<SceneId> target) { return target ? sceneFactory(*target) : nullptr; };
    for (const Links& links : rows) {
        SCOPED_TRACE(links.row.sceneClass);
        EXPECT_EQ(sceneFactory(links.row.restartTarget), links.restart);
        EXPECT_EQ(factoryOf(links.row.nextTarget), links.next);
        EXPECT_EQ(factoryOf(links.row.backTarget), links.back);
        // Not a repetition of the factory checks: a target that is set but has no factory would
        // also compare equal to null there, and only has_value() tells it from a link that is
        // absent.
        EXPECT_EQ(links.row.nextTarget.has_value(), links.next != nullptr);
        EXPECT_EQ(links.row.backTarget.has_value(), links.back != nullptr);
    }
}

}  // namespace
}  // namespace game
