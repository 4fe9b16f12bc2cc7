// The host bridge: one instance, commands to the host's openURL, and the
// cases where a command must be dropped without harm.
#include "app/admob_helper.hpp"

#include "support/game_test.hpp"
#include "support/java_host.hpp"

namespace game {
namespace {

using testing::GameTest;
using testing::JavaHost;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AdmobHelperTest : public GameTest {};

TEST_F(AdmobHelperTest, EveryCallReturnsTheSameInstance) {
    AdmobHelper* first = AdmobHelper::getInstance();
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(AdmobHelper::getInstance(), first);
}

TEST_F(AdmobHelperTest, AHostWithoutOpenUrlDropsTheCommandAndTheNextOneIsLookedUpAgain) {
    // The case needs a process with no host class yet. Once a test has installed one it stays
    // defined, so the missing host cannot be set up again.
    if (JavaHost::installed()) GTEST_SKIP() << "the host class is already defined in this process";
    startEngine();
    AdmobHelper::getInstance()->openURL("LoadingChartboost");
    EXPECT_THAT(log().lines(), IsEmpty()) << "the program reports nothing of its own";

    JavaHost::install();
    AdmobHelper::getInstance()->openURL("LoadingChartboost");
    // One entry: the command sent before the install was dropped, not queued, and the failed
    // lookup was not remembered.
    EXPECT_THAT(JavaHost::takeCommands(), ElementsAre("LoadingChartboost"));
}

TEST_F(AdmobHelperTest, CommandsReachTheHostInOrder) {
    JavaHost::install();
    AdmobHelper::getInstance()->openURL("LoadingChartboost");
    AdmobHelper::getInstance()->openURL("ad-unit/1");
    EXPECT_THAT(JavaHost::takeCommands(), ElementsAre("LoadingChartboost", "ad-unit/1"));
}

TEST_F(AdmobHelperTest, BadCommandsAndAThrowingHostLeaveTheBridgeWorking) {
    JavaHost::install();
    startEngine();
    AdmobHelper* bridge = AdmobHelper::getInstance();
    bridge->openURL(nullptr);
    // Modified UTF-8 writes a character above U+FFFF as two three-byte surrogates, so this
    // four-byte form is not valid in it.
    bridge->openURL("\xF0\x9F\x98\x80 four-byte UTF-8");   // not modified UTF-8: never handed over
    bridge->openURL("throw:secret-command");               // the host throws; the exception is cleared
    bridge->openURL("after");
    // The host records the throwing command before it throws, so it is listed, while the null and
    // the four-byte one are absent. The arrival of `after` shows that the exception did not block
    // the next call.
    EXPECT_THAT(JavaHost::takeCommands(), ElementsAre("throw:secret-command", "after"));
    for (const auto& line : log().lines())
        EXPECT_EQ(line.text.find("secret-command"), std::string::npos) << "a command is never logged: " << line.text;
}

}  // namespace
}  // namespace game
