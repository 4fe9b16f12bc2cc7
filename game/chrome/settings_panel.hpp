// The settings panel every activity scene builds into its own layer, and
// the activity-scene base that carries its members and callbacks. The four
// scenes differ only by their row of the variant table.
#pragma once

#include <optional>
#include <vector>

#include "app/scenes.hpp"
#include "chrome/screen.hpp"

namespace eng {
class ImageMenuItem;
class Menu;
class MenuItem;
}  // namespace eng

namespace game {

enum class PanelSound { TapSound, TapSound2 };
// What settings_Action logs as "tag=%d".
enum class TagLogValue { LayerTag, ClosedFlag };

struct SettingsVariant {
    const char* sceneClass;
    int menuZ;
    PanelSound settingsSound;
    TagLogValue tagLog;
    bool nextSoundAfterFade;
    bool closesOnPressElsewhere;
    SceneId restartTarget;
    std::optional<SceneId> nextTarget;   // none without a next item
    std::optional<SceneId> backTarget;   // none without a back item
};

class ActivityScene : public Screen {
public:
    // The first step of the spa, make-up and dress-up set-ups, right after
    // the base set-up: the host's "LoadingChartboost" command.
    void sendLoadingCommand();
    // The last steps of every activity set-up, after its own nodes: the
    // panel, the current sound switch, then the touch listener.
    void finishSetUp();

    // Builds the panel (items, menu, closed state); the scene calls it after
    // its own nodes, right before registerTouchListener.
    void settings_Setup();
    // Shows and applies the current MUSIC (right after settings_Setup).
    void settings_ApplyMusic();
    void settings_Open();
    void settings_Close();

    // Menu callbacks.
    void settings_Action(eng::MenuItem* item);
    void IsSound(eng::MenuItem* item);
    void HomeMethod(eng::MenuItem* item);
    void restartgame(eng::MenuItem* item);
    void Next_MakeUp(eng::MenuItem* item);
    void Prev_MakeUp(eng::MenuItem* item);

    void TapSound();     // "Button.mp3"
    void TapSound2();    // "Tap_Sound.mp3"

    // The spa, make-up and dress-up touch-began step right after
    // storeTouchPoint: an open panel closes silently. Does nothing in a
    // variant whose panel stays open (the hair wash).
    void closePanelOnPressElsewhere();

    eng::ImageMenuItem* settingsItem = nullptr;
    eng::ImageMenuItem* homeItem = nullptr;
    eng::ImageMenuItem* musicItem = nullptr;
    eng::ImageMenuItem* restartItem = nullptr;
    eng::ImageMenuItem* nextItem = nullptr;
    eng::ImageMenuItem* backItem = nullptr;
    eng::Menu* settingsMenu = nullptr;
    bool settingsClosed = false;

protected:
    explicit ActivityScene(const SettingsVariant& variant) : variant_(&variant) {}

    // The scene the home, restart, next and back items lead to for an id:
    // the game's own scene of that id.
    virtual SceneFactory linkedScene(SceneId target) const;

private:
    // A row of the panel's column: 0 is the settings item and the stack place.
    eng::Vec2 panelPlace(int row) const;
    // The lower items of this variant, top to bottom.
    std::vector<eng::ImageMenuItem*> lowerItems() const;
    // The music item's image, the background music and the effects volume.
    void showSoundSwitch(bool on);

    const SettingsVariant* variant_;
};

}  // namespace game
