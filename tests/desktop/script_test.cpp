// Script lines and command-line options: what parses, and what each bad
// line is told.
#include "script.hpp"

#include <gtest/gtest.h>

#include "options.hpp"

namespace {

using desktop::Command;
using desktop::Verb;

constexpr eng::Size kFrame{1080, 1920};

std::vector<Command> parsed(const std::string& text) {
    auto result = desktop::parseScript(text, "s.txt", kFrame);
    if (auto* error = std::get_if<std::string>(&result)) {
        ADD_FAILURE() << *error;
        return {};
    }
    return std::get<std::vector<Command>>(result);
}

TEST(ScriptTest, EveryVerbParsesWithItsArguments) {
    const auto commands = parsed(
        "# a comment\n"
        "\n"
        "tap 10 20\n"
        "down 1.5 2 3\n"
        "move 4 5\n"
        "  up 1080 1920 3  \n"
        "drag 0 0 100 200 0.5\n"
        "wait 2\n"
        "background\n"
        "foreground\n"
        "screenshot out/home screen.PNG\n"
        "dump state.json\n");
    ASSERT_EQ(commands.size(), 10u);
    EXPECT_EQ(commands[0].verb, Verb::Tap);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[0].from, eng::Vec2(10, 20));
    EXPECT_EQ(commands[1].from, eng::Vec2(1.5f, 2));
    EXPECT_EQ(commands[1].touchId, 3);
    EXPECT_EQ(commands[2].touchId, 0);
    EXPECT_EQ(commands[3].from, eng::Vec2(1080, 1920)) << "the frame's far edge is inside it";
    EXPECT_EQ(commands[4].to, eng::Vec2(100, 200));
    EXPECT_DOUBLE_EQ(commands[4].seconds, 0.5);
    EXPECT_DOUBLE_EQ(commands[5].seconds, 2);
    EXPECT_EQ(commands[6].verb, Verb::Background);
    EXPECT_EQ(commands[7].verb, Verb::Foreground);
    EXPECT_EQ(commands[8].file, "out/home screen.PNG");
    EXPECT_EQ(commands[9].file, "state.json");
}

TEST(ScriptTest, ABadLineNamesTheFileTheLineAndTheFault) {
    struct Case {
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"jump 1 2", "s.txt:2: unknown command 'jump'"},
        {"tap 1", "s.txt:2: expected tap X Y"},
        {"tap 1 2 3", "s.txt:2: expected tap X Y"},
        {"tap one 2", "s.txt:2: 'one' is not a number (tap X Y)"},
        {"tap 1 nan", "s.txt:2: 'nan' is not a number (tap X Y)"},
        {"tap 1081 5", "s.txt:2: point (1081, 5) lies outside the 1080x1920 frame"},
        {"move -1 5", "s.txt:2: point (-1, 5) lies outside the 1080x1920 frame"},
        {"down 1 2 1.5", "s.txt:2: ID must be a whole number from 0 to 255, not 1.5"},
        {"wait -1", "s.txt:2: SECONDS must lie between 0 and 3600, not -1"},
        {"wait", "s.txt:2: expected wait SECONDS"},
        {"drag 0 0 1 1", "s.txt:2: expected drag X1 Y1 X2 Y2 SECONDS"},
        {"background now", "s.txt:2: expected background"},
        {"screenshot shot.jpg", "s.txt:2: expected screenshot FILE.png"},
        {"dump", "s.txt:2: expected dump FILE.json"},
    };
    for (const Case& c : cases) {
        auto result = desktop::parseScript(std::string("wait 1\n") + c.line + "\ntap 1 1\n", "s.txt", kFrame);
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.line;
        EXPECT_EQ(std::get<std::string>(result), c.message);
    }
}

TEST(ScriptTest, AScriptThatCannotBeReadIsAnError) {
    auto result = desktop::loadScript("/nonexistent/script.txt", kFrame);
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    EXPECT_EQ(std::get<std::string>(result), "cannot read script '/nonexistent/script.txt': No such file or directory");
}

std::variant<desktop::Options, std::string> options(std::vector<const char*> args) {
    args.insert(args.begin(), "makeover");
    return desktop::parseOptions(static_cast<int>(args.size()), args.data());
}

TEST(OptionsTest, SizeModeAndFilesAreRead) {
    auto result = options({"--size", "1080x1920", "--headless", "--script", "s.txt", "--events", "e.jsonl",
                           "--assets", "art"});
    ASSERT_TRUE(std::holds_alternative<desktop::Options>(result)) << std::get<std::string>(result);
    const auto& o = std::get<desktop::Options>(result);
    EXPECT_EQ(o.frameSize, eng::Size(1080, 1920));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scriptFile, "s.txt");
    EXPECT_EQ(o.eventsFile, "e.jsonl");
    EXPECT_EQ(o.assetsFolder, "art");
    EXPECT_FALSE(std::get<desktop::Options>(options({})).frameSize) << "no --size: the default fitted frame";
}

TEST(OptionsTest, BadArgumentsAreRefused) {
    const std::pair<std::vector<const char*>, const char*> cases[] = {
        {{"--size", "1080"}, "--size: '1080' is not WxH with sides from 1 to 16384"},
        {{"--size", "0x10"}, "--size: '0x10' is not WxH with sides from 1 to 16384"},
        {{"--size", "10x99999"}, "--size: '10x99999' is not WxH with sides from 1 to 16384"},
        {{"--size"}, "--size needs a value WxH"},
        {{"--script"}, "--script needs a value"},
        {{"--headless"}, "--headless needs --script FILE"},
        {{"--fast"}, "unknown argument '--fast'"},
    };
    for (const auto& [args, message] : cases) {
        auto result = options(args);
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << message;
        EXPECT_EQ(std::get<std::string>(result), message);
    }
}

}  // namespace
