// Script touches through the real program, as the home screen logs their
// releases in the events file: which reach the game, in which frame, and the
// warnings for lines that cannot apply, which leave the run passing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "support/json_reader.hpp"
#include "support/run_program.hpp"

namespace desktop::testing {
namespace {

// 540 × 960: 0.9375 pixels a unit, so the pixels below land on whole units.
constexpr float kPixelsPerUnit = 960.0f / 1024;

// What the home screen logs when a finger lifts at this frame pixel: the
// point in the layer, whose y runs up from the bottom.
std::string releaseAt(float px, float py) {
    char text[64];
    std::snprintf(text, sizeof text, "x==>%f,y==>%f", px / kPixelsPerUnit, 1024 - py / kPixelsPerUnit);
    return text;
}

struct Release {
    int frame;
    std::string text;
    bool operator==(const Release&) const = default;
};

void PrintTo(const Release& r, std::ostream* out) { *out << "frame " << r.frame << ": " << r.text; }

class RunnerTouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::current_path(freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    }
    RunResult runScript(const std::string& text) { return runHeadlessScript(text); }
    static std::vector<Release> releases() {
        std::vector<Release> out;
        for (const std::string& line : readLines("events.jsonl")) {
            const JsonValue event = parseJson(line);
            if (event["type"].string() == "log" && event["text"].string().rfind("x==>", 0) == 0)
                out.push_back({static_cast<int>(event["frame"].number()), event["text"].string()});
        }
        return out;
    }
};

TEST_F(RunnerTouchTest, TogetherLinesReachTheGameInOneFrameInLineOrder) {
    const RunResult run = runScript(
        "wait 0.5\n"          // frames 0 to 29
        "down 150 150 1\n"    // 30
        "down 300 300 2\n"    // 31
        "together\n"          // 32
        "up 300 300 2\n"
        "up 150 150 1\n"
        "end\n"
        "down 150 150 1\n"    // 33
        "down 75 825 2\n"     // 34
        "up 75 825 2\n"       // 35
        "up 150 150 1\n");    // 36
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(releases(), (std::vector<Release>{{32, releaseAt(300, 300)},
                                                {32, releaseAt(150, 150)},
                                                {35, releaseAt(75, 825)},
                                                {36, releaseAt(150, 150)}}));
}

TEST_F(RunnerTouchTest, ACancelledFingerLiftsWithoutARelease) {
    const RunResult run = runScript(
        "wait 0.2\n"            // frames 0 to 11
        "down 150 150 1\n"      // 12
        "cancel 150 150 1\n"    // 13
        "up 150 150 1\n"        // 14, nothing sent
        "move 1 1 7\n"          // 15, nothing sent
        "together\n"            // 16
        "down 75 825 3\n"
        "cancel 75 825 4\n"
        "up 75 825 3\n"
        "end\n");
    EXPECT_EQ(run.status, 0) << "warnings do not fail the run\n" << run.errors;
    EXPECT_EQ(releases(), (std::vector<Release>{{16, releaseAt(75, 825)}}));
    for (const char* warning : {"s.txt:4: warning: up skipped: finger 1 is not down\n",
                                "s.txt:5: warning: move skipped: finger 7 is not down\n",
                                "s.txt:8: warning: cancel skipped: finger 4 is not down\n"})
        EXPECT_NE(run.errors.find(warning), std::string::npos) << warning << "\n" << run.errors;
}

TEST_F(RunnerTouchTest, BackgroundCancelsHeldFingersAndTheGameGetsNoTouchesUntilForeground) {
    const RunResult run = runScript(
        "wait 0.2\n"            // frames 0 to 11
        "down 150 150 1\n"      // 12
        "background\n"          // 13 delivers finger 1's cancel; then no frames run until foreground
        "tap 300 300\n"
        "down 75 825 2\n"
        "up 75 825 2\n"
        "wait 1\n"
        "foreground\n"
        "up 150 150 1\n"        // 14, nothing sent
        "tap 75 825\n");        // 15 and 16
    EXPECT_EQ(run.status, 0) << run.errors;
    // Neither the tap in the background nor finger 1, cancelled there, lifts on the home screen.
    EXPECT_EQ(releases(), (std::vector<Release>{{16, releaseAt(75, 825)}}));
    const std::string inBackground = " skipped: the game is in the background and gets no touches\n";
    for (const std::string& warning :
         {"s.txt:4: warning: tap" + inBackground, "s.txt:5: warning: down" + inBackground,
          "s.txt:6: warning: up" + inBackground, std::string("s.txt:9: warning: up skipped: finger 1 is not down\n")})
        EXPECT_NE(run.errors.find(warning), std::string::npos) << warning << "\n" << run.errors;
}

}  // namespace
}  // namespace desktop::testing
