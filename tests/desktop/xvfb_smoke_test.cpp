// The real window under a virtual X server: it opens, a mouse click sent
// through the X server changes the screen, and a screenshot comes through the
// window's renderer.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/texture.hpp"
#include "support/design_grid.hpp"
#include "support/json_reader.hpp"
#include "support/run_program.hpp"

namespace desktop::testing {
namespace {

TEST(XvfbSmokeTest, AClickOnPlayOpensTheActivitySelectInTheRealWindow) {
    if (!programOnPath("xvfb-run") || !programOnPath("Xvfb") || !programOnPath("xdotool"))
        GTEST_SKIP() << "needs xvfb-run, Xvfb and xdotool";
    const std::string folder = freshFolder("xvfb-smoke");
    std::filesystem::current_path(folder);

    // 384 × 512 fits the virtual screen unscaled: window pixels are frame pixels.
    const FrameGrid grid{{384, 512}};
    const eng::Vec2 play = grid.pixel(615, 288);
    writeFile("smoke.txt", "wait 6\nscreenshot window.png\ndump end.json\n");
    writeFile("smoke.sh",
              "set -e\n"
              // X's client libraries and the GL driver keep allocations past
              // exit; the game's own code is leak-checked by the headless runs.
              "export ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\"\n"
              "\"$1\" --size 384x512 --script smoke.txt --events events.jsonl &\n"
              "game=$!\n"
              "window=$(timeout 20 xdotool search --sync --onlyvisible --name 'My Game' | head -n 1)\n"
              "sleep 2.5\n"
              "xdotool mousemove --window \"$window\" " + std::to_string(static_cast<int>(play.x)) + " " +
                  std::to_string(static_cast<int>(play.y)) + " click 1\n"
              "wait $game\n");
    const RunResult run = runProgram("/usr/bin/env", {"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", "bash",
                                                      "smoke.sh", MAKEOVER_RUNNER},
                                     {"SDL_AUDIODRIVER=dummy"});
    ASSERT_EQ(run.status, 0) << run.errors;

    EXPECT_EQ(parseJson(readFile("end.json"))["scene"].string(), "Level_Screen");
    std::vector<std::string> scenes;
    for (const std::string& line : readLines("events.jsonl")) {
        const JsonValue event = parseJson(line);
        if (event["type"].string() == "scene") scenes.push_back(event["name"].string());
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"HelloWorld", "Level_Screen"}));

    const std::string bytes = readFile("window.png");
    const auto shot = eng::decodePng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 384);
    EXPECT_EQ(shot->height, 512);
    // Drawn, not a black or empty back buffer: most pixels are lit.
    std::size_t lit = 0;
    for (std::size_t i = 0; i < shot->rgba.size(); i += 4)
        if (shot->rgba[i] + shot->rgba[i + 1] + shot->rgba[i + 2] > 150) ++lit;
    EXPECT_GT(lit, shot->rgba.size() / 4 / 2);
}

}  // namespace
}  // namespace desktop::testing
