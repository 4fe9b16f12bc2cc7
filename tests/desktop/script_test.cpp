// Script lines and command-line options: what parses, and what each bad
// line is told.
#include "script.hpp"

#include <gtest/gtest.h>

#include "options.hpp"

namespace {

using desktop::Command;
using desktop::Verb;

constexpr eng::Size kFrame{1080, 1920};

// Reports a refusal as a failure without stopping the test, since a function that returns a value
// cannot use ASSERT. The empty list it then returns is caught by each caller's ASSERT on the
// count, before an index goes out of range.
std::vector<Command> parsed(const std::string& text) {
    auto result = desktop::parseScript(text, "s.txt", kFrame);
    if (auto* error = std::get_if<std::string>(&result)) {
        ADD_FAILURE() << *error;
        return {};
    }
    return std::get<std::vector<Command>>(result);
}

// A script, or one line of it, and the refusal it must get.
struct Refusal {
    const char* text;
    const char* message;
};

// The message must match in full. The ASSERT leaves only this helper, so a loop over cases goes on
// to the next one, and it keeps std::get from throwing on a script that parsed.
void expectRefused(const std::string& script, const std::string& message) {
    auto result = desktop::parseScript(script, "s.txt", kFrame);
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << script;
    EXPECT_EQ(std::get<std::string>(result), message);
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
        "dump state.json\n"
        "cancel 7 8 4\n");
    ASSERT_EQ(commands.size(), 11u);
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
    // The name keeps its inner space, and the extension may be in capitals.
    EXPECT_EQ(commands[8].file, "out/home screen.PNG");
    EXPECT_EQ(commands[9].file, "state.json");
    EXPECT_EQ(commands[10].verb, Verb::Cancel);
    EXPECT_EQ(commands[10].from, eng::Vec2(7, 8));
    EXPECT_EQ(commands[10].touchId, 4);
}

TEST(ScriptTest, AHashThatStartsAWordStartsACommentAndOneInsideAWordStaysInIt) {
    const auto commands = parsed(
        "wait 1 # one second\n"
        "down 5 6 2\t# finger 2\n"
        "screenshot shot#1.png # the first\n"
        "dump state#2.json\n"
        "together # in one frame\n"
        "  # lifted at once\n"
        "  up 5 6 2 #\n"
        "end\n");
    ASSERT_EQ(commands.size(), 5u);
    EXPECT_DOUBLE_EQ(commands[0].seconds, 1);
    EXPECT_EQ(commands[1].touchId, 2);
    EXPECT_EQ(commands[2].file, "shot#1.png");
    EXPECT_EQ(commands[3].file, "state#2.json");
    ASSERT_EQ(commands[4].touches.size(), 1u);
    EXPECT_EQ(commands[4].touches[0].verb, Verb::Up);
    EXPECT_EQ(commands[4].touches[0].line, 7);

    // Without a space before the hash there is no comment: the whole word is read, as a number in
    // one case and as a verb in the other.
    expectRefused("wait 1#one\n", "s.txt:1: '1#one' is not a number (wait SECONDS)");
    expectRefused("tap#1 2 3\n", "s.txt:1: unknown command 'tap#1'");
}

TEST(ScriptTest, ATogetherBlockHoldsItsFingerLinesInLineOrder) {
    // Finger 2 moves without ever going down, and that still parses: whether a finger is down is
    // left to the player, which skips such a line with a warning.
    const auto commands = parsed(
        "down 1 1\n"
        "together\n"
        "  down 10 20 1\n"
        "  # a comment\n"
        "  move 30 40 2\n"
        "  up 5 5 1\n"
        "  cancel 6 6\n"
        "end\n"
        "wait 1\n");
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].verb, Verb::Down);
    EXPECT_EQ(commands[2].verb, Verb::Wait);
    const Command& block = commands[1];
    EXPECT_EQ(block.verb, Verb::Together);
    EXPECT_EQ(block.line, 2);
    struct Expected {
        Verb verb;
        int line, touchId;
        eng::Vec2 at;
    };
    const Expected expected[] = {
        {Verb::Down, 3, 1, {10, 20}}, {Verb::Move, 5, 2, {30, 40}}, {Verb::Up, 6, 1, {5, 5}}, {Verb::Cancel, 7, 0, {6, 6}}};
    ASSERT_EQ(block.touches.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(block.touches[i].verb, expected[i].verb) << i;
        EXPECT_EQ(block.touches[i].line, expected[i].line) << i;
        EXPECT_EQ(block.touches[i].touchId, expected[i].touchId) << i;
        EXPECT_EQ(block.touches[i].from, expected[i].at) << i;
    }
}

