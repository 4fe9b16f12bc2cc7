// Presses that the settings panel's menu takes, played through the real
// program as a player's script and checked from its dumps and events: a
// finger whose end was lost lets its tool go even when its next press lands
// on the panel, and a second finger on the open panel neither closes it nor
// reaches the control drawn under it, while the first finger's item still
// runs at its lift.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "support/design_grid.hpp"
#include "support/json_reader.hpp"
#include "support/run_output.hpp"
#include "support/run_program.hpp"

namespace desktop::testing {
namespace {

namespace fs = std::filesystem;

// A script in design units, written out as frame pixels of one frame.
class ScriptWriter {
public:
    explicit ScriptWriter(eng::Size frame) : grid_{frame} {}

    // From the home screen to an activity: play, then its button on the select.
    ScriptWriter& openActivity(float buttonX, float buttonY) {
        return line("wait 2").touch("tap", 615, 288).line("wait 1").touch("tap", buttonX, buttonY).line("wait 1");
    }
    ScriptWriter& touch(const char* verb, float x, float y, std::optional<int> id = std::nullopt) {
        text_ += std::string(verb) + " " + grid_.at(x, y) + (id ? " " + std::to_string(*id) : "") + "\n";
        return *this;
    }
    ScriptWriter& line(const std::string& text) {
        text_ += text + "\n";
        return *this;
    }
    const std::string& text() const { return text_; }
    std::string size() const {
        return std::to_string(static_cast<int>(grid_.frame.width)) + "x" +
               std::to_string(static_cast<int>(grid_.frame.height));
    }
    float scaleX() const { return grid_.scaleX(); }
    float visibleWidth() const { return grid_.visibleWidth(); }

private:
    FrameGrid grid_;
    std::string text_;
};

// The activity buttons of the select, in design units.
enum class Activity { HairWash, Spa, MakeUp, DressUp };
void open(ScriptWriter& script, Activity activity) {
    constexpr eng::Vec2 kButtons[] = {{206, 689}, {556, 513}, {210, 324}, {556, 138}};
    const eng::Vec2 button = kButtons[static_cast<int>(activity)];
    script.openActivity(button.x, button.y);
}

// The settings panel's items, open, in design units.
constexpr eng::Vec2 kSettingsItem{74, 812};
constexpr eng::Vec2 kHomeItem{74, 692};
constexpr eng::Vec2 kMusicItem{74, 572};
constexpr eng::Vec2 kRestartItem{74, 452};
constexpr const char* kPanelItemSound = "Tap_Sound.mp3";   // the hair wash's and spa's, and the lower items'

// One run of the program in a folder of its own, removed afterwards.
class ScriptRun : public ::testing::Test {
protected:
    void SetUp() override {
        home_ = fs::current_path();
        // A parameterised test's name holds a '/'.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        folder_ = freshFolder("panel-presses-" + name);
        fs::current_path(folder_);
    }
    void TearDown() override {
        fs::current_path(home_);
        fs::remove_all(folder_);
    }

    void play(const ScriptWriter& script) {
        writeFile("s.txt", script.text());
        const RunResult run = runMakeover(
            {"--headless", "--size", script.size(), "--script", "s.txt", "--events", "events.jsonl"});
        ASSERT_EQ(run.status, 0) << run.errors << "\n" << script.text();
        EXPECT_EQ(run.errors.find("warning"), std::string::npos) << run.errors;
        events = readJsonLines("events.jsonl");
    }

    static JsonValue dump(const std::string& name) { return readJsonFile(name); }

    bool isAudio(std::size_t i, const char* call) const {
        return events[i]["type"].string() == "audio" && events[i]["call"].string() == call;
    }

    // The index of the last effect played from `file`, or of the events' end.
    std::size_t lastPlayOf(const std::string& file) const {
        for (std::size_t i = events.size(); i-- > 0;)
            if (isAudio(i, "playEffect") && events[i]["file"].string() == file) return i;
        return events.size();
    }

    // The effects played after the panel's first opening: the settings item
    // logs "tag=%d" and then plays its sound.
    std::vector<std::string> soundsAfterThePanelOpened() const {
        auto isSettingsLog = [this](std::size_t i) {
            return events[i]["type"].string() == "log" && events[i]["text"].string().starts_with("tag=");
        };
        std::size_t i = 0;
        while (i < events.size() && !isSettingsLog(i)) ++i;
        while (i < events.size() && !isAudio(i, "playEffect")) ++i;
        std::vector<std::string> out;
        for (++i; i < events.size(); ++i)
            if (isAudio(i, "playEffect")) out.push_back(events[i]["file"].string());
        return out;
    }

    // Whether every looping `file` the game started was stopped before the
    // event at `before`.
    bool loopsStoppedBefore(const std::string& file, std::size_t before) const {
        std::vector<double> playing;
        for (std::size_t i = 0; i < before && i < events.size(); ++i) {
            if (isAudio(i, "playEffect") && events[i]["loop"].boolean() && events[i]["file"].string() == file)
                playing.push_back(events[i]["id"].number());
            if (isAudio(i, "stopEffect")) std::erase(playing, events[i]["id"].number());
        }
        return playing.empty();
    }

