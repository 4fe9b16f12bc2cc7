// The script player against a recording target: which touches reach the
// game in which frame, what a touch line that cannot apply is told, and
// that a stop ends a long wait at once.
#include "script_player.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>

namespace {

using eng::TouchPhase;

constexpr eng::Size kFrame{540, 960};

// Stands in for the game. Touches and life-cycle calls share one log, so a test can check their
// order, and the two frame limits make it act as a window that loses focus or a run told to stop.
class RecordingTarget : public desktop::ScriptTarget {
public:
    // The count goes up before both checks, so backgroundAtFrame = 2 takes effect during the
    // second call, and stopAtFrame = 5 makes the fifth call return false, which tells the player
    // to stop.
    bool frame() override {
        ++frames;
        if (frames == backgroundAtFrame) backgrounded = true;   // as a window losing focus does
        return frames < stopAtFrame;
    }
    // At sixty frames a second the scripts' 0.05 seconds make three frames, which the expected
    // counts below rest on.
    double frameInterval() const override { return 1.0 / 60; }
    void touch(TouchPhase phase, int id, eng::Vec2 at) override {
        // Indexed by the phase's numeric value, so the names must stand in the order of the
        // TouchPhase enumerators.
        constexpr const char* kPhaseNames[] = {"down", "move", "up", "cancel"};
        std::ostringstream entry;
        // The leading number is how many frames had run before the touch; touches that share it
        // reached the game in the same frame.
        entry << frames << " " << kPhaseNames[static_cast<int>(phase)] << " " << id << " (" << at.x << ", " << at.y
              << ")";
        log.push_back(entry.str());
    }
    void background() override {
        backgrounded = true;
        log.push_back("background");
    }
    void foreground() override {
        backgrounded = false;
        log.push_back("foreground");
    }
    bool inBackground() const override { return backgrounded; }
    bool screenshot(const std::string&, std::string&) override { return true; }
    bool dump(const std::string&, std::string&) override { return true; }
    void warn(const std::string& message) override { warnings.push_back(message); }

