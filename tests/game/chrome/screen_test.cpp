// The screen toolkit: design grid, touches and hit tests, feedback actions,
// bursts, the sound gate, the looping-sound pair and scene changes.
#include "chrome/screen.hpp"

#include "app/program_state.hpp"
#include "engine/director.hpp"
#include "engine/particles.hpp"
#include "engine/sprite.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

using testing::GameTest;
using testing::kFrame1080;
using testing::kFrame768;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A bare screen: the grid, the listener, and a few members for the cases.
class ToolkitLayer : public Screen {
public:
    static eng::Scene* createScene() { return makeScene<ToolkitLayer>(); }
    bool init() override {
        if (!Screen::init()) return false;
        readDesignGrid();
        registerTouchListener();
        return true;
    }
    // Counts the press, then leaves the work to the base class, which stores the touch point the
    // tests read.
    bool touchBegan(eng::Touch* touch, eng::Event* event) override {
        ++began;
        return Screen::touchBegan(touch, event);
    }
    int began = 0;
    // Two independent pairs of flag and id, so a test can stop one loop while the other plays on.
    LoopingSound shower;
    LoopingSound dryer;
};

class ScreenTest : public GameTest {
protected:
    // Starts a new engine each time, so a loop over cases can call it once per round; the layer of
    // an earlier round must not be used afterwards.
    ToolkitLayer* start(eng::Size frame) {
        startEngine(frame);
        ToolkitLayer* layer = runFirstScene<ToolkitLayer>(&ToolkitLayer::createScene);
        frames(1);
        return layer;
    }
    // A test sprite with a known box. addSprite applies the grid scale, so the scale goes back to
    // 1 afterwards; otherwise a 40-wide box would be 30 wide on the 1080 frame.
    eng::Sprite* spriteAt(ToolkitLayer* layer, eng::Vec2 position, eng::Size size) {
        eng::Sprite* sprite = layer->addSprite("no-such-image.png", position);
        sprite->setContentSize(size);
        sprite->setScale(1);
        return sprite;
    }
};

TEST_F(ScreenTest, TheDesignGridFollowsTheVisibleWidth) {
    struct Case {
        eng::Size frame;
        float scaleX;
    };
    // The 1080 frame shows 576 of the 768 design units in width, hence 576 / 768 = 0.75; the
    // height of 1024 is the same on both frames.
    for (const Case& c : {Case{kFrame768, 1.0f}, Case{kFrame1080, 0.75f}}) {
        ToolkitLayer* layer = start(c.frame);
        EXPECT_FLOAT_EQ(layer->scaleX, c.scaleX);
        EXPECT_FLOAT_EQ(layer->scaleY, 1.0f);
        const eng::Vec2 p = layer->design(430.922516, 413.162323);
        // Compared exactly, not approximately: the product 430.922516 * 0.75 is formed in double
        // and rounded to float once. Converting the factor to float first would round twice and
        // could differ in the last bit.
        EXPECT_EQ(p.x, static_cast<float>(430.922516 * c.scaleX)) << "decimals multiply in double precision";
        EXPECT_EQ(p.y, static_cast<float>(413.162323));
        // The centre follows the grid as well: 384 * 0.75 = 288 on the 1080 frame.
        EXPECT_EQ(layer->rawCentre(), eng::Vec2(384 * c.scaleX, 512));
        eng::Sprite* sprite = layer->addSprite("no-such-image.png", layer->design(100, 200), 7);
        EXPECT_FLOAT_EQ(sprite->getScaleX(), c.scaleX);
        EXPECT_FLOAT_EQ(sprite->getScaleY(), 1.0f);
        EXPECT_EQ(sprite->getLocalZOrder(), 7);
        EXPECT_EQ(sprite->getParent(), layer);
    }
}

