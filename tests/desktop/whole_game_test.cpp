// One headless run through the whole game that stands, checked from its
// dumps, events and screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/texture.hpp"
#include "support/design_grid.hpp"
#include "support/json_reader.hpp"
#include "support/run_output.hpp"
#include "support/run_program.hpp"

namespace desktop::testing {
namespace {

const FrameGrid kGrid{{540, 960}};   // visible 576 × 1024: scaleX 0.75

// The activity-select buttons (design points), the scenes they open, and
// the rows of their settings panels' back and next items (0: none).
struct Activity {
    const char* name;
    float x, y;
    const char* sceneClass;
    int backRow, nextRow;
};
constexpr Activity kActivities[] = {
    {"hairwash", 206, 689, "HairwashScene", 0, 4},
    {"spa", 556, 513, "SpaScene", 0, 4},
    {"makeup", 210, 324, "MakeUpScene", 4, 5},
    {"dressup", 556, 138, "DressUpScene", 0, 0},
};
constexpr eng::Vec2 kPlay{615, 288}, kBack{70, 865};
// The panel: settings at (74, 812), then home, music, restart, back, next,
// each 120 units lower once it is open.
constexpr float kPanelX = 74, kPanelTop = 812, kPanelStep = 120;
constexpr int kHomeRow = 1, kRestartRow = 3;

std::string tap(eng::Vec2 design, double wait) {
    return "tap " + kGrid.at(design.x, design.y) + "\nwait " + std::to_string(wait) + "\n";
}
std::string panel(int row) {
    return tap({kPanelX, kPanelTop}, 0.6) + tap({kPanelX, kPanelTop - kPanelStep * static_cast<float>(row)}, 1);
}

std::string script() {
    std::string s = "screenshot start.png\nwait 2\ndump home.json\nscreenshot home.png\n";
    // A tenth of a second into the fade to the activity select, then the rest of a second.
    s += tap(kPlay, 0.1) + "screenshot fade.png\nwait 0.9\n";
    s += "dump select.json\nscreenshot select.png\n";
    // Every activity button, and home through each scene's panel.
    for (const Activity& a : kActivities) {
        const std::string name = a.name;
        s += tap({a.x, a.y}, 1) + "dump " + name + ".json\nscreenshot " + name + ".png\n";
        // The hair wash's first shampoo, dragged from its spot to the middle of the head for 2 s.
        if (name == "hairwash")
            s += "drag " + kGrid.at(230, 140) + " " + kGrid.at(372, 543) + " 2\nwait 0.6\ndump hairwash_lather.json\n";
        s += panel(kHomeRow) + tap(kPlay, 1);
    }
    // The panels' links: next, next, back, next, next, restart, home.
    const Activity &hairwash = kActivities[0], &spa = kActivities[1], &makeup = kActivities[2];
    s += tap({hairwash.x, hairwash.y}, 1);
    s += panel(hairwash.nextRow) + panel(spa.nextRow) + panel(makeup.backRow) + panel(spa.nextRow);
    s += panel(makeup.nextRow) + panel(kRestartRow) + "dump restarted.json\n" + panel(kHomeRow);
    s += tap(kPlay, 1) + tap(kBack, 1) + "dump back_home.json\n";
    s += "background\nwait 0.5\nforeground\nwait 0.5\n";
    return s;
}

class WholeGameTest : public ::testing::Test {
protected:
    // ctest runs each test in its own process. The first test, which the
    // others require as a ctest fixture, plays the script into a folder of
    // the build tree; the others read what it left there, as long as the
    // runner and the script are the same.
    static void SetUpTestSuite() {
        folder = MAKEOVER_WHOLE_GAME_DIR;
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
        const std::string stamp =
            std::to_string(std::filesystem::last_write_time(MAKEOVER_RUNNER).time_since_epoch().count()) + "\n" +
            script();
        if (readFile("done") != stamp) {
            std::filesystem::remove("done");
            writeFile("game.txt", script());
            const RunResult result = runMakeover(
                {"--headless", "--size", "540x960", "--script", "game.txt", "--events", "events.jsonl"});
            writeFile("status", std::to_string(result.status) + "\n" + result.errors);
            if (result.status == 0) writeFile("done", stamp);
        }
        const std::string status = readFile("status");
        run.status = std::stoi(status);
        run.errors = status.substr(status.find('\n') + 1);
        events = readJsonLines("events.jsonl");
    }

    static JsonValue dump(const std::string& name) { return readJsonFile(folder + "/" + name); }

