// Two fingers, cancels and a trip to the background in the activity scenes,
// played through the real program as a player's script and checked from its
// dumps and events: no tool hangs on the face, no tool loop plays on once
// every finger is up, and no thumbnail stands on screen without its desk.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/design_grid.hpp"
#include "support/json_reader.hpp"
#include "support/run_output.hpp"
#include "support/run_program.hpp"

namespace desktop::testing {
namespace {

const FrameGrid kGrid{{540, 960}};   // visible 576 × 1024: scaleX 0.75
constexpr float kVisibleWidth = 576;

// From the home screen to an activity: play, then its button on the select.
std::string openActivity(float buttonX, float buttonY) {
    return "wait 2\ntap " + kGrid.at(615, 288) + "\nwait 1\ntap " + kGrid.at(buttonX, buttonY) + "\nwait 1\n";
}
const std::string kOpenHairwash = openActivity(206, 689);
const std::string kOpenSpa = openActivity(556, 513);
const std::string kOpenMakeUp = openActivity(210, 324);
const std::string kOpenDressUp = openActivity(556, 138);

// A touch line at a design point.
std::string touch(const char* verb, float x, float y, int id) {
    return std::string(verb) + " " + kGrid.at(x, y) + " " + std::to_string(id) + "\n";
}

// Finger `id` goes down at `from` and moves to `to` in `moves` steps.
std::string pressAndSlide(float fromX, float fromY, float toX, float toY, int id, int moves = 10) {
    std::string s = touch("down", fromX, fromY, id);
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        s += touch("move", fromX + (toX - fromX) * t, fromY + (toY - fromY) * t, id);
    }
    return s;
}

struct LoopPlay {
    int startFrame;
    double id;
    std::optional<int> stopFrame;
};

class MultiFingerScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::current_path(freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }

    void play(const std::string& script) {
        const RunResult run = runHeadlessScript(script);
        ASSERT_EQ(run.status, 0) << run.errors;
        EXPECT_EQ(run.errors.find("warning"), std::string::npos) << run.errors;
        events = readJsonLines("events.jsonl");
    }

    static JsonValue dump(const std::string& name) { return readJsonFile(name); }

    // Every looping effect the game started, with the frame its stop came in.
    std::vector<LoopPlay> loops() const {
        std::vector<LoopPlay> out;
        for (const JsonValue& e : events) {
            if (e["type"].string() != "audio") continue;
            const std::string& call = e["call"].string();
            const int frame = static_cast<int>(e["frame"].number());
            if (call == "playEffect" && e["loop"].boolean()) out.push_back({frame, e["id"].number(), std::nullopt});
            if (call == "stopEffect")
                for (LoopPlay& loop : out)
                    if (loop.id == e["id"].number() && !loop.stopFrame) loop.stopFrame = frame;
        }
        return out;
    }

    // The frames of the game's log lines that start with `prefix`, in order.
    std::vector<int> framesOfLog(const std::string& prefix) const {
        std::vector<int> out;
        for (const JsonValue& e : events)
            if (e["type"].string() == "log" && e["text"].string().rfind(prefix, 0) == 0)
                out.push_back(static_cast<int>(e["frame"].number()));
        return out;
    }

    // Where the first audio call of that name stands among the events.
    std::optional<std::size_t> indexOfCall(const std::string& call) const {
        for (std::size_t i = 0; i < events.size(); ++i)
            if (events[i]["type"].string() == "audio" && events[i]["call"].string() == call) return i;
        return std::nullopt;
    }

    static void expectAt(const JsonValue& node, float designX, float designY, const char* what) {
        EXPECT_NEAR(node["x"].number(), designX * kGrid.scaleX(), 0.5) << what;
        EXPECT_NEAR(node["y"].number(), designY, 0.5) << what;
    }

    // Thumbnails (images whose name holds "_thumb") whose box reaches into
    // the visible area.
    static std::vector<std::string> thumbnailsOnScreen(const JsonValue& dump) {
        std::vector<std::string> out;
        for (const JsonValue& node : dump["nodes"].array()) {
            if (node["image"].isNull()) continue;
            const std::string& image = node["image"].string();
            if (image.find("_thum") == std::string::npos) continue;
            const JsonArray& box = node["worldBox"].array();
            if (box[0].number() < kVisibleWidth && box[2].number() > 0 && box[1].number() < 1024 &&
                box[3].number() > 0)
                out.push_back(image);
        }
        return out;
    }

    std::vector<JsonValue> events;
};

// The hair wash: A drags the first shampoo onto the head; B presses the
// shower's icon, moves and lifts.
TEST_F(MultiFingerScriptTest, HairWashTheShampooHandStaysUnderItsFingerUntilThatFingerLifts) {
    play(kOpenHairwash + pressAndSlide(230, 140, 372, 543, 1) +
         pressAndSlide(540, 95, 300, 700, 2) + "dump b_moved.json\n" + touch("up", 300, 700, 2) +
         "dump b_lifted.json\n" + touch("move", 380, 540, 1) + "dump a_moved.json\n" + touch("up", 380, 540, 1) +
         "wait 1\ndump a_lifted.json\n");

    expectAt(nodeWithImage(dump("b_moved.json"), "hand.png"), 372, 543, "B's moves leave the hand under A");
    expectAt(nodeWithImage(dump("b_lifted.json"), "hand.png"), 372, 543, "B's lift releases nothing");
    expectAt(nodeWithImage(dump("b_lifted.json"), "spasection_shower.png"), 540, 95, "B picked up no shower");
    EXPECT_FALSE(nodeWithImage(dump("b_lifted.json"), "spasection_shower_back.png")["visible"].boolean());
    expectAt(nodeWithImage(dump("a_moved.json"), "hand.png"), 380, 540, "A still drags it");
    expectAt(nodeWithImage(dump("a_lifted.json"), "hand.png"), 384, -500, "A's lift sends it below the screen");

    const std::vector<LoopPlay> played = loops();
    ASSERT_EQ(played.size(), 1u) << "only the shampoo's loop";
    ASSERT_TRUE(played[0].stopFrame);
    const std::vector<int> lifts = framesOfLog("X==>");
    ASSERT_EQ(lifts.size(), 2u) << "both lifts log";
    EXPECT_EQ(*played[0].stopFrame, lifts[1]) << "B's lift stops nothing; A's does";
}