TEST_F(ScreenTest, TouchPointIsInTheLayersOwnSpace) {
    ToolkitLayer* layer = start(kFrame1080);
    driver->touchDown(100, 300);   // view: y down from the top
    frames(1);
    // The layer's y runs up from the bottom of the 1024 high view, so 300 down becomes 1024 - 300
    // = 724.
    EXPECT_EQ(layer->touchPoint, eng::Vec2(100, 724));
    EXPECT_EQ(layer->began, 1);

    // Moving the layer shifts its own space. The next touch is at (110, 1024 - 310 = 714) on the
    // screen, and taking off (50, 20) leaves (60, 694). A move updates the point without counting
    // as a new press.
    layer->setPosition(50, 20);
    driver->touchMove(110, 310);
    frames(1);
    EXPECT_EQ(layer->touchPoint, eng::Vec2(60, 694));
}

TEST_F(ScreenTest, HitTestsIgnoreVisibilityAndOpacityAndTestBoxes) {
    ToolkitLayer* layer = start(kFrame768);
    eng::Sprite* hidden = spriteAt(layer, {100, 100}, {40, 40});
    hidden->setVisible(false);
    eng::Sprite* clear = spriteAt(layer, {110, 110}, {40, 40});
    clear->setOpacity(0);
    eng::Sprite* far = spriteAt(layer, {400, 400}, {40, 40});

    // The point lies inside the first two boxes and far from the third, so the two hits depend on
    // geometry alone, although one sprite is invisible and the other fully transparent.
    pressAt({105, 105});
    EXPECT_TRUE(layer->touchHit(hidden));
    EXPECT_TRUE(layer->touchHit(clear));
    EXPECT_FALSE(layer->touchHit(far));
    EXPECT_TRUE(Screen::boxOverlap(hidden, clear));
    EXPECT_FALSE(Screen::boxOverlap(hidden, far));
    far->setPosition(140, 140);   // boxes that only touch at a corner intersect
    EXPECT_TRUE(Screen::boxOverlap(clear, far));
}

TEST_F(ScreenTest, TapPulseGoesTo1Point1AndBackToTheGridScale) {
    ToolkitLayer* layer = start(kFrame1080);
    eng::Sprite* button = layer->addSprite("no-such-image.png", {200, 200});
    button->setScale(3);   // whatever it was before, it ends on the grid scale
    layer->tapPulse(button);
    seconds(0.2);
    // The peak is relative to the grid scale, not to the 3 set before: 1.1 * 0.75 = 0.825 in width
    // and 1.1 in height.
    EXPECT_FLOAT_EQ(button->getScaleX(), static_cast<float>(1.1 * 0.75));
    EXPECT_FLOAT_EQ(button->getScaleY(), 1.1f);
    seconds(0.2);
    EXPECT_FLOAT_EQ(button->getScaleX(), 0.75f);
    EXPECT_FLOAT_EQ(button->getScaleY(), 1.0f);
}

TEST_F(ScreenTest, SquashBounceTakesSixStepsAndHoldsTheLastSquash) {
    ToolkitLayer* layer = start(kFrame1080);
    eng::Sprite* arrow = layer->addSprite("no-such-image.png", {200, 200});
    layer->squashBounce(arrow);
    const float sx = 0.75f, sy = 1;
    // The scale at the end of each tenth of a second. Width and height are squashed in turn; the
    // fifth entry repeats the fourth, which is the hold, and the sixth is the plain grid scale.
    const std::pair<float, float> steps[] = {{0.7f * sx, sy}, {sx, 0.7f * sy}, {0.7f * sx, sy},
                                             {sx, 0.7f * sy}, {sx, 0.7f * sy}, {sx, sy}};
    for (const auto& [x, y] : steps) {
        // Six frames of 1/60 s make one step, so the whole action takes 36 frames or 0.6 s.
        frames(6);
        EXPECT_NEAR(arrow->getScaleX(), x, 1e-5);
        EXPECT_NEAR(arrow->getScaleY(), y, 1e-5);
    }
    // Shows that the action ended by itself after the sixth step instead of repeating.
    EXPECT_EQ(arrow->getNumberOfRunningActions(), 0u);
}