    // Touches as "FRAMES-RUN-BEFORE PHASE ID (X, Y)", and the life-cycle calls.
    std::vector<std::string> log;
    std::vector<std::string> warnings;
    int frames = 0;
    bool backgrounded = false;
    int backgroundAtFrame = -1;
    int stopAtFrame = INT_MAX;
};

using Lines = std::vector<std::string>;

// Gives back a parse error the same way as a playing error, so a test that expects an empty string
// covers both steps.
std::string play(const std::string& script, RecordingTarget& target) {
    auto parsed = desktop::parseScript(script, "s.txt", kFrame);
    if (auto* error = std::get_if<std::string>(&parsed)) return *error;
    return desktop::playScript(std::get<std::vector<desktop::Command>>(parsed), "s.txt", target);
}

TEST(ScriptPlayerTest, TogetherLinesArriveInOneFrameInLineOrder) {
    RecordingTarget target;
    ASSERT_EQ(play("down 10 10 1\n"
                   "together\n"
                   "  down 20 20 2\n"
                   "  move 11 11 1\n"
                   "  up 20 20 2\n"
                   "end\n"
                   "up 11 11 1\n",
                   target),
              "");
    EXPECT_EQ(target.log, (Lines{"0 down 1 (10, 10)", "1 down 2 (20, 20)", "1 move 1 (11, 11)", "1 up 2 (20, 20)",
                                 "2 up 1 (11, 11)"}));
    EXPECT_EQ(target.frames, 3);
    EXPECT_TRUE(target.warnings.empty());
}

TEST(ScriptPlayerTest, CancelEndsAFingerThatIsDownAndASkippedLineKeepsItsFrame) {
    RecordingTarget target;
    ASSERT_EQ(play("down 5 6 3\ncancel 7 8 3\nmove 7 8 3\nwait 0.05\n", target), "");
    EXPECT_EQ(target.log, (Lines{"0 down 3 (5, 6)", "1 cancel 3 (7, 8)"}));
    EXPECT_EQ(target.warnings, (Lines{"s.txt:3: warning: move skipped: finger 3 is not down"}));
    EXPECT_EQ(target.frames, 6) << "three touch lines and three frames of waiting";
}

TEST(ScriptPlayerTest, ALineOfAFingerThatIsNotDownIsSkippedWithAWarning) {
    struct Case {
        const char* script;
        const char* warning;
        std::size_t touchesSent;
    };
    // A line without an ID means finger 0. A tap sends 2 touches and a drag of 0.05 seconds sends
    // 5, and both leave their finger lifted, so the line after them is skipped. In the block, the
    // skipped up is reported under its own line and the move after it is still sent.
    const Case cases[] = {
        {"up 1 1 2\n", "s.txt:1: warning: up skipped: finger 2 is not down", 0},
        {"move 1 1\n", "s.txt:1: warning: move skipped: finger 0 is not down", 0},
        {"down 1 1 4\ncancel 1 1 9\n", "s.txt:2: warning: cancel skipped: finger 9 is not down", 1},
        {"down 1 1 4\nup 1 1 4\nup 1 1 4\n", "s.txt:3: warning: up skipped: finger 4 is not down", 2},
        {"together\ndown 1 1 1\nup 1 1 2\nmove 2 2 1\nend\n", "s.txt:3: warning: up skipped: finger 2 is not down",
         2},
        {"tap 1 1\nup 1 1\n", "s.txt:2: warning: up skipped: finger 0 is not down", 2},
        {"drag 0 0 5 5 0.05\nmove 1 1\n", "s.txt:2: warning: move skipped: finger 0 is not down", 5},
    };
    for (const Case& c : cases) {
        RecordingTarget target;
        EXPECT_EQ(play(c.script, target), "") << c.script;
        EXPECT_EQ(target.warnings, Lines{c.warning}) << c.script;
        EXPECT_EQ(target.log.size(), c.touchesSent) << c.script;
    }
}

TEST(ScriptPlayerTest, BackgroundCancelsHeldFingersAndDropsTouchesUntilForeground) {
    RecordingTarget target;
    // The cancels go out in order of finger, before the background call; finger 2, already up,
    // gets none. Background and foreground take no frame here: 4 frames for the first touches, 9
    // for the dropped lines and 1 for the skipped up of finger 3 put the last down at 14.
    ASSERT_EQ(play("down 10 10 1\n"
                   "down 20 20 2\n"
                   "up 20 20 2\n"
                   "down 30 30 3\n"
                   "background\n"
                   "tap 5 5\n"
                   "down 6 6 4\n"
                   "together\n"
                   "up 10 10 1\n"
                   "end\n"
                   "drag 1 1 2 2 0.05\n"
                   "foreground\n"
                   "up 30 30 3\n"
                   "down 7 7 1\n",
                   target),
              "");
    // The dropped lines keep their frames: 2 for the tap, 1, 1, and 5 for the drag.
    EXPECT_EQ(target.log, (Lines{"0 down 1 (10, 10)", "1 down 2 (20, 20)", "2 up 2 (20, 20)", "3 down 3 (30, 30)",
                                 "4 cancel 1 (10, 10)", "4 cancel 3 (30, 30)", "background", "foreground",
                                 "14 down 1 (7, 7)"}));
    const std::string inBackground = " skipped: the game is in the background and gets no touches";
    EXPECT_EQ(target.warnings,
              (Lines{"s.txt:6: warning: tap" + inBackground, "s.txt:7: warning: down" + inBackground,
                     "s.txt:9: warning: up" + inBackground, "s.txt:11: warning: drag" + inBackground,
                     "s.txt:13: warning: up skipped: finger 3 is not down"}));
}

TEST(ScriptPlayerTest, AWindowThatSendsTheGameToTheBackgroundHasTheScriptsFingersCancelled) {
    RecordingTarget target;
    // The first line runs frame 1 and the drag's down frame 2, where the target goes away. The
    // drag still uses up its 5 frames, so the cancels come at 6. The log holds no background entry
    // because the target changed its own state and the player did not call background().
    target.backgroundAtFrame = 2;
    ASSERT_EQ(play("down 10 10 1\ndrag 0 0 60 60 0.05\nwait 0.05\ntap 3 3\n", target), "");
    // The drag stops sending once the game is away; its finger and finger 1
    // are cancelled before the next line, which is dropped.
    EXPECT_EQ(target.log, (Lines{"0 down 1 (10, 10)", "1 down 0 (0, 0)", "6 cancel 0 (0, 0)", "6 cancel 1 (10, 10)"}));
    EXPECT_EQ(target.warnings,
              (Lines{"s.txt:4: warning: tap skipped: the game is in the background and gets no touches"}));
}

TEST(ScriptPlayerTest, AStopEndsALongWaitAtOnce) {
    RecordingTarget target;
    // The wait would take 216000 frames; the fifth returns false and ends the script there, so the
    // tap is not sent.
    target.stopAtFrame = 5;
    EXPECT_EQ(play("wait 3600\ntap 1 1\n", target), "") << "a stop is not an error";
    EXPECT_EQ(target.frames, 5);
    EXPECT_TRUE(target.log.empty());
}

}  // namespace
