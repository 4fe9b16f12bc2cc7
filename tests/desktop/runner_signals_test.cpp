// SIGTERM and SIGINT stop a headless run in the middle of a long wait: it
// ends within a second, tears the scene down, leaves its events file whole
// and exits 143 or 130.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "support/design_grid.hpp"
#include "support/json_reader.hpp"
#include "support/run_program.hpp"

namespace desktop::testing {
namespace {

using namespace std::chrono_literals;

const FrameGrid kGrid{{540, 960}};

// Into the hair wash, holding the first shampoo over the head (its lather
// loop plays while it is held), then an hour's wait.
std::string holdTheShampooAndWait() {
    return "tap " + kGrid.at(615, 288) + "\nwait 1\n" +     // play
           "tap " + kGrid.at(206, 689) + "\nwait 1\n" +     // the hair salon
           "down " + kGrid.at(230, 140) + "\nmove " + kGrid.at(372, 543) + "\n" +
           "wait 3600\n";
}

bool eventually(const std::function<bool()>& condition, std::chrono::seconds limit) {
    for (const auto until = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < until;
         std::this_thread::sleep_for(10ms))
        if (condition()) return true;
    return false;
}

// Starts the runner holding the shampoo in a folder of its own, and waits
// until it plays the lather loop: the long wait has begun.
void startInTheLongWait(std::optional<ChildProcess>& runner, const std::string& folderName) {
    std::filesystem::current_path(freshFolder(folderName));
    writeFile("s.txt", holdTheShampooAndWait());
    runner.emplace(MAKEOVER_RUNNER, headlessScriptArgs());
    ASSERT_TRUE(eventually([] { return readFile("events.jsonl").find("\"Mask.mp3\"") != std::string::npos; }, 60s))
        << "the shampoo's loop never started";
}

TEST(RunnerSignalsTest, AStopSignalEndsALongWaitWithTheSceneTornDownAndTheEventsFileWhole) {
    struct Case {
        int signal;
        int status;
        const char* name;
    };
    constexpr Case kCases[] = {{SIGTERM, 143, "SIGTERM"}, {SIGINT, 130, "SIGINT"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::optional<ChildProcess> runner;
        startInTheLongWait(runner, std::string("signals-") + c.name);
        if (HasFatalFailure()) return;

        runner->sendSignal(c.signal);
        const std::optional<RunResult> run = runner->waitFor(1s);
        ASSERT_TRUE(run) << "still running a second after " << c.name;
        EXPECT_EQ(run->status, c.status) << run->errors;

        const std::string text = readFile("events.jsonl");
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n') << "the last line is whole";
        std::vector<JsonValue> events;
        for (const std::string& line : readLines("events.jsonl")) {
            try {
                events.push_back(parseJson(line));
            } catch (const std::exception& error) {
                ADD_FAILURE() << "not JSON: " << line << " (" << error.what() << ")";
            }
        }
        // The scene's exit at teardown stops the loop still playing: the last event.
        double loopId = 0;
        for (const JsonValue& e : events)
            if (e["type"].string() == "audio" && e["call"].string() == "playEffect" &&
                e["file"].string() == "Mask.mp3")
                loopId = e["id"].number();
        ASSERT_NE(loopId, 0);
        ASSERT_FALSE(events.empty());
        const JsonValue& last = events.back();
        EXPECT_EQ(last["type"].string(), "audio");
        EXPECT_EQ(last["call"].string(), "stopEffect");
        EXPECT_EQ(last["id"].number(), loopId);
    }
}

// The first stop signal asks for a clean stop; any after it, of the same kind
// or the other, ends the run at once, by that signal, with no clean exit.
TEST(RunnerSignalsTest, AnySecondStopSignalEndsTheRunAtOnce) {
    struct Case {
        int first, second;
        const char* name;
    };
    // (Two of one kind sent at once would merge into one.)
    constexpr Case kCases[] = {{SIGINT, SIGTERM, "SIGINT then SIGTERM"}, {SIGTERM, SIGINT, "SIGTERM then SIGINT"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::optional<ChildProcess> runner;
        startInTheLongWait(runner, "second-signal");
        if (HasFatalFailure()) return;

        runner->sendSignal(c.first);
        runner->sendSignal(c.second);
        const std::optional<RunResult> run = runner->waitFor(1s);
        ASSERT_TRUE(run) << "still running a second after " << c.name;
        EXPECT_EQ(run->status, -1) << "it exited as after one signal: " << run->errors;
        // Two sent at once may be taken in either order: either ends it.
        EXPECT_TRUE(run->signal == c.first || run->signal == c.second) << run->signal;
    }
}

}  // namespace
}  // namespace desktop::testing