TEST_F(ScreenTest, PlaceParticleKeepsTheYScaledFactorAndStays) {
    ToolkitLayer* layer = start(kFrame1080);
    eng::ParticleSystem* burst = layer->placeParticle("star_earring.plist", layer->design(300, 400), 1.7);
    EXPECT_EQ(burst->getParent(), layer);
    EXPECT_EQ(burst->getLocalZOrder(), 100);
    // Both axes take the factor times the vertical grid scale, 1.7 * 1.0. The horizontal scale
    // would have given 1.7 * 0.75 = 1.275.
    EXPECT_FLOAT_EQ(burst->getScaleX(), 1.7f);
    EXPECT_FLOAT_EQ(burst->getScaleY(), 1.7f);
    EXPECT_EQ(burst->getPosition(), eng::Vec2(225, 400));
    seconds(5);
    EXPECT_EQ(burst->getParent(), layer) << "bursts are never removed";
}

TEST_F(ScreenTest, CelebrationBurstPutsCleanStarsAt384x490WithTheBellAsAsked) {
    struct Case {
        Bell bell;
        int z;
        std::vector<std::string> sounds;
    };
    // The two bell orders leave the same list of effects, because this record holds sounds only;
    // the order of bell against stars is not checked here. The third case also shows that the z
    // order is the caller's choice.
    for (const Case& c : {Case{Bell::AfterStars, 100, {"Bell.mp3"}}, Case{Bell::BeforeStars, 100, {"Bell.mp3"}},
                          Case{Bell::None, 600, {}}}) {
        // A new start for every case, as the sounds compared below must be those of this burst
        // alone.
        ToolkitLayer* layer = start(kFrame1080);
        eng::ParticleSystem* stars = layer->celebrationBurst(c.bell, c.z);
        EXPECT_EQ(stars->plistFile(), "Clean Stars.plist");
        // 384 design units become 384 * 0.75 = 288, while the height of 490 is unchanged.
        EXPECT_EQ(stars->getPosition(), eng::Vec2(288, 490));
        EXPECT_EQ(stars->getLocalZOrder(), c.z);
        EXPECT_FLOAT_EQ(stars->getScaleX(), 1.0f) << "the second scale call, scaleY, stays";
        EXPECT_EQ(effectsPlayed(), c.sounds);
    }
}

TEST_F(ScreenTest, PlaySoundPlaysOnceOnlyWhileTheSoundIsOn) {
    ToolkitLayer* layer = start(kFrame768);
    layer->PlaySound("Button.mp3");
    ASSERT_EQ(audio().calls().size(), 1u);
    const auto& call = audio().calls()[0];
    EXPECT_EQ(call.name, "playEffect");
    EXPECT_EQ(call.file, "Button.mp3");
    EXPECT_FALSE(call.loop);
    EXPECT_EQ(call.pitch, 1.0f);
    EXPECT_EQ(call.pan, 0.0f);
    EXPECT_EQ(call.gain, 1.0f);

    // The switch is read at the moment of the call, so turning it off takes effect on a layer that
    // already exists; the count stays at one.
    MUSIC = 0;
    layer->PlaySound("Button.mp3");
    EXPECT_EQ(audio().calls().size(), 1u);
}

