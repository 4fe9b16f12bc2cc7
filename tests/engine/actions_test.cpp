// Timing, end values, composition and ownership of the node actions.
#include <png.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/actions.hpp"
#include "engine/director.hpp"
#include "engine/files.hpp"
#include "engine/node.hpp"
#include "engine/ref.hpp"
#include "engine/sprite.hpp"
#include "engine/texture.hpp"
#include "support/kept_nodes.hpp"

namespace eng {
namespace {

// A sixtieth has no exact binary form, so thirty of these added up may land slightly beside 0.5.
// Tests that count frames therefore also check that an ending is not a frame late.
constexpr float kFrame = 1.0f / 60.0f;

// Drives the action runner directly, without the director's frame loop, so time passes only in
// advance(). Nodes come in through keep() and are let go together in TearDown().
class ActionsTest : public ::testing::Test {
protected:
    // The runner belongs to the Director singleton and outlives each test, and some tests end with
    // actions still running, such as the RepeatForever ones. Letting the nodes go here keeps that
    // work out of the next test.
    void TearDown() override { kept_.releaseAll(); }

    // Hands back the pointer with its own type, so a test can keep a Sprite in one line and still
    // call imageFile() on it. Pass false for a node that has yet to enter.
    template <class T>
    T* keep(T* node, bool running = true) {
        return kept_.keep(node, running);
    }
    Node* runningNode() { return keep(Node::create()); }

    static ActionRunner& runner() { return Director::instance().actions(); }
    // Each pass is one whole runner step of dt seconds, so advance(3, 0.1f) is three updates of
    // 0.1 s and not one of 0.3 s. A count of zero does nothing.
    static void advance(int frames, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) runner().advance(dt);
    }

    testing::KeptNodes kept_;
};

// Checks both sides of the ending. For the half-second move, 29 sixtieths make about 0.483 s, so
// the action must still be running short of its target; the thirtieth must finish it and remove it
// in the same call.
TEST_F(ActionsTest, MoveCompletesInTheAdvanceThatReachesItsDurationAndNotBefore) {
    struct Case {
        float duration, dt;
        int frames;
    };
    constexpr Case kCases[] = {
        {0.5f, kFrame, 30},   // 30 sixtieths complete a half-second move
        {0.3f, 0.1f, 3},      // three float tenths add up to a hair under 0.3f
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.duration << " s in frames of " << c.dt);
        Node* node = runningNode();
        node->setPosition(10, 20);
        node->runAction(MoveTo::create(c.duration, {110, 220}));
        EXPECT_EQ(node->getPosition(), Vec2(10, 20)) << "nothing changes before the first advance";

        advance(c.frames - 1, c.dt);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        EXPECT_NE(node->getPosition(), Vec2(110, 220));

        advance(1, c.dt);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        // Compared exactly, so the last update has to land on the target itself and not on an
        // interpolation a rounding error away.
        EXPECT_EQ(node->getPosition(), Vec2(110, 220));
    }
}

// Each case runs one action from a known state and checks a property
// part-way and at the end.
struct EndValueCase {
    const char* name;
    // Sets the one property the case starts from, since each case gets a new node.
    std::function<void(Node*)> prepare;
    // A factory and not a ready action: the table is built before any test runs, while the action
    // has to be made when its case starts.
    std::function<Action*()> make;
    // Reduces the node to a single float so that one loop can check rotation, opacity and position
    // alike.
    std::function<float(const Node*)> read;
    float dt;
    // Both frame counts are measured from the start of the action, so the test advances by
    // endFrames - midFrames for the second part.
    int midFrames;
    float midValue;
    int endFrames;
    float endValue;
};

float rotationOf(const Node* n) { return n->getRotation(); }
// Converts the opacity to float to fit the signature of EndValueCase::read.
float opacityOf(const Node* n) { return n->getOpacity(); }