TEST(ScriptTest, AMisshapenTogetherBlockNamesTheLineAtFault) {
    const Refusal cases[] = {
        {"down 1 1\ntogether\nup 1 1\n", "s.txt:2: together is not closed by end"},
        {"together\ndown 1 1\nwait 1\nend\n",
         "s.txt:3: wait cannot stand in a together block, which takes only down, move, up and cancel"},
        {"together\ndown 1 1\ndump state.json\nend\n",
         "s.txt:3: dump cannot stand in a together block, which takes only down, move, up and cancel"},
        {"together\ntap 1 1\nend\n",
         "s.txt:2: tap cannot stand in a together block, which takes only down, move, up and cancel"},
        {"together\ndown 1 1\n\ntogether\nup 1 1\nend\nend\n",
         "s.txt:4: together blocks do not nest (the one at line 1 is still open)"},
        {"down 1 1\nend\n", "s.txt:2: end without together"},
        {"together\nend\n", "s.txt:2: end closes a together that holds no lines"},
        {"together now\nup 1 1\nend\n", "s.txt:1: expected together"},
        {"together\nup 1 1\nend 2\n", "s.txt:3: expected end"},
        {"together\nup 2000 1\nend\n", "s.txt:2: point (2000, 1) lies outside the 1080x1920 frame"},
    };
    for (const Refusal& c : cases) expectRefused(c.text, c.message);
}

TEST(ScriptTest, ABadLineNamesTheFileTheLineAndTheFault) {
    // Some cases sit just past an accepted limit: x may be 1080 but not 1081, an ID 255 but not
    // 256. The word nan is worth its own case because the standard C number parsing accepts it as
    // a value.
    const Refusal cases[] = {
        {"jump 1 2", "s.txt:2: unknown command 'jump'"},
        {"tap 1", "s.txt:2: expected tap X Y"},
        {"tap 1 2 3", "s.txt:2: expected tap X Y"},
        {"tap one 2", "s.txt:2: 'one' is not a number (tap X Y)"},
        {"tap 1 nan", "s.txt:2: 'nan' is not a number (tap X Y)"},
        {"tap 1081 5", "s.txt:2: point (1081, 5) lies outside the 1080x1920 frame"},
        {"move -1 5", "s.txt:2: point (-1, 5) lies outside the 1080x1920 frame"},
        {"down 1 2 1.5", "s.txt:2: ID must be a whole number from 0 to 255, not 1.5"},
        {"cancel 1 2 256", "s.txt:2: ID must be a whole number from 0 to 255, not 256"},
        {"cancel 1", "s.txt:2: expected cancel X Y [ID]"},
        {"wait -1", "s.txt:2: SECONDS must lie between 0 and 3600, not -1"},
        {"wait", "s.txt:2: expected wait SECONDS"},
        {"drag 0 0 1 1", "s.txt:2: expected drag X1 Y1 X2 Y2 SECONDS"},
        {"background now", "s.txt:2: expected background"},
        {"screenshot shot.jpg", "s.txt:2: expected screenshot FILE.png"},
        {"dump", "s.txt:2: expected dump FILE.json"},
    };
    for (const Refusal& c : cases) expectRefused(std::string("wait 1\n") + c.text + "\ntap 1 1\n", c.message);
}

TEST(ScriptTest, AScriptThatCannotBeReadIsAnError) {
    auto result = desktop::loadScript("/nonexistent/script.txt", kFrame);
    ASSERT_TRUE(std::holds_alternative<std::string>(result));
    // There is no line number, as no line was read. The words after the last colon are the
    // system's text for a missing file, so the test relies on that wording.
    EXPECT_EQ(std::get<std::string>(result), "cannot read script '/nonexistent/script.txt': No such file or directory");
}

// Adds the program name that takes the first place in argv. Unlike main's argv, the array has no
// null pointer after the last argument, so the parser must go by the count.
std::variant<desktop::Options, std::string> options(std::vector<const char*> args) {
    args.insert(args.begin(), "makeover");
    return desktop::parseOptions(static_cast<int>(args.size()), args.data());
}

TEST(OptionsTest, SizeModeAndFilesAreRead) {
    auto result = options({"--size", "1080x1920", "--headless", "--script", "s.txt", "--events", "e.jsonl",
                           "--assets", "art"});
    // The streamed std::get runs only when the check fails; on success the variant holds no string
    // and it would throw.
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
    // 0x10 has the WxH shape, but its width of 0 is below the least side of 1, and 99999 is above
    // 16384. A --size or --script that comes last has no value after it to take.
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