    std::vector<JsonValue> events;

private:
    fs::path home_;
    std::string folder_;
};

// --- a lost end whose next press the panel takes --------------------------------

// Where a tool's release leaves the first node showing an image.
struct ToolHome {
    const char* image;
    float x, y;   // design units
};

struct LostEndCase {
    const char* name;
    Activity activity;
    void (*beforeTheLostEnd)(ScriptWriter&);   // finger 1's press and drag, and all before it
    eng::Vec2 lostEndLandsOn;                  // finger 1's next press and lift
    const char* loop;                          // the held tool's loop, if it has one
    ToolHome home;
    const char* hiddenAgain;                   // the first node showing it is hidden again; may be null
    bool soundSwitchedOff;                     // the press landed on the music item
};

// The scripts, at 768 × 1024: the spa's shower from page 1.
void spaShower(ScriptWriter& s) {
    s.touch("down", 384, 80, 1).touch("move", 380, 424, 1).touch("move", 380, 524, 1);
}
// The hair wash's first shampoo, dragged onto the head.
void hairWashShampoo(ScriptWriter& s) {
    s.touch("down", 230, 140, 1).touch("move", 300, 324, 1).touch("move", 373, 542, 1).touch("move", 380, 524, 1);
}
// The spa's first lotion applier, from page 2.
void spaLotion(ScriptWriter& s) {
    s.touch("tap", 714, 235).line("wait 1");
    s.touch("down", 130, 100, 1).touch("move", 250, 324, 1).touch("move", 380, 524, 1);
}
// The panel opened first: in the hair wash no press elsewhere closes it.
void hairWashShampooUnderTheOpenPanel(ScriptWriter& s) {
    s.touch("tap", kSettingsItem.x, kSettingsItem.y).line("wait 1");
    hairWashShampoo(s);
}
// In the spa a press elsewhere closes it, so a second finger opens it while
// the first holds the shower.
void spaShowerThenASecondFingerOpensThePanel(ScriptWriter& s) {
    spaShower(s);
    s.touch("down", kSettingsItem.x, kSettingsItem.y, 2).touch("up", kSettingsItem.x, kSettingsItem.y, 2);
    s.line("wait 1");
}

// The shower back on page 1 and its head gone from the face; the shampoo's
// hand below the screen and the heroine's eyes open again.
constexpr ToolHome kShowerHome{"spasection_shower.png", 384, 80};
constexpr const char* kShowerHead = "spasection_shower_back.png";
constexpr ToolHome kShampooHandHome{"hand.png", 384, -500};
constexpr const char* kClosedEyes = "spasection_close-eyes.png";

const LostEndCase kLostEndCases[] = {
    {"SpaShowerOnTheSettingsItem", Activity::Spa, spaShower, kSettingsItem, "Shower.mp3", kShowerHome, kShowerHead,
     false},
    {"HairWashShampooOnTheSettingsItem", Activity::HairWash, hairWashShampoo, kSettingsItem, "Mask.mp3",
     kShampooHandHome, kClosedEyes, false},
    {"SpaLotionApplierOnTheSettingsItem", Activity::Spa, spaLotion, kSettingsItem, nullptr,
     {"spasection_lotion_aaply.png", 200, 120}, nullptr, false},
    {"HairWashShampooOnTheMusicItem", Activity::HairWash, hairWashShampooUnderTheOpenPanel, kMusicItem, "Mask.mp3",
     kShampooHandHome, kClosedEyes, true},
    {"SpaShowerOnTheMusicItem", Activity::Spa, spaShowerThenASecondFingerOpensThePanel, kMusicItem, "Shower.mp3",
     kShowerHome, kShowerHead, true},
};

void PrintTo(const LostEndCase& c, std::ostream* out) { *out << c.name; }

class LostTouchEndScriptTest : public ScriptRun, public ::testing::WithParamInterface<LostEndCase> {};

// Finger 1 drags a tool; its end is lost, and its next press and lift land
// on a panel item. The tool goes home at that press, its loop stops there,
// and the item still runs at the lift.
TEST_P(LostTouchEndScriptTest, TheToolGoesHomeBeforeThePanelItemRuns) {
    const LostEndCase& c = GetParam();
    ScriptWriter script({768, 1024});
    open(script, c.activity);
    c.beforeTheLostEnd(script);
    script.touch("down", c.lostEndLandsOn.x, c.lostEndLandsOn.y, 1);
    script.touch("up", c.lostEndLandsOn.x, c.lostEndLandsOn.y, 1);
    script.line("wait 3.5").line("dump after.json");
    play(script);

    const JsonValue after = dump("after.json");
    const JsonValue& tool = nodeWithImage(after, c.home.image);
    EXPECT_NEAR(tool["x"].number(), c.home.x * script.scaleX(), 0.5);
    EXPECT_NEAR(tool["y"].number(), c.home.y, 0.5);
    EXPECT_TRUE(tool["visible"].boolean());
    if (c.hiddenAgain) {
        EXPECT_FALSE(nodeWithImage(after, c.hiddenAgain)["visible"].boolean()) << c.hiddenAgain;
    }
    for (const JsonValue& node : after["nodes"].array()) {
        if (!node["plist"].isNull() && node["plist"].string() == "water_Shower.plist") {
            EXPECT_EQ(node["x"].number(), 2000) << "a spray is left on the face";
        }
    }

    // The item's sound comes at the lift, after the press that released.
    const std::size_t itemRan = lastPlayOf(kPanelItemSound);
    ASSERT_LT(itemRan, events.size()) << "the panel item did not run";
    if (c.loop) {
        EXPECT_TRUE(loopsStoppedBefore(c.loop, itemRan)) << c.loop << " plays on";
    }
    EXPECT_EQ(after["MUSIC"].number(), c.soundSwitchedOff ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(OnThePanel, LostTouchEndScriptTest, ::testing::ValuesIn(kLostEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- a second finger on the open panel ----------------------------------------------

struct SecondFingerCase {
    const char* name;
    Activity activity;
    eng::Vec2 first, second;   // the items finger 1 holds and finger 2 presses
    const char* sceneAfter;
    std::vector<std::string> soundsOfTheFingers;
    int musicAfter;
    std::optional<bool> panelOpenAfter;   // while the scene stays
};

const SecondFingerCase kSecondFingerCases[] = {
    // Finger 1's home runs at its lift; finger 2's restart never does.
    {"MakeUpHomeHeldRestartPressed", Activity::MakeUp, kHomeItem, kRestartItem, "HelloWorld", {kPanelItemSound}, 1,
     std::nullopt},
    // The music item lies over the hair button: no hair thumbnail slides in
    // and the settings item closes the panel at finger 1's lift.
    {"DressUpSettingsHeldMusicPressed", Activity::DressUp, kSettingsItem, kMusicItem, "DressUpScene", {"Button.mp3"},
     1, false},
    {"DressUpMusicHeldSettingsPressed", Activity::DressUp, kMusicItem, kSettingsItem, "DressUpScene",
     {kPanelItemSound}, 0, true},
};

enum class Fingers { SecondLiftsFirst, SecondLiftsLast, BothPressesInOneFrame };
constexpr const char* kFingersNames[] = {"SecondLiftsFirst", "SecondLiftsLast", "BothPressesInOneFrame"};

void PrintTo(const SecondFingerCase& c, std::ostream* out) { *out << c.name; }
void PrintTo(Fingers fingers, std::ostream* out) { *out << kFingersNames[static_cast<int>(fingers)]; }

class SecondFingerOnThePanelScriptTest
    : public ScriptRun,
      public ::testing::WithParamInterface<std::tuple<SecondFingerCase, Fingers>> {};

// The panel open, finger 1 down on one item and finger 2 on another: the
// menu takes finger 2's press, so the scene never closes the panel under
// finger 1 nor sees the press, and only finger 1's item runs.
TEST_P(SecondFingerOnThePanelScriptTest, OnlyTheFirstFingersItemRuns) {
    const auto& [c, fingers] = GetParam();
    ScriptWriter script({540, 960});
    open(script, c.activity);
    script.touch("tap", kSettingsItem.x, kSettingsItem.y).line("wait 1");
    const bool together = fingers == Fingers::BothPressesInOneFrame;
    if (together) script.line("together");
    script.touch("down", c.first.x, c.first.y, 1).touch("down", c.second.x, c.second.y, 2);
    if (together) script.line("end");
    script.line("wait 0.6");
    if (fingers == Fingers::SecondLiftsLast) {
        script.touch("up", c.first.x, c.first.y, 1).touch("up", c.second.x, c.second.y, 2);
    } else {
        script.touch("up", c.second.x, c.second.y, 2).touch("up", c.first.x, c.first.y, 1);
    }
    script.line("wait 1").line("dump after.json");
    play(script);

    const JsonValue after = dump("after.json");
    EXPECT_EQ(after["scene"].string(), c.sceneAfter);
    EXPECT_EQ(soundsAfterThePanelOpened(), c.soundsOfTheFingers) << "after the panel opened";
    EXPECT_EQ(after["MUSIC"].number(), c.musicAfter);
    if (c.panelOpenAfter) {
        EXPECT_EQ(nodeWithImage(after, "home.png")["enabled"].boolean(), *c.panelOpenAfter);
    }
    for (const JsonValue& node : after["nodes"].array()) {
        if (node["image"].isNull() || node["image"].string().rfind("dressup_hair_thumb_", 0) != 0) continue;
        EXPECT_GE(node["worldBox"].array()[0].number(), script.visibleWidth()) << node["image"].string();
    }
}

INSTANTIATE_TEST_SUITE_P(
    TwoFingers, SecondFingerOnThePanelScriptTest,
    ::testing::Combine(::testing::ValuesIn(kSecondFingerCases),
                       ::testing::Values(Fingers::SecondLiftsFirst, Fingers::SecondLiftsLast,
                                         Fingers::BothPressesInOneFrame)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + "_" +
               kFingersNames[static_cast<int>(std::get<1>(info.param))];
    });

}  // namespace
}  // namespace desktop::testing