// Midway values follow from elapsed time over duration. Rotating to 500 is at 250 after 15 of 30
// frames, where a shortest path would head for 140. The fade from 200 is at 100 after two quarter
// seconds. Sine-in at half time gives 1 - cos(45°) = 0.29289, so a move of 100 stands at 29.289.
const EndValueCase kEndValueCases[] = {
    {"rotate-to 500 turns straight through, no shortest path", [](Node* n) { n->setRotation(0); },
     [] { return RotateTo::create(0.5f, 500); }, rotationOf, kFrame, 15, 250, 30, 500},
    {"rotate-by twice 360 ends at 720", [](Node* n) { n->setRotation(0); },
     [] { return Sequence::create(RotateBy::create(0.5f, 360), RotateBy::create(0.5f, 360)); }, rotationOf, kFrame,
     30, 360, 60, 720},
    {"fade-out rounds to nearest: 127.5 gives 128", [](Node* n) { n->setOpacity(255); },
     [] { return FadeOut::create(1.0f); }, opacityOf, 0.5f, 1, 128, 2, 0},
    {"fade-out starts from the current opacity", [](Node* n) { n->setOpacity(200); },
     [] { return FadeOut::create(1.0f); }, opacityOf, 0.25f, 2, 100, 4, 0},
    {"ease sine-in drives its action with the eased time", [](Node* n) { n->setPosition(0, 0); },
     [] { return EaseSineIn::create(MoveTo::create(1.0f, {100, 0})); },
     [](const Node* n) { return n->getPositionX(); }, 0.5f, 1, 29.289322f, 2, 100},
    {"ease back-in-out overshoots below the start early on", [](Node* n) { n->setPosition(0, 0); },
     [] { return EaseBackInOut::create(MoveTo::create(1.0f, {100, 0})); },
     [](const Node* n) { return n->getPositionX(); }, 0.1f, 1, -3.751855f, 10, 100},
};

