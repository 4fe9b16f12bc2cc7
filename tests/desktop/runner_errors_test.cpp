// The runner's refusals: bad scripts, folders and output files stop it with
// a clear message and exit status 2; --assets puts real art first.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/json_reader.hpp"
#include "support/run_program.hpp"

namespace desktop::testing {
namespace {

// Each test gets a new folder named after itself and makes it the working directory, so the
// script, the art and the output files can all go by relative names. A test hands its script text
// to runScript, which saves it and starts the program on it headless. The test then checks the
// exit status and error text, or reads back a file the run wrote.
class RunnerErrorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = freshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::current_path(folder);
    }
    // The script is always saved as s.txt, which is why the expected script errors begin with
    // "s.txt:" and a line number. The extra arguments follow the fixed ones.
    RunResult runScript(const std::string& text, std::vector<std::string> extra = {}) {
        writeFile("s.txt", text);
        std::vector<std::string> args{"--headless", "--script", "s.txt"};
        args.insert(args.end(), extra.begin(), extra.end());
        return runMakeover(args);
    }
    std::string folder;
};

TEST_F(RunnerErrorsTest, ABadScriptLineStopsTheRunBeforeItStarts) {
    const RunResult run = runScript("wait 0.1\njump 3 4\n", {"--events", "events.jsonl"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.errors.find("s.txt:2: unknown command 'jump'\n"), std::string::npos) << run.errors;
    EXPECT_FALSE(std::filesystem::exists("events.jsonl")) << "nothing ran";
}

TEST_F(RunnerErrorsTest, RefusalsSayWhatIsWrong) {
    struct Case {
        std::string script;
        std::vector<std::string> args;
        std::string message;
    };
    // No case passes --size, so the tap is measured against the 768x1024 frame named in its
    // message: x = 800 is past 768.
    const Case cases[] = {
        {"wait 0\n", {"--assets", "/nonexistent/art"},
         "makeover: asset folder '/nonexistent/art' does not exist or is not a folder"},
        {"wait 0\n", {"--events", "/nonexistent/dir/events.jsonl"},
         "makeover: cannot write events file '/nonexistent/dir/events.jsonl': No such file or directory"},
        {"wait 0.1\nscreenshot /nonexistent/dir/shot.png\n", {},
         "s.txt:2: cannot write '/nonexistent/dir/shot.png': No such file or directory"},
        {"dump /nonexistent/dir/state.json\n", {},
         "s.txt:1: cannot write '/nonexistent/dir/state.json': No such file or directory"},
        {"tap 800 10\n", {}, "s.txt:1: point (800, 10) lies outside the 768x1024 frame"},
        // Opens, but every write fails: the run has lost its record.
        {"wait 0.1\n", {"--events", "/dev/full"},
         "makeover: cannot write events file '/dev/full': No space left on device"},
    };
    for (const Case& c : cases) {
        const RunResult run = runScript(c.script, c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
    }
    // Called directly, because runScript would add the --script argument this refusal is about.
    const RunResult noScript = runMakeover({"--headless"});
    EXPECT_EQ(noScript.status, 2);
    EXPECT_NE(noScript.errors.find("--headless needs --script FILE"), std::string::npos);
}

TEST_F(RunnerErrorsTest, AssetsFolderReplacesTheStandInsOfThePack) {
    std::filesystem::create_directory("art");
    std::filesystem::copy_file(std::string(MAKEOVER_TEST_FIXTURES) + "/blue.png", "art/mainscreen_play_btn.png");
    const RunResult run = runScript("wait 0.1\ndump home.json\n", {"--assets", "art"});
    ASSERT_EQ(run.status, 0) << run.errors;
    const JsonValue home = parseJson(readFile("home.json"));
    bool found = false;
    for (const JsonValue& node : home["nodes"].array()) {
        // The null check comes first, so string() is read only from nodes that have an image.
        if (node["image"].isNull() || node["image"].string() != "mainscreen_play_btn.png") continue;
        found = true;
        const JsonArray& box = node["box"].array();
        // The 20-pixel fixture, not the pack's stand-in; the pulse scales it at most 1.1×.
        EXPECT_NEAR(box[2].number() - box[0].number(), 20, 2.5);
    }
    // Without this, a dump lacking the button would pass with no width checked.
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace desktop::testing
