// The entry hook and the application's launch, background and foreground.
#include "app/game_application.hpp"

#include <memory>
#include <typeinfo>

#include "app/program_state.hpp"
#include "engine/application.hpp"
#include "engine/director.hpp"
#include "engine/view.hpp"
#include "menus/hello_world.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

using testing::GameTest;
using testing::kFrame1080;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Adds nothing to GameTest; the separate name only groups the cases. Apart from the entry hook's
// case, each test builds a GameApplication on the stack and calls its hooks by hand, so one step
// can be checked at a time.
class GameApplicationTest : public GameTest {};

TEST_F(GameApplicationTest, EntryHookLogsUnderMainAndCreatesTheApplication) {
    startEngine();
    // Checked before the call, so the instance found afterwards can only be the hook's doing.
    ASSERT_EQ(eng::Application::instance(), nullptr);
    gameEntryHook(nullptr);

    // Fatal on purpose: the next statement indexes the first line and must not run on an empty
    // log.
    ASSERT_EQ(log().lines().size(), 1u);
    const eng::RecordingLogSink::Line& line = log().lines()[0];
    EXPECT_EQ(line.tag, "main");
    EXPECT_EQ(line.priority, eng::LogPriority::Debug);
    EXPECT_NE(line.text.find("gameEntryHook"), std::string::npos) << line.text;

    // The unique_ptr takes over the object the hook created, so it is deleted when the test ends,
    // also when the assertion below returns early.
    std::unique_ptr<eng::Application> application(eng::Application::instance());
    ASSERT_NE(application, nullptr);
    // typeid of the dereferenced pointer compares the exact dynamic type; a subclass of
    // GameApplication would fail here, where a dynamic_cast would accept it.
    EXPECT_EQ(typeid(*application), typeid(GameApplication));
}

TEST_F(GameApplicationTest, GlContextIsRgba8WithDepth24AndStencil8) {
    // Six different values, none of them equal to what is expected for its field, so every field
    // has to be overwritten for the checks to pass.
    eng::GLView::setGLContextAttributes({1, 2, 3, 4, 5, 6});
    GameApplication application;
    application.initGLContextAttributes();
    const eng::GLContextAttributes attributes = eng::GLView::glContextAttributes();
    EXPECT_EQ(attributes.redBits, 8);
    EXPECT_EQ(attributes.greenBits, 8);
    EXPECT_EQ(attributes.blueBits, 8);
    EXPECT_EQ(attributes.alphaBits, 8);
    EXPECT_EQ(attributes.depthBits, 24);
    EXPECT_EQ(attributes.stencilBits, 8);
}

TEST_F(GameApplicationTest, LaunchConfiguresTheDirectorAndRunsTheHomeScreen) {
    startEngine(kFrame1080);
    eng::Director& director = eng::Director::instance();
    eng::GLView* platformView = director.glView();
    // The three settings start at values the launch has to change. If they already stood at the
    // expected ones, a launch that skipped a step would still pass.
    director.setDisplayStats(true);
    director.setAnimationInterval(1.0 / 30);
    platformView->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::FixedHeight);

    GameApplication application;
    EXPECT_TRUE(application.onLaunchFinished());

    EXPECT_EQ(director.glView(), platformView) << "the platform's view is kept";
    EXPECT_NE(director.glView()->name(), "My Game");
    EXPECT_FALSE(director.isDisplayStats());
    EXPECT_DOUBLE_EQ(director.animationInterval(), 1.0 / 60);
    // The 1080 × 1920 frame is mapped to a height of 1024, which gives a width of 1024 * 1080 /
    // 1920 = 576.
    EXPECT_EQ(director.visibleSize(), eng::Size(576, 1024)) << "9:16 keeps the height, the width follows";
    EXPECT_NE(runningLayerAs<HelloWorld>(), nullptr);
    ASSERT_EQ(audio().calls().size(), 1u);
    EXPECT_EQ(audio().calls()[0].name, "playBackgroundMusic");
    EXPECT_EQ(audio().calls()[0].file, "BG.mp3");
    EXPECT_TRUE(audio().calls()[0].loop);
}