TEST_F(ActionsTest, ActionsReachTheirMidwayAndExactEndValues) {
    for (const EndValueCase& c : kEndValueCases) {
        SCOPED_TRACE(c.name);
        Node* node = runningNode();
        c.prepare(node);
        node->runAction(c.make());
        advance(c.midFrames, c.dt);
        // Midway values come from interpolation and get a tolerance; the end value below is
        // compared exactly.
        EXPECT_NEAR(c.read(node), c.midValue, 1e-3);
        advance(c.endFrames - c.midFrames, c.dt);
        EXPECT_EQ(c.read(node), c.endValue);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

// Tests the curves as plain functions of t in 0 to 1, apart from any action. Back-in-out is
// symmetric about its middle: its values at 0.1 and 0.9, -0.0375186 and 1.0375186, add up to 1, so
// it leaves the range by the same amount at both ends.
TEST_F(ActionsTest, EaseCurvesAtTheirKeyPoints) {
    struct Point {
        float t, backInOut, sineIn;
    };
    constexpr Point kPoints[] = {
        {0.0f, 0.0f, 0.0f},
        {0.1f, -0.0375186f, 0.0123117f},
        {0.5f, 0.5f, 0.2928932f},
        {0.9f, 1.0375186f, 0.8435655f},
        {1.0f, 1.0f, 1.0f},
    };
    for (const Point& p : kPoints) {
        SCOPED_TRACE(p.t);
        EXPECT_NEAR(EaseBackInOut::curve(p.t), p.backInOut, 1e-6);
        EXPECT_NEAR(EaseSineIn::curve(p.t), p.sineIn, 1e-6);
    }
    // The tolerance above would accept a value a hair off 1. An eased move needs exactly 1 here to
    // finish on its target.
    EXPECT_EQ(EaseBackInOut::curve(1), 1.0f);
    EXPECT_EQ(EaseSineIn::curve(1), 1.0f);
}

// Follows a 0.1 s move in steps of 0.05 s. The first advance runs the call that starts it, the
// second brings it half-way to 30, and the third ends it at 60. Counting the starting advance
// would put every value one step early.
TEST_F(ActionsTest, ActionStartedDuringAnAdvanceCountsFromTheNext) {
    Node* node = runningNode();
    // The function takes the node by plain pointer, which is enough because the fixture keeps the
    // node until TearDown().
    node->runAction(CallFunc::create([node] { node->runAction(MoveTo::create(0.1f, {60, 0})); }));
    advance(1, 0.05f);
    EXPECT_EQ(node->getPositionX(), 0) << "the move started inside this advance";
    advance(1, 0.05f);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    advance(1, 0.05f);
    EXPECT_EQ(node->getPositionX(), 60);
}

TEST_F(ActionsTest, ActionsOfANodeThatIsNotRunningWaitUntilItRuns) {
    Node* node = keep(Node::create(), /*running=*/false);
    node->runAction(MoveTo::create(0.1f, {60, 0}));
    // Half a second passes, five times the length of the move. None of it may be charged to the
    // action, which is held and not dropped.
    advance(10, 0.05f);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // Called by hand because the node has no parent or scene to enter it. The move then counts
    // from zero: 0.05 s of 0.1 s gives 30.
    node->onEnter();
    advance(1, 0.05f);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
}

TEST_F(ActionsTest, LaterStartedActionWritesLast) {
    Node* node = runningNode();
    node->runAction(MoveTo::create(0.5f, {100, 0}));
    node->runAction(MoveTo::create(0.25f, {0, 100}));
    // Fifteen sixtieths are the whole 0.25 s of the second move and half of the first, which alone
    // would have put the node at (50, 0).
    advance(15);
    EXPECT_EQ(node->getPosition(), Vec2(0, 100)) << "both ran; the later one wrote last";
    advance(1);
    EXPECT_NEAR(node->getPositionX(), 100 * 16.0f / 30.0f, 1e-3) << "once it ended the earlier one writes alone";
    // MoveTo writes both coordinates from its own start and target, so y falls back to 0 and
    // nothing of the ended move's 100 remains.
    EXPECT_EQ(node->getPositionY(), 0);
}

// The second scale has an absolute target, so the pulse ends on the base scale even if a tap finds
// the node in the middle of an earlier pulse. The peak on x is 1.1 × 0.75 = 0.825, and each half
// lasts 12 frames.
TEST_F(ActionsTest, TapPulseEndsExactlyOnItsBaseScaleWhateverTheStart) {
    constexpr float kScaleX = 0.75f, kScaleY = 1.0f;
    constexpr float kStartScales[] = {kScaleX, 0.3f, 2.0f};
    for (float startScale : kStartScales) {
        SCOPED_TRACE(startScale);
        Node* node = runningNode();
        // Sets both axes, so even the start equal to kScaleX begins with y at 0.75 and not at its
        // base of 1.
        node->setScale(startScale);
        const auto peakX = static_cast<float>(1.1 * kScaleX), peakY = static_cast<float>(1.1 * kScaleY);
        node->runAction(Sequence::create(ScaleTo::create(0.2f, peakX, peakY), ScaleTo::create(0.2f, kScaleX, kScaleY)));
        advance(12);
        // Compared loosely, unlike the end: the second scale may already have begun with a tiny
        // remainder of time in this same frame.
        EXPECT_FLOAT_EQ(node->getScaleX(), peakX);
        EXPECT_FLOAT_EQ(node->getScaleY(), peakY);
        advance(12);
        EXPECT_EQ(node->getScaleX(), kScaleX);
        EXPECT_EQ(node->getScaleY(), kScaleY);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

// Six scales of 0.1 s, six frames each, run as one sequence. With base scales 0.75 and 1 the
// squashed values are 0.525 on x and 0.7 on y. The fourth and fifth steps have the same target, so
// the sequence must spend a full tenth on a scale that changes nothing.
TEST_F(ActionsTest, SquashBounceHoldsItsRepeatedStepForATenth) {
    constexpr float sx = 0.75f, sy = 1.0f;
    const auto squashX = static_cast<float>(0.7 * sx), squashY = static_cast<float>(0.7 * sy);
    const std::array<Vec2, 6> steps = {Vec2{squashX, sy}, Vec2{sx, squashY}, Vec2{squashX, sy},
                                       Vec2{sx, squashY}, Vec2{sx, squashY}, Vec2{sx, sy}};
    Node* node = runningNode();
    node->setScale(sx);
    // Has to follow setScale(), which would overwrite the y scale set here.
    node->setScaleY(sy);
    std::vector<Action*> scales;
    for (const Vec2& s : steps) scales.push_back(ScaleTo::create(0.1f, s.x, s.y));
    node->runAction(Sequence::create(scales));

    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // Half of a step; the other half follows below, so each pass of the loop covers exactly
        // one scale.
        advance(3);
        if (i == 4) {   // the fifth step shares the fourth's target: half-way, nothing has moved
            EXPECT_EQ(node->getScaleX(), sx);
            EXPECT_EQ(node->getScaleY(), squashY);
        }
        advance(3);
        // The next step starts in the same frame with a hair of leftover time.
        EXPECT_FLOAT_EQ(node->getScaleX(), steps[i].x);
        EXPECT_FLOAT_EQ(node->getScaleY(), steps[i].y);
    }
    // No step follows the last one, so no leftover time can disturb the value and it can be
    // compared exactly.
    EXPECT_EQ(node->getScaleX(), sx) << "the last step writes its end value exactly";
    EXPECT_EQ(node->getScaleY(), sy);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, RepeatForeverCarriesLeftoverTimeIntoTheNextRound) {
    struct Sample {
        // Counted from the start of the case. Samples must be listed in rising order, because the
        // loop advances by the difference between neighbours.
        int frame;
        float value;
    };
    struct Case {
        const char* name;
        std::function<Action*()> make;
        std::function<float(const Node*)> read;
        std::vector<Sample> samples;
    };
    // Frames of 0.1 s straddle the 0.25 s rounds.
    const Case cases[] = {
        {"rotate-by 90 in 0.25 s", [] { return RotateBy::create(0.25f, 90); }, rotationOf,
         {{2, 72}, {3, 108}, {5, 180}, {6, 216}}},
        {"a there-and-back sequence of two 0.25 s moves",
         [] { return Sequence::create(MoveTo::create(0.25f, {100, 0}), MoveTo::create(0.25f, {0, 0})); },
         [](const Node* n) { return n->getPositionX(); }, {{2, 80}, {3, 80}, {5, 0}, {6, 40}, {8, 80}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = runningNode();
        node->runAction(RepeatForever::create(c.make()));
        int frame = 0;
        for (const Sample& s : c.samples) {
            advance(s.frame - frame, 0.1f);
            frame = s.frame;
            EXPECT_NEAR(c.read(node), s.value, 1e-3) << "frame " << s.frame;
        }
        // After any number of finished rounds it is still the same single action; TearDown() has
        // to deal with it.
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    }
}

TEST_F(ActionsTest, StopAllActionsLeavesAnUnfinishedScaleAsItWas) {
    Node* node = runningNode();
    node->runAction(ScaleTo::create(1.0f, 2.0f));
    node->runAction(RepeatForever::create(RotateBy::create(1.0f, 90)));
    // A quarter of each action: the scale goes from 1 to 1.25 and the rotation to 22.5. These
    // fractions are exact in binary, so the checks can use plain equality.
    advance(1, 0.25f);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Enough time for the scale to have reached 2 if it had survived the stop.
    advance(4, 0.25f);
    EXPECT_EQ(node->getScaleX(), 1.25f);
    EXPECT_EQ(node->getScaleY(), 1.25f);
    EXPECT_EQ(node->getRotation(), 22.5f);
}

// Three actions run on one node, two of them sharing a tag, and a second node uses the same tag.
// Stopping after a quarter second freezes the move at 25 and the scale at 1 + 0.25 × 2 = 1.5,
// while the other two actions go on to their ends.
TEST_F(ActionsTest, StoppingActionsByTagStopsOnlyThatNodesTaggedOnes) {
    constexpr int kSlide = 7;
    // Returns its argument so that an action can be tagged inside the runAction() call.
    auto tagged = [](Action* action) {
        action->setTag(kSlide);
        return action;
    };
    Node* node = runningNode();
    Node* other = runningNode();
    node->runAction(tagged(MoveTo::create(1.0f, {100, 0})));
    node->runAction(tagged(ScaleTo::create(1.0f, 3.0f)));
    node->runAction(RotateBy::create(1.0f, 90));
    other->runAction(tagged(MoveTo::create(1.0f, {100, 0})));
    advance(1, 0.25f);

    node->stopActionsByTag(kSlide);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "gone at once, not at the next advance";
    advance(3, 0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(25, 0)) << "a stopped move stays where it was";
    EXPECT_EQ(node->getScaleX(), 1.5f);
    EXPECT_EQ(node->getRotation(), 90.0f) << "the untagged action ran to its end";
    EXPECT_EQ(other->getPosition(), Vec2(100, 0)) << "another node's tagged action is its own";
    node->stopActionsByTag(kSlide);   // nothing of it left: no effect
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// One call stands alone and fires in the first advance. The other waits behind a 0.05 s scale and
// must fire in the second advance, the one that completes the scale, and not one frame later.
TEST_F(ActionsTest, CallFunctionFiresOnceOnItsFirstAdvanceAndInTheFrameItsTurnComes) {
    Node* node = runningNode();
    std::vector<int> calls;
    node->runAction(CallFunc::create([&calls] { calls.push_back(0); }));
    // Records -1 if the call comes before the scale has written its final 2, so the log shows the
    // order as well as the count.
    node->runAction(Sequence::create(ScaleTo::create(0.05f, 2.0f), CallFunc::create([&calls, node] {
                                         calls.push_back(node->getScaleX() == 2.0f ? 1 : -1);
                                     })));
    EXPECT_TRUE(calls.empty()) << "never inside runAction";
    advance(1, 0.025f);
    EXPECT_EQ(calls, std::vector<int>{0});
    advance(1, 0.025f);
    EXPECT_EQ(calls, (std::vector<int>{0, 1})) << "right after the scale's final update";
    advance(3, 0.025f);
    EXPECT_EQ(calls.size(), 2u);
}

// Three ways of changing the runner's list while it is being walked. All three happen in the first
// advance; the other two advances would reveal an action that had survived.
TEST_F(ActionsTest, RemovingActionsFromInsideAnAdvanceIsSafe) {
    // A call that stops its own node's actions: the rest of its sequence and
    // the node's other actions never run again.
    Node* stopper = runningNode();
    stopper->runAction(Sequence::create(CallFunc::create([stopper] { stopper->stopAllActions(); }),
                                        MoveTo::create(0.1f, {50, 50})));
    // A second, separate action on the same node, whose turn comes after the call has stopped
    // everything.
    stopper->runAction(MoveTo::create(0.1f, {99, 99}));
    // A call that destroys another node, whose action comes later this frame.
    Node* victim = Node::create();
    // Not taken through keep(), because the fixture must not release a node that is destroyed
    // during the test.
    victim->retain();   // the test's reference, which the call drops
    victim->onEnter();
    Node* killer = runningNode();
    // Captures the variable by reference, so that setting it to null is visible to the check at
    // the end.
    killer->runAction(CallFunc::create([&victim] {
        victim->release();
        victim = nullptr;
    }));
    // Started after the killer's action on purpose: the node must vanish while its own action
    // still waits for its turn in the same advance.
    victim->runAction(MoveTo::create(0.1f, {1, 1}));
    // A call that frees its own node mid-sequence (the node's last reference).
    Node* self = Node::create();
    self->retain();
    self->onEnter();
    self->runAction(Sequence::create(CallFunc::create([self] { self->release(); }), MoveTo::create(0.1f, {5, 5})));

    // Only the runner and the test hold the actions and nodes from here.
    AutoreleasePool::instance().drain();
    // In total 0.15 s, longer than the 0.1 s moves, so a move that kept running would have reached
    // its target.
    advance(3, 0.05f);
    EXPECT_EQ(stopper->getPosition(), Vec2(0, 0));
    EXPECT_EQ(victim, nullptr);
    // Nothing is left: the stopper's actions were stopped, the killer's call has finished, and the
    // other two nodes took their actions with them.
    EXPECT_EQ(runner().size(), 0u);
}

// --- frame animation -------------------------------------------------------------

void writePng(const std::filesystem::path& path, int width, int height) {
    // Zeroed first because libpng's simplified API expects the opaque pointer to be null before a
    // write.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // Opaque white at four bytes a pixel, so a 2 × 2 image takes 16 bytes. The tests tell the
    // images apart by file name and size, not by colour.
    const std::vector<png_byte> pixels(static_cast<std::size_t>(width * height * 4), 0xff);
    // The row stride of 0 tells libpng that the rows are packed without gaps. A failed assertion
    // returns from this helper only, not from the SetUp() that called it.
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, pixels.data(), 0, nullptr)) << path;
}

// Adds real image files to the action fixture. Each has its own size, so the sprite's content size
// shows whether the matching texture was really applied.
class AnimateTest : public ActionsTest {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir_ = std::filesystem::temp_directory_path() / ("actions_animate_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        writePng(dir_ / "frame_a.png", 2, 2);
        writePng(dir_ / "frame_b.png", 4, 3);
        writePng(dir_ / "still.png", 1, 5);
        // Must be read before the next line replaces the paths, which are shared by the whole
        // program.
        savedPaths_ = AssetFiles::instance().searchPaths();
        AssetFiles::instance().setSearchPaths({dir_.string()});
    }
    // Overriding hides the base version, so it is called explicitly, and first: the sprites go
    // before the textures they show. The cache is then emptied so that these short file names
    // cannot answer a later test, and the files go last.
    void TearDown() override {
        ActionsTest::TearDown();
        TextureCache::instance().clear();
        AssetFiles::instance().setSearchPaths(savedPaths_);
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
    std::vector<std::string> savedPaths_;
};

// Two loops of two 0.1 s frames last 0.4 s, which is eight advances of 0.05 s. The third advance,
// at 0.15 s, still shows the second image; the fourth, at 0.2 s, begins the second loop with the
// first image again.
TEST_F(AnimateTest, ShowsEachFrameForItsDelayAndEndsOnTheLastAfterAllLoops) {
    Animation::create({"frame_a.png"}, 0.1f, 1);   // used by nothing: freed by the pool all the same
    Animation* animation = Animation::create({"frame_a.png", "frame_b.png"}, 0.1f, 2);
    EXPECT_FLOAT_EQ(animation->totalDuration(), 0.4f);
    auto* sprite = keep(Sprite::create("still.png"));
    sprite->runAction(Animate::create(animation));
    // Starting the action changes nothing yet; the first image appears with the first advance.
    EXPECT_EQ(sprite->imageFile(), "still.png");

    struct Step {
        const char* file;
        Size size;
    };
    const Size a{2, 2}, b{4, 3};
    // Frames of 0.05 s: frame i shows for t in [0.1 i, 0.1 (i + 1)) of each loop.
    const Step steps[] = {{"frame_a.png", a}, {"frame_b.png", b}, {"frame_b.png", b}, {"frame_a.png", a},
                          {"frame_a.png", a}, {"frame_b.png", b}, {"frame_b.png", b}, {"frame_b.png", b}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i + 1);
        advance(1, 0.05f);
        EXPECT_EQ(sprite->imageFile(), steps[i].file);
        EXPECT_EQ(sprite->getContentSize(), steps[i].size);
        // The action remains through the first seven advances and ends in the eighth, leaving the
        // last image on the sprite.
        EXPECT_EQ(sprite->getNumberOfRunningActions(), i + 1 < std::size(steps) ? 1u : 0u);
    }
}

// Five sixtieths are 0.083 s and the sixth brings the sum to 0.1 s only up to float rounding, so
// choosing the image must tolerate a sum slightly short of the boundary. With no loop count given,
// the animation ends after one round of 12 frames.
TEST_F(AnimateTest, FrameChangesFollowSixtiethFramesOnTheBoundary) {
    auto* sprite = keep(Sprite::create("still.png"));
    sprite->runAction(Animate::create(Animation::create({"frame_a.png", "frame_b.png"}, 0.1f)));
    advance(5);
    EXPECT_EQ(sprite->imageFile(), "frame_a.png");
    advance(1);
    EXPECT_EQ(sprite->imageFile(), "frame_b.png") << "six sixtieths reach 0.1 s";
    advance(6);
    EXPECT_EQ(sprite->imageFile(), "frame_b.png");
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

}  // namespace
}  // namespace eng