TEST_F(ScreenTest, ALoopStartsOncePerDragAndStopsByItsId) {
    ToolkitLayer* layer = start(kFrame768);
    layer->startLoopingSound("Shower.mp3", layer->shower);
    // The second start finds the flag at 1 and does nothing. A drag may therefore ask for the loop
    // on every move without stacking copies, of which only the last id would be remembered.
    layer->startLoopingSound("Shower.mp3", layer->shower);
    ASSERT_EQ(audio().loopingEffectsRunning().size(), 1u);
    EXPECT_EQ(layer->shower.loopEffectPlaying, 1);
    // The id kept in the pair is the only handle for stopping this one loop, so it must match the
    // one the audio side reports.
    EXPECT_EQ(layer->shower.loopEffectId, audio().loopingEffectsRunning()[0]);

    MUSIC = 0;   // the stop does not look at the switch
    layer->stopLoopingSound(layer->shower);
    EXPECT_EQ(layer->shower.loopEffectPlaying, 0);
    EXPECT_THAT(audio().loopingEffectsRunning(), IsEmpty());
    EXPECT_EQ(audio().callNames(), (std::vector<std::string>{"playEffect", "stopEffect"}));

    layer->startLoopingSound("Shower.mp3", layer->shower);   // sound off: no loop, the flag stays 0
    layer->stopLoopingSound(layer->shower);
    EXPECT_EQ(layer->shower.loopEffectPlaying, 0);
    // Still the play and the stop from before: a stop with the flag at 0 sends nothing to the
    // audio engine.
    EXPECT_EQ(audio().calls().size(), 2u);
}

TEST_F(ScreenTest, LeavingTheSceneStopsEveryLoopStillPlaying) {
    ToolkitLayer* layer = start(kFrame768);
    layer->startLoopingSound("Shower.mp3", layer->shower);
    layer->startLoopingSound("Airsound.mp3", layer->dryer);
    // Stopped by hand before leaving, so the scene change has only the shower left to stop.
    layer->stopLoopingSound(layer->dryer);
    Screen::fadeToScene(&ToolkitLayer::createScene);
    // Half way through the fade of 0.5 s.
    seconds(0.25);
    EXPECT_EQ(audio().loopingEffectsRunning().size(), 1u) << "the old scene plays on during the fade";
    // 0.55 s in all, past the end of the fade, when the old scene has been left. The two stops in
    // the list below are the dryer's by hand and the shower's on leaving; a repeated stop of the
    // dryer would make a third.
    seconds(0.3);
    EXPECT_THAT(audio().loopingEffectsRunning(), IsEmpty());
    EXPECT_EQ(audio().callNames(),
              (std::vector<std::string>{"playEffect", "playEffect", "stopEffect", "stopEffect"}));
}

TEST_F(ScreenTest, FadeToSceneFadesInHalfASecondAndANullSceneChangesNothing) {
    ToolkitLayer* first = start(kFrame768);
    // Two ways to have no scene: no factory at all, and a factory that returns null because its
    // scene could not be built. Both must leave the running scene in place.
    Screen::fadeToScene(nullptr);
    Screen::fadeToScene([]() -> eng::Scene* { return nullptr; });
    frames(1);
    EXPECT_FALSE(eng::Director::instance().isInTransition());
    EXPECT_EQ(runningLayer(), first);

    Screen::fadeToScene(&ToolkitLayer::createScene);
    // The first frame begins the transition; from then on the new scene's layer already counts as
    // the running one.
    frames(1);
    EXPECT_TRUE(eng::Director::instance().isInTransition());
    ToolkitLayer* second = runningLayerAs<ToolkitLayer>();
    EXPECT_NE(second, first);
    // 1 + 29 = 30 frames have run, one short of the end, because the first one only started the
    // fade.
    frames(29);
    EXPECT_TRUE(eng::Director::instance().isInTransition());
    frames(1);   // 30 frames of 1/60 s after it began
    EXPECT_FALSE(eng::Director::instance().isInTransition());
    EXPECT_EQ(runningLayer(), second);
}

TEST_F(ScreenTest, AFailedBaseSetUpMakesBothFactoriesReturnNull) {
    startEngine();
    eng::failNextLayerInits(1);
    EXPECT_EQ(eng::makeAutoreleased<ToolkitLayer>(), nullptr);
    // Armed anew, because a count of 1 is used up by the single failure above. The last check
    // relies on the same: with no failure left, the factory builds its scene.
    eng::failNextLayerInits(1);
    EXPECT_EQ(ToolkitLayer::createScene(), nullptr);
    EXPECT_NE(ToolkitLayer::createScene(), nullptr);
}

}  // namespace
}  // namespace game
