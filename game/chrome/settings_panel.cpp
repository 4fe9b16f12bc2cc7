// The settings panel of every activity scene: its items, its two states,
// the sound switch and the ways out of the scene. The variants are rows.
#include "chrome/settings_panel.hpp"

#include <optional>
#include <vector>

#include "app/admob_helper.hpp"
#include "app/program_state.hpp"
#include "engine/actions.hpp"
#include "engine/audio.hpp"
#include "engine/director.hpp"
#include "engine/log.hpp"
#include "engine/menu.hpp"

namespace game {

namespace {

constexpr const char* kLoadingCommand = "LoadingChartboost";
constexpr float kSlideSeconds = 0.5f;
constexpr int kFirstTag = 1001;
// Equal to kFirstTag because the settings item is row 0 of the panel.
constexpr int kSettingsTag = 1001;
// Places are offsets from the menu's origin, the window centre: the
// settings item (also the stack place) at (-310, 300), each lower item 120 below.
constexpr double kColumnX = -310;
constexpr double kTopY = 300;
constexpr double kRowStep = 120;
constexpr float kSoundOnVolume = 5.0f;
constexpr float kSoundOffVolume = 0;

constexpr const char* kMusicOnImage = "music_on.png";
constexpr const char* kMusicOffImage = "music_off.png";

// Member pointers let the single loop in settings_Setup create each item, store it in its own
// field and bind its callback. A new item needs a row here and an entry in kMenuOrder; without the
// latter it would be built but never handed to the menu.
struct PanelItemRow {
    const char* image;
    eng::ImageMenuItem* ActivityScene::*member;
    void (ActivityScene::*callback)(eng::MenuItem*);
    // The link a variant needs for this item; null for the items every panel has.
    std::optional<SceneId> SettingsVariant::*link = nullptr;
};

// Top to bottom: the settings item, then the lower items.
constexpr PanelItemRow kPanelItems[] = {
    {"setting.png", &ActivityScene::settingsItem, &ActivityScene::settings_Action},
    {"home.png", &ActivityScene::homeItem, &ActivityScene::HomeMethod},
    {kMusicOnImage, &ActivityScene::musicItem, &ActivityScene::IsSound},
    {"Refresh.png", &ActivityScene::restartItem, &ActivityScene::restartgame},
    {"back.png", &ActivityScene::backItem, &ActivityScene::Prev_MakeUp, &SettingsVariant::backTarget},
    {"next.png", &ActivityScene::nextItem, &ActivityScene::Next_MakeUp, &SettingsVariant::nextTarget},
};

// The order the menu is handed its items in: each draws above the ones
// before it, so the settings item, last, covers the stack.
constexpr eng::ImageMenuItem* ActivityScene::*kMenuOrder[] = {
    &ActivityScene::restartItem, &ActivityScene::musicItem, &ActivityScene::homeItem,
    &ActivityScene::backItem,    &ActivityScene::nextItem,  &ActivityScene::settingsItem,
};

}  // namespace

// Row 0 is (-310, 300) and row 3 is (-310, -60), before design scales them.
eng::Vec2 ActivityScene::panelPlace(int row) const { return design(kColumnX, kTopY - kRowStep * row); }

// Follows the order of kPanelItems and skips items this variant did not build, so the n-th entry,
// counted from 1, is the item settings_Setup put in row n. settings_Open relies on that match.
std::vector<eng::ImageMenuItem*> ActivityScene::lowerItems() const {
    std::vector<eng::ImageMenuItem*> items;
    for (const PanelItemRow& row : kPanelItems)
        if (eng::ImageMenuItem* item = this->*row.member; item && item != settingsItem) items.push_back(item);
    return items;
}

void ActivityScene::settings_Setup() {
    int row = 0;
    for (const PanelItemRow& itemRow : kPanelItems) {
        // A skipped item leaves its member null and does not advance row, so the column has no
        // gap. Without a back target, the next item takes row 4: tag 1005 and height 300 - 480 =
        // -180.
        if (itemRow.link && !(variant_->*itemRow.link)) continue;
        auto callback = [this, member = itemRow.callback](eng::MenuItem* item) { (this->*member)(item); };
        eng::ImageMenuItem* item = eng::ImageMenuItem::create(itemRow.image, itemRow.image, callback);
        item->setPosition(panelPlace(row));
        item->setTag(kFirstTag + row);
        item->setScaleX(scaleX);
        item->setScaleY(scaleY);
        this->*itemRow.member = item;
        ++row;
    }

    std::vector<eng::MenuItem*> menuItems;
    for (eng::ImageMenuItem* ActivityScene::*member : kMenuOrder)
        if (this->*member) menuItems.push_back(this->*member);
    settingsMenu = eng::Menu::createWithItems(menuItems);
    addChild(settingsMenu, variant_->menuZ);

    // The items were created at their open places, so the panel starts unfolded and slides up into
    // the stack. They are disabled at once, not when the slide ends.
    for (eng::ImageMenuItem* item : lowerItems()) {
        item->runAction(eng::MoveTo::create(kSlideSeconds, panelPlace(0)));
        item->setEnabled(false);
    }
    settingsClosed = true;
}

// Needs the music item, so settings_Setup must have run. It brings the picture and the audio
// engine in line with MUSIC without changing MUSIC.
void ActivityScene::settings_ApplyMusic() { showSoundSwitch(MUSIC == 1); }

void ActivityScene::settings_Open() {
    // Starts at 1 because row 0 belongs to the settings item, which does not move.
    int row = 1;
    for (eng::ImageMenuItem* item : lowerItems()) {
        item->runAction(eng::MoveTo::create(kSlideSeconds, panelPlace(row++)));
        item->setEnabled(true);
    }
    settingsClosed = false;
}

void ActivityScene::settings_Close() {
    for (eng::ImageMenuItem* item : lowerItems()) {
        // Disabled as the slide begins, so an item on its way back to the stack no longer takes
        // presses.
        item->setEnabled(false);
        item->runAction(eng::MoveTo::create(kSlideSeconds, panelPlace(0)));
    }
    settingsClosed = true;
}

void ActivityScene::settings_Action(eng::MenuItem*) {
    // Read before the toggle: ClosedFlag logs 1 for the press that opens the panel and 0 for the
    // one that closes it.
    const int logged = variant_->tagLog == TagLogValue::LayerTag ? getTag() : (settingsClosed ? 1 : 0);
    eng::log("tag=%d", logged);
    if (settingsItem->getTag() != kSettingsTag) return;
    if (variant_->settingsSound == PanelSound::TapSound)
        TapSound();
    else
        TapSound2();
    if (settingsClosed)
        settings_Open();
    else
        settings_Close();
}

void ActivityScene::IsSound(eng::MenuItem*) {
    // Through the gate, so the click is heard only when switching the sound off.
    TapSound2();
    // Any value other than 0 counts as on here, so the press turns the sound off; afterwards MUSIC
    // is exactly 0 or 1, the value the gate in PlaySound compares with.
    const bool turnOn = MUSIC == 0;
    showSoundSwitch(turnOn);
    MUSIC = turnOn ? 1 : 0;
}

// Takes the wanted state as a parameter because IsSound calls it before MUSIC has changed; reading
// MUSIC here would apply the old state.
void ActivityScene::showSoundSwitch(bool on) {
    eng::AudioEngine& audio = eng::AudioEngine::instance();
    musicItem->setNormalImage(on ? kMusicOnImage : kMusicOffImage);
    if (on)
        audio.resumeBackgroundMusic();
    else
        audio.pauseBackgroundMusic();
    audio.setEffectsVolume(on ? kSoundOnVolume : kSoundOffVolume);
}

void ActivityScene::HomeMethod(eng::MenuItem*) {
    TapSound2();
    fadeToScene(linkedScene(SceneId::Home));
}

void ActivityScene::restartgame(eng::MenuItem*) {
    TapSound2();
    // Only restart resumes the director; home, next and back leave its state as they find it.
    eng::Director::instance().resume();
    fadeToScene(linkedScene(variant_->restartTarget));
}

// Dereferences nextTarget unchecked. That holds because settings_Setup builds the next item only
// when the variant has that target; calling this directly needs the same condition. The two
// branches differ only in whether the tap sound comes before or after the fade is requested.
void ActivityScene::Next_MakeUp(eng::MenuItem*) {
    if (variant_->nextSoundAfterFade) {
        fadeToScene(linkedScene(*variant_->nextTarget));
        TapSound2();
    } else {
        TapSound2();
        fadeToScene(linkedScene(*variant_->nextTarget));
    }
}

// Needs backTarget to be set, which the existence of the back item guarantees.
void ActivityScene::Prev_MakeUp(eng::MenuItem*) {
    TapSound2();
    fadeToScene(linkedScene(*variant_->backTarget));
}

// Home, restart, next and back all ask here, so one override redirects every way out of the scene.
// Returning an empty factory makes fadeToScene stay on the present scene.
SceneFactory ActivityScene::linkedScene(SceneId target) const { return sceneFactory(target); }

void ActivityScene::TapSound() { PlaySound("Button.mp3"); }

void ActivityScene::TapSound2() { PlaySound("Tap_Sound.mp3"); }

void ActivityScene::sendLoadingCommand() { AdmobHelper::getInstance()->openURL(kLoadingCommand); }

// The order is fixed: settings_ApplyMusic uses the music item that settings_Setup creates, and
// touches are only let in once the panel exists.
void ActivityScene::finishSetUp() {
    settings_Setup();
    settings_ApplyMusic();
    registerTouchListener();
}

// Calls settings_Close directly, not settings_Action, so there is no sound and no log line. The
// settingsClosed test keeps ordinary presses from starting the slides again.
void ActivityScene::closePanelOnPressElsewhere() {
    if (variant_->closesOnPressElsewhere && !settingsClosed) settings_Close();
}

}  // namespace game