TEST_F(GameApplicationTest, LaunchWithoutAViewCreatesMyGame) {
    // With createView false the director has no view, which drives the launch into the branch that
    // creates one.
    startEngine(kFrame1080, {}, /*createView=*/false);
    ASSERT_EQ(eng::Director::instance().glView(), nullptr);
    GameApplication application;
    application.onLaunchFinished();
    ASSERT_NE(eng::Director::instance().glView(), nullptr);
    EXPECT_EQ(eng::Director::instance().glView()->name(), "My Game");
    // The created view shows the full 768 × 1024, not the 576 of the case above, although both
    // start from kFrame1080.
    EXPECT_EQ(eng::Director::instance().visibleSize(), eng::Size(768, 1024));
    EXPECT_NE(runningLayerAs<HelloWorld>(), nullptr);
}

TEST_F(GameApplicationTest, LaunchWithSoundOffStartsNoMusic) {
    // Set ahead of the launch, because the launch itself decides whether to start the music.
    MUSIC = 0;
    startEngine();
    GameApplication application;
    application.onLaunchFinished();
    EXPECT_THAT(audio().callNames(), IsEmpty());
    EXPECT_EQ(MUSIC, 0) << "the launch does not reset the switch";
    EXPECT_NE(runningLayerAs<HelloWorld>(), nullptr);
}

// One position of the sound switch with the audio calls expected in order from each half of the
// cycle; an empty list means that no call may be made.
struct LifeCycleCase {
    int music;
    std::vector<std::string> backgroundCalls;
    std::vector<std::string> foregroundCalls;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LifeCycleCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LifeCycleCase& c, std::ostream* os) { *os << "MUSIC " << c.music; }

class LifeCycleTest : public GameTest, public ::testing::WithParamInterface<LifeCycleCase> {};

TEST_P(LifeCycleTest, BackgroundStopsAndForegroundStartsTheLoop) {
    MUSIC = GetParam().music;
    startEngine();
    GameApplication application;
    application.onLaunchFinished();
    frames(3);
    // Drops what the launch recorded, such as the start of the music, so the next comparison sees
    // the background calls alone.
    audio().clear();
    eng::Director& director = eng::Director::instance();

    application.onEnteredBackground();
    EXPECT_FALSE(director.isAnimating());
    EXPECT_EQ(audio().callNames(), GetParam().backgroundCalls);
    // Read after the stop; the five frames driven next must leave the count where it is.
    const auto framesBefore = director.frameCount();
    frames(5);
    EXPECT_EQ(director.frameCount(), framesBefore) << "no frames while in the background";

    // Cleared again between the halves, since callNames() lists everything recorded since the last
    // clear.
    audio().clear();
    application.onWillEnterForeground();
    EXPECT_TRUE(director.isAnimating());
    EXPECT_EQ(audio().callNames(), GetParam().foregroundCalls);
    EXPECT_EQ(MUSIC, GetParam().music);
    EXPECT_NE(runningLayerAs<HelloWorld>(), nullptr) << "the running scene stays";
}

// With the sound off both lists are empty, yet the director must still stop and restart: the
// animation checks run for both cases. The generated names must be unique and alphanumeric, as
// googletest requires.
INSTANTIATE_TEST_SUITE_P(
    SoundOnAndOff, LifeCycleTest,
    ::testing::Values(LifeCycleCase{1, {"pauseBackgroundMusic", "pauseAllEffects"},
                                    {"resumeBackgroundMusic", "resumeAllEffects"}},
                      LifeCycleCase{0, {}, {}}),
    [](const auto& info) { return info.param.music == 1 ? std::string("SoundOn") : std::string("SoundOff"); });

}  // namespace
}  // namespace game