    static std::vector<JsonValue> eventsOf(const std::string& type) {
        std::vector<JsonValue> out;
        for (const JsonValue& e : events)
            if (e["type"].string() == type) out.push_back(e);
        return out;
    }

    static inline std::string folder;
    static inline RunResult run;
    static inline std::vector<JsonValue> events;
};

TEST_F(WholeGameTest, RunsToTheEndOfItsScript) { EXPECT_EQ(run.status, 0) << run.errors; }

TEST_F(WholeGameTest, ScenesFollowTheLinks) {
    std::vector<std::string> expected{"HelloWorld", "Level_Screen"};
    for (const Activity& a : kActivities) expected.insert(expected.end(), {a.sceneClass, "HelloWorld", "Level_Screen"});
    expected.insert(expected.end(), {"HairwashScene", "SpaScene", "MakeUpScene", "SpaScene", "MakeUpScene",
                                     "DressUpScene", "DressUpScene", "HelloWorld", "Level_Screen", "HelloWorld"});
    std::vector<std::string> started;
    for (const JsonValue& e : eventsOf("scene")) started.push_back(e["name"].string());
    EXPECT_EQ(started, expected);

    EXPECT_EQ(dump("home.json")["scene"].string(), "HelloWorld");
    EXPECT_EQ(dump("select.json")["scene"].string(), "Level_Screen");
    EXPECT_EQ(dump("restarted.json")["scene"].string(), "DressUpScene");
    EXPECT_EQ(dump("back_home.json")["scene"].string(), "HelloWorld");
}

TEST_F(WholeGameTest, EveryActivitySceneBuildsItsClosedSettingsPanel) {
    for (const Activity& a : kActivities) {
        const JsonValue scene = dump(std::string(a.name) + ".json");
        EXPECT_EQ(scene["scene"].string(), a.sceneClass);
        std::vector<int> tags;
        for (const JsonValue& node : scene["nodes"].array()) {
            if (node["kind"].string() != "menuItem") continue;
            const int tag = static_cast<int>(node["tag"].number());
            tags.push_back(tag);
            // Closed: only the settings item takes presses.
            EXPECT_EQ(node["enabled"].boolean(), tag == 1001) << a.name << " item " << tag;
        }
        std::sort(tags.begin(), tags.end());
        const std::size_t items = 4 + (a.backRow ? 1 : 0) + (a.nextRow ? 1 : 0);
        ASSERT_EQ(tags.size(), items) << a.name;
        for (std::size_t i = 0; i < items; ++i) EXPECT_EQ(tags[i], 1001 + static_cast<int>(i)) << a.name;
    }
}

TEST_F(WholeGameTest, DumpsShowTheScreensNodes) {
    const JsonValue home = dump("home.json");
    EXPECT_EQ(home["visibleSize"]["width"].number(), 576);
    EXPECT_EQ(home["visibleSize"]["height"].number(), 1024);
    EXPECT_EQ(home["MUSIC"].number(), 1);
    EXPECT_EQ(home["BRIDGE_HAIRBAND"].number(), 0);

    const auto title = findNodeWithImage(home, "mainscreen_title.png");
    ASSERT_TRUE(title);
    EXPECT_FLOAT_EQ((*title)["x"].number(), 232 * 0.75);
    EXPECT_FLOAT_EQ((*title)["y"].number(), 800) << "the drop-in has landed after 1.5 s";
    EXPECT_EQ((*title)["actions"].number(), 2) << "breathing and rocking go on";
    EXPECT_EQ((*title)["z"].number(), 4);

    const auto play = findNodeWithImage(home, "mainscreen_play_btn.png");
    ASSERT_TRUE(play);
    EXPECT_FLOAT_EQ((*play)["x"].number(), 615 * 0.75);
    EXPECT_FLOAT_EQ((*play)["y"].number(), 288);
    EXPECT_EQ((*play)["kind"].string(), "sprite");

    const auto stars = std::find_if(home["nodes"].array().begin(), home["nodes"].array().end(), [](const auto& n) {
        return n["kind"].string() == "particles";
    });
    ASSERT_NE(stars, home["nodes"].array().end());
    EXPECT_EQ((*stars)["plist"].string(), "Back_Stars.plist");
    EXPECT_GT((*stars)["particles"].number(), 0);

    const JsonValue select = dump("select.json");
    const auto hairSalon = findNodeWithImage(select, "hair_salon.png");
    ASSERT_TRUE(hairSalon);
    EXPECT_FLOAT_EQ((*hairSalon)["x"].number(), 206 * 0.75);
    EXPECT_LE(std::abs((*hairSalon)["rotation"].number()), 2) << "it rocks between -2 and +2 degrees";
    const JsonArray& box = (*hairSalon)["worldBox"].array();
    EXPECT_LT(box[0].number(), 206 * 0.75);
    EXPECT_GT(box[2].number(), 206 * 0.75);
}

TEST_F(WholeGameTest, SoundsFollowThePlayer) {
    const auto audio = eventsOf("audio");
    ASSERT_FALSE(audio.empty());
    EXPECT_EQ(audio.front()["call"].string(), "playBackgroundMusic");
    EXPECT_EQ(audio.front()["file"].string(), "BG.mp3");
    EXPECT_TRUE(audio.front()["loop"].boolean());

    // Play six times, the four activity buttons, back; the panels' own taps.
    std::size_t buttons = 0, panelTaps = 0;
    for (const JsonValue& e : audio) {
        if (e["call"].string() != "playEffect") continue;
        buttons += e["file"].string() == "Button.mp3";
        panelTaps += e["file"].string() == "Tap_Sound.mp3";
    }
    EXPECT_GE(buttons, 11u);
    EXPECT_GE(panelTaps, 4u);

    std::vector<std::string> lifeCycle;
    for (auto it = audio.end() - 4; it != audio.end(); ++it) lifeCycle.push_back((*it)["call"].string());
    EXPECT_EQ(lifeCycle, (std::vector<std::string>{"pauseBackgroundMusic", "pauseAllEffects",
                                                   "resumeBackgroundMusic", "resumeAllEffects"}));
}

TEST_F(WholeGameTest, ThePackCoversEveryFileTheGameAsksFor) {
    for (const JsonValue& e : eventsOf("log")) {
        EXPECT_EQ(e["text"].string().find("missing file"), std::string::npos) << e["text"].string();
        EXPECT_NE(e["priority"].string(), "error") << e["text"].string();
    }
    const auto logs = eventsOf("log");
    ASSERT_FALSE(logs.empty());
    EXPECT_EQ(logs.front()["tag"].string(), "main");
}

// --- screenshots -------------------------------------------------------------

struct Rgba {
    int r, g, b;
};

Rgba at(const eng::Image& image, int x, int y) {
    const auto* p = image.rgba.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
    return {p[0], p[1], p[2]};
}

eng::Image load(const std::string& path) {
    const std::string bytes = readFile(path);
    auto image = eng::decodePng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    EXPECT_TRUE(image) << path;
    return image.value_or(eng::Image{});
}

void expectNear(Rgba got, Rgba want, const std::string& what) {
    constexpr int kTolerance = 24;
    EXPECT_NEAR(got.r, want.r, kTolerance) << what;
    EXPECT_NEAR(got.g, want.g, kTolerance) << what;
    EXPECT_NEAR(got.b, want.b, kTolerance) << what;
}

// The screenshot's pixel at a design point matches the image's pixel at the
// same fraction of the image (a full-screen background stretched over the
// visible area, or a sprite centred there).
void expectImageAt(const eng::Image& shot, const std::string& imageFile, eng::Vec2 designCentre, float fx, float fy,
                   bool fullScreen) {
    const eng::Image art = load(std::string(MAKEOVER_PACK_DIR) + "/" + imageFile);
    ASSERT_GT(art.width, 0);
    const Rgba want = at(art, static_cast<int>(fx * art.width), static_cast<int>(fy * art.height));
    eng::Vec2 pixel;
    if (fullScreen) {
        pixel = {fx * shot.width, fy * shot.height};
    } else {
        // The sprite's own size on screen: its pixels × scaleX (or 1) × pixels per unit.
        const eng::Vec2 centre = kGrid.pixel(designCentre.x, designCentre.y);
        pixel = {centre.x + (fx - 0.5f) * art.width * kGrid.scaleX() * kGrid.scale(),
                 centre.y + (fy - 0.5f) * art.height * kGrid.scale()};
    }
    expectNear(at(shot, static_cast<int>(pixel.x), static_cast<int>(pixel.y)), want,
               imageFile + " at (" + std::to_string(pixel.x) + ", " + std::to_string(pixel.y) + ")");
}

TEST_F(WholeGameTest, HomeScreenshotShowsBackgroundAndPlayButton) {
    const eng::Image shot = load(folder + "/home.png");
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    expectImageAt(shot, "mainscreen_bg.png", {}, 0.01f, 0.99f, true);   // the bottom-left corner
    expectImageAt(shot, "mainscreen_play_btn.png", kPlay, 0.15f, 0.5f, false);
}

TEST_F(WholeGameTest, AScreenshotBeforeAnyFrameIsAnUndrawnSurface) {
    const eng::Image start = load(folder + "/start.png");
    ASSERT_EQ(start.width, 540);
    ASSERT_EQ(start.height, 960);
    EXPECT_TRUE(std::all_of(start.rgba.begin(), start.rgba.end(), [](std::uint8_t byte) { return byte == 0; }));
}

// The fade to the activity select lasts 0.5 s: black rises over the home
// screen for its first half. It starts at the press on play, so the lift's
// frame and a tenth of a second later it has run 7 frames of its 15 to black.
TEST_F(WholeGameTest, AScreenshotMidFadeShowsTheHomeScreenDarkenedByTheFade) {
    const eng::Image home = load(folder + "/home.png");
    const eng::Image fade = load(folder + "/fade.png");
    ASSERT_EQ(fade.width, home.width);
    ASSERT_EQ(fade.height, home.height);
    constexpr float kCover = 7.0f / 15;
    // Points of the background that nothing moves over.
    for (const auto& [fx, fy] : {std::pair{0.01f, 0.99f}, std::pair{0.99f, 0.01f}}) {
        const int x = static_cast<int>(fx * home.width), y = static_cast<int>(fy * home.height);
        const Rgba lit = at(home, x, y);
        const auto darkened = [&](int channel) { return static_cast<int>(channel * (1 - kCover)); };
        expectNear(at(fade, x, y), {darkened(lit.r), darkened(lit.g), darkened(lit.b)},
                   "(" + std::to_string(x) + ", " + std::to_string(y) + ")");
    }
}

TEST_F(WholeGameTest, ActivitySelectScreenshotShowsBackgroundAndButtons) {
    const eng::Image shot = load(folder + "/select.png");
    expectImageAt(shot, "Level_bg.png", {}, 0.99f, 0.01f, true);   // the top-right corner
    expectImageAt(shot, "spa.png", {556, 513}, 0.5f, 0.2f, false);
    expectImageAt(shot, "back.png", kBack, 0.5f, 0.2f, false);
}

TEST_F(WholeGameTest, DressUpScreenshotShowsTheHeroineAndTheCategoryBar) {
    const eng::Image shot = load(folder + "/dressup.png");
    expectImageAt(shot, "dressup_bg.png", {}, 0.99f, 0.01f, true);   // the top-right corner
    expectImageAt(shot, "zolva_dressup_character.png", {409.95694f, 487.041016f}, 0.5f, 0.65f, false);   // below the dress
    expectImageAt(shot, "dressup_necklace_btn.png", {58, 163}, 0.5f, 0.2f, false);
}

TEST_F(WholeGameTest, MakeUpScreenshotShowsTheToweledHeroineOverTheCategoryBar) {
    const eng::Image shot = load(folder + "/makeup.png");
    expectImageAt(shot, "makeup_bg.png", {}, 0.99f, 0.01f, true);   // the top-right corner
    expectImageAt(shot, "makeup_towel.png", {356.045471f, 666.74585f}, 0.5f, 0.2f, false);
    expectImageAt(shot, "makeup_toolpanel.png", {384, 83}, 0.85f, 0.2f, false);
}

TEST_F(WholeGameTest, HairWashScreenshotShowsTheBackdropTheClothAndTheToolPanel) {
    const eng::Image shot = load(folder + "/hairwash.png");
    expectImageAt(shot, "spasection_bg.png", {}, 0.99f, 0.01f, true);   // the top-right corner
    expectImageAt(shot, "cloth.png", {393.983063f, 185.535522f}, 0.1f, 0.2f, false);
    expectImageAt(shot, "spasection_toolpanel.png", {384, 83}, 0.85f, 0.2f, false);
}

TEST_F(WholeGameTest, TheFirstShampooDraggedOverTheHeadLathersItWithItsLoopingSound) {
    const JsonValue lathered = dump("hairwash_lather.json");
    const auto lather = findNodeWithImage(lathered, "Mask_01.png");
    ASSERT_TRUE(lather);
    EXPECT_GT((*lather)["opacity"].number(), 0) << "one step per move event over the head";
    EXPECT_LT((*lather)["opacity"].number(), 245) << "2 s of moves are not enough to finish";
    std::size_t masks = 0, stops = 0;
    for (const JsonValue& e : eventsOf("audio")) {
        masks += e["call"].string() == "playEffect" && e["file"].string() == "Mask.mp3" && e["loop"].boolean();
        stops += e["call"].string() == "stopEffect";
    }
    EXPECT_EQ(masks, 1u);
    EXPECT_GE(stops, 1u) << "the release stops it";
}

}  // namespace
}  // namespace desktop::testing