// The spa: A holds the shower on the face; B picks the towel, moves and drops it.
TEST_F(MultiFingerScriptTest, SpaOnceBothFingersAreUpNothingHangsAndNoLoopPlays) {
    play(kOpenSpa + pressAndSlide(384, 80, 383, 513, 1) + pressAndSlide(638, 80, 420, 480, 2) +
         touch("up", 420, 480, 2) + "dump b_lifted.json\n" + touch("up", 383, 513, 1) + "wait 1\ndump both_up.json\n");

    const JsonValue whileHeld = dump("b_lifted.json");
    EXPECT_TRUE(nodeWithImage(whileHeld, "spasection_shower_back.png")["visible"].boolean()) << "A still showers";
    expectAt(nodeWithImage(whileHeld, "spasection_towel.png"), 638, 80, "B took no towel");
    const JsonValue after = dump("both_up.json");
    EXPECT_FALSE(nodeWithImage(after, "spasection_shower_back.png")["visible"].boolean()) << "no shower head hangs";
    EXPECT_TRUE(nodeWithImage(after, "spasection_shower.png")["visible"].boolean()) << "the shower is back";
    const std::vector<LoopPlay> played = loops();
    ASSERT_FALSE(played.empty());
    for (const LoopPlay& loop : played) EXPECT_TRUE(loop.stopFrame) << "a loop plays on from frame " << loop.startFrame;
}

// A cancel, or the app leaving the screen, mid-drag sends the tool home and
// stops its loop in the frame the cancel lands in.
TEST_F(MultiFingerScriptTest, ACancelOrABackgroundMidDragReleasesTheToolAndStopsItsLoop) {
    for (const std::string& ending : {touch("cancel", 372, 543, 1), std::string("background\nforeground\n")}) {
        SCOPED_TRACE(ending);
        events.clear();
        play(kOpenHairwash + pressAndSlide(230, 140, 372, 543, 1) + ending + "wait 1\ndump after.json\n");
        const JsonValue after = dump("after.json");
        expectAt(nodeWithImage(after, "hand.png"), 384, -500, "the hand slid home");
        EXPECT_FALSE(nodeWithImage(after, "spasection_close-eyes.png")["visible"].boolean());
        const std::vector<LoopPlay> played = loops();
        ASSERT_EQ(played.size(), 1u);
        ASSERT_TRUE(played[0].stopFrame) << "the lather loop plays on";
        // The loop started with the first of the ten moves; the cancel lands in the frame after the last.
        EXPECT_EQ(*played[0].stopFrame, played[0].startFrame + 10);
        if (const std::optional<std::size_t> paused = indexOfCall("pauseAllEffects")) {
            EXPECT_LT(*indexOfCall("stopEffect"), *paused) << "stopped before the app sleeps, not after it wakes";
        }
        EXPECT_TRUE(framesOfLog("X==>").empty()) << "a cancel is no lift";
    }
}

// A bar arrow and both desk arrows in one frame, then the desk arrows again
// while the desk slides out: no thumbnail is left on screen without the desk.
TEST_F(MultiFingerScriptTest, ABarTurnWithTheDeskArrowsLeavesNoThumbnailWithoutTheDesk) {
    struct Case {
        const char* scene;
        std::string open;
        std::string pick;                 // a category brought to the desk
        float barArrowX, barArrowY;       // the arrow that turns the bar away
    };
    const Case cases[] = {
        // Make-up: the next arrow, eyeliner on bar page 1, then the previous arrow.
        {"make-up", kOpenMakeUp, "tap " + kGrid.at(714, 75) + "\nwait 1\ntap " + kGrid.at(250, 115) + "\nwait 1\n", 55,
         75},
        // Dress-up: the dress, then the bar's next arrow.
        {"dress-up", kOpenDressUp, "tap " + kGrid.at(58, 500) + "\nwait 1\n", 51, 67.729721f},
    };
    const std::string deskArrows[] = {touch("down", 709.465f, 800, 2), touch("down", 709.465f, 243, 3)};
    const std::string deskArrowsUp = touch("up", 709.465f, 800, 2) + touch("up", 709.465f, 243, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        events.clear();
        play(c.open + c.pick + "dump desk_in.json\n" + "together\n" + touch("down", c.barArrowX, c.barArrowY, 1) +
             deskArrows[0] + deskArrows[1] + "end\ntogether\n" + touch("up", c.barArrowX, c.barArrowY, 1) +
             deskArrowsUp + "end\nwait 0.1\n" +
             // Twice more while the desk slides out.
             "together\n" + deskArrows[0] + deskArrows[1] + "end\ntogether\n" + deskArrowsUp + "end\n" + "together\n" +
             deskArrows[1] + "end\ntogether\n" + touch("up", 709.465f, 243, 3) + "end\nwait 1\ndump desk_out.json\n");
        EXPECT_EQ(thumbnailsOnScreen(dump("desk_in.json")).size(), 3u) << "the picked category's page stands in";
        EXPECT_EQ(thumbnailsOnScreen(dump("desk_out.json")), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace desktop::testing
