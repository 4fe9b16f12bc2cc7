// The hair-wash steps: the move events each step needs, one completion each
// with its burst and bell, the hint moving on, and the drags that follow the
// finger wherever it goes.
#include "app/program_state.hpp"
#include "scenes/hairwash/hairwash_test.hpp"

namespace game {
namespace {

// Plays the steps through real touches: pick up the tool, rub the layer a counted number of times,
// and release. Each counted move changes the layer's opacity by one, so opacity serves as the
// progress counter, and completion hands stepReady to the next step. The first test walks steps 1
// to 7 on one scene, where each begins with what the last one left. The others isolate an early
// release, drags that miss the head, play with the sound off, and the dryer's double fade.
class HairwashStepsTest : public testing::HairwashTest {
protected:
    // The caller counts the bursts before the completing move, and exactly one more must exist
    // now.
    void expectNewCelebration(std::size_t before) {
        const std::vector<eng::ParticleSystem*> bursts = celebrations();
        ASSERT_EQ(bursts.size(), before + 1);
        // Bursts share z 100 and ties draw in creation order, so the last in the list is the
        // newest.
        eng::ParticleSystem* burst = bursts.back();
        EXPECT_EQ(scene->lastCelebration, burst);
        expectAt(burst, at(384, 490), "the burst");
        EXPECT_EQ(burst->getLocalZOrder(), 100);
        EXPECT_FLOAT_EQ(burst->getScaleX(), 1) << "scaleY stays";
    }
};

TEST_P(HairwashStepsTest, EachStepCompletesOnceOnItsCountedMoveWithABurstABellAndTheNextHint) {
    struct Step {
        int step;
        // A pointer to member, not a sprite, so the table can be built before start() has made a
        // scene.
        eng::Sprite* HairwashScene::*layer;
        bool rises;
        // A lather layer rises from 0 and completes at 245. A rinse takes 255 moves, because the
        // step before it, rubbed on past its completion, left the layer at 255.
        int movesToComplete;   // from the layer's opacity when the step begins
        eng::Sprite* HairwashScene::*nextIcon;
        const char* loop;
    };
    // The towel of step 8 has no row, as it works no layer by opacity.
    const Step steps[] = {
        {1, &HairwashScene::lather1, true, 245, &HairwashScene::shower1, "Mask.mp3"},
        {2, &HairwashScene::lather1, false, 255, &HairwashScene::shampoo2, "Shower.mp3"},
        {3, &HairwashScene::lather2, true, 245, &HairwashScene::shower2, "Mask.mp3"},
        {4, &HairwashScene::lather2, false, 255, &HairwashScene::conditioner, "Shower.mp3"},
        {5, &HairwashScene::conditionerCoat, true, 245, &HairwashScene::shower3, "Mask.mp3"},
        {6, &HairwashScene::conditionerCoat, false, 255, &HairwashScene::dryerDesk, "Shower.mp3"},
        {7, &HairwashScene::dryHair, true, 245, &HairwashScene::towelDesk, "Airsound.mp3"},
    };
    start();
    for (const Step& row : steps) {
        SCOPED_TRACE("step " + std::to_string(row.step));
        eng::Sprite* layer = scene->*row.layer;
        eng::Sprite* nextIcon = scene->*row.nextIcon;
        const std::size_t burstsBefore = celebrations().size();
        pickUp(row.step);
        ASSERT_EQ(scene->activeTool, row.step);
        // Clears the sounds of paging and picking up, so that what is counted below comes from the
        // rubbing.
        audio().clear();

        // Stops one move short, at 244 or 1, to show that nothing is announced early: no bell, no
        // next hint, and the step still ready.
        rub(layer, row.movesToComplete - 1);
        EXPECT_EQ(layer->getOpacity(), row.rises ? 244 : 1);
        EXPECT_EQ(bellsRung(), 0);
        EXPECT_TRUE(scene->stepReady[row.step]);
        EXPECT_EQ(nextIcon->getNumberOfRunningActions(), 0u);
        const std::vector<eng::RecordingAudio::Call> loops = callsNamed("playEffect", true);
        // Hundreds of moves have passed, yet the loop was started once; a start on each move would
        // pile up playing loops.
        ASSERT_EQ(loops.size(), 1u) << "one loop per drag";
        EXPECT_EQ(loops[0].file, row.loop);

        rub(layer, 1);
        EXPECT_EQ(layer->getOpacity(), row.rises ? 245 : 0);
        EXPECT_EQ(bellsRung(), 1);
        expectNewCelebration(burstsBefore);
        EXPECT_EQ(nextIcon->getNumberOfRunningActions(), 1u) << "the next tool pulses, on any page";
        // Exactly one step is ready at a time. After step 7 that is step 8, which this test does
        // not play.
        for (int step = 1; step <= 8; ++step) EXPECT_EQ(scene->stepReady[step], step == row.step + 1) << step;
        EXPECT_EQ(scene->stepDone[row.step], 0) << "done comes on the next counted move";

        rub(layer, 3);
        // Three moves could take 245 only to 248 by ones, so 255 shows that the layer jumps to
        // full when the step is marked done.
        EXPECT_EQ(layer->getOpacity(), row.rises ? 255 : 0);
        EXPECT_EQ(scene->stepDone[row.step], 1);
        // This tells something new for the dry hair alone, which is created at z 10; the other
        // layers stand at 11 from the start.
        EXPECT_EQ(layer->getLocalZOrder(), 11);
        EXPECT_EQ(bellsRung(), 1) << "once per step";
        EXPECT_EQ(celebrations().size(), burstsBefore + 1);

        release();
        EXPECT_EQ(icon(row.step)->getNumberOfRunningActions(), 0u) << "a done tool stops pulsing";
        // Gives the released tool time to slide away before the next pickUp turns the page and
        // presses.
        seconds(0.6);
    }
}

TEST_P(HairwashStepsTest, AToolReleasedOnItsCompletingMovePulsesOnAndTheRinseStartsFrom245) {
    start();
    pickUp(1);
    // Ends on the completing move itself. Without one more counted move stepDone stays 0 and the
    // layer stays at 245, not 255.
    rub(scene->lather1, 245);
    release();
    EXPECT_EQ(scene->stepDone[1], 0);
    EXPECT_EQ(scene->shampoo1->getNumberOfRunningActions(), 1u) << "pulses beside the next hint";
    EXPECT_EQ(scene->shower1->getNumberOfRunningActions(), 1u);

    // The press is refused because stepReady[1] was cleared on completion, although the icon still
    // pulses.
    pickUp(1);
    EXPECT_EQ(scene->activeTool, 0) << "but can never be picked up again";
    release();

    pickUp(2);
    // From 245 the rinse needs 245 moves: after 244 the opacity is 1 and step 2 goes on, and the
    // next move takes it to 0 and makes step 3 ready.
    rub(scene->lather1, 244);
    EXPECT_TRUE(scene->stepReady[2]);
    rub(scene->lather1, 1);
    EXPECT_TRUE(scene->stepReady[3]);
    EXPECT_EQ(bellsRung(), 2);
}

TEST_P(HairwashStepsTest, MovesOutsideTheLayerStillDragTheToolAndLoopItsSound) {
    struct Drag {
        int step;
        eng::Sprite* HairwashScene::*follower;
        // Offsets from the finger in design units. Only x is scaled, so -40 becomes -30 on the
        // 1080 frame while 45 stays 45.
        double followerDx, followerDy;
        int followerZ;
        eng::ParticleSystem* HairwashScene::*particles;
        double particlesDx, particlesDy;
        int particlesZ;
        bool iconHidden;
        const char* loop;   // null for none
    };
    // Draw order flips between the tools: a shower head at 550 covers its spray at 500, while the
    // dryer at 500 lies under its air at 550. The hands and the towel keep the z they were created
    // with.
    const Drag drags[] = {
        {1, &HairwashScene::hand1, 0, 0, 20, nullptr, 0, 0, 0, false, "Mask.mp3"},
        {2, &HairwashScene::showerHead1, -40, 45, 550, &HairwashScene::waterSpray1, -70, 78, 500, true, "Shower.mp3"},
        {3, &HairwashScene::hand2, 0, 0, 20, nullptr, 0, 0, 0, false, "Mask.mp3"},
        {4, &HairwashScene::showerHead2, -40, 45, 550, &HairwashScene::waterSpray2, -70, 78, 500, true, "Shower.mp3"},
        {5, &HairwashScene::hand3, 0, 0, 20, nullptr, 0, 0, 0, false, "Mask.mp3"},
        {6, &HairwashScene::showerHead3, -40, 45, 550, &HairwashScene::waterSpray3, -70, 78, 500, true, "Shower.mp3"},
        {7, &HairwashScene::dryer, -40, 45, 500, &HairwashScene::dryerAir, -85, 70, 550, false, "Airsound.mp3"},
        {8, &HairwashScene::towelDrag, 0, 0, 15, nullptr, 0, 0, 0, false, nullptr},
    };
    for (const Drag& drag : drags) {
        SCOPED_TRACE("step " + std::to_string(drag.step));
        // A new scene for each row, so that no opacity, sound or raised z carries over from the
        // drag before.
        start();
        makeCurrent(drag.step);
        // Wash sets 2 and 3 rinse a layer that is still on.
        for (eng::Sprite* layer : {scene->lather1, scene->lather2, scene->conditionerCoat}) layer->setOpacity(128);
        pickUp(drag.step);
        audio().clear();

        // Above every box on the head: the layers, the hair, the head towel.
        const eng::Vec2 firstPoint = at(680, 1000);
        const eng::Vec2 secondPoint = at(700, 1010);
        // Guards the test's premise. Should an image grow to cover one of these points, the
        // unchanged opacities below would no longer be about a miss.
        for (const eng::Node* node : {scene->lather1, scene->lather2, scene->conditionerCoat, scene->dryHair,
                                      scene->hair, scene->hairStray, scene->headTowel})
            for (eng::Vec2 point : {firstPoint, secondPoint})
                ASSERT_FALSE(node->getBoundingBox().containsPoint(point)) << "the points must miss the head";
        moveTo(firstPoint);
        // The second move shows that the tool keeps following and that the loop is not started
        // again.
        moveTo(secondPoint);

        eng::Sprite* follower = scene->*drag.follower;
        EXPECT_TRUE(follower->isVisible());
        // On the 1080 frame the finger is at x 525, so a shower head belongs at 525 - 30 = 495 and
        // 1010 + 45 = 1055.
        expectAt(follower, {secondPoint.x + static_cast<float>(drag.followerDx * sx()),
                            secondPoint.y + static_cast<float>(drag.followerDy)});
        EXPECT_EQ(follower->getLocalZOrder(), drag.followerZ);
        if (drag.particles) {
            eng::ParticleSystem* particles = scene->*drag.particles;
            expectAt(particles, {secondPoint.x + static_cast<float>(drag.particlesDx * sx()),
                                 secondPoint.y + static_cast<float>(drag.particlesDy)});
            EXPECT_EQ(particles->getLocalZOrder(), drag.particlesZ);
        }
        EXPECT_EQ(icon(drag.step)->isVisible(), !drag.iconHidden);
        EXPECT_TRUE(scene->closedEyes->isVisible());

        // Starting from 128, a stray change in either direction would show; at 0 or 255 one of
        // them could be lost at the limit.
        for (eng::Sprite* layer : {scene->lather1, scene->lather2, scene->conditionerCoat})
            EXPECT_EQ(layer->getOpacity(), 128);
        EXPECT_EQ(scene->dryHair->getOpacity(), 0);
        EXPECT_EQ(scene->hair->getOpacity(), 255);
        EXPECT_EQ(scene->hairStray->getOpacity(), 255);
        // The head towel answers to the dragged towel's box, not to the finger, so the boxes must
        // be apart for the next check to mean anything.
        ASSERT_FALSE(scene->towelDrag->getBoundingBox().intersectsRect(scene->headTowel->getBoundingBox()));
        EXPECT_FALSE(scene->headTowel->isVisible());
        EXPECT_EQ(scene->finaleCount, 0);

        const std::vector<eng::RecordingAudio::Call> loops = callsNamed("playEffect", true);
        if (drag.loop) {
            ASSERT_EQ(loops.size(), 1u) << "started on the first move, once";
            EXPECT_EQ(loops[0].file, drag.loop);
            EXPECT_EQ(loops[0].pitch, 1.0f);
            EXPECT_EQ(loops[0].pan, 0.0f);
            EXPECT_EQ(loops[0].gain, 1.0f);
            EXPECT_EQ(scene->toolLoop.loopEffectPlaying, 1);
            // The scene has to keep the id the player returned, since the loop is later stopped by
            // it.
            EXPECT_EQ(scene->toolLoop.loopEffectId, loops[0].id);
        } else {
            EXPECT_TRUE(loops.empty());
        }
    }
}

TEST_P(HairwashStepsTest, WithTheSoundOffNoLoopStarts) {
    MUSIC = 0;
    start();
    pickUp(1);
    rub(scene->lather1, 5);
    EXPECT_TRUE(audio().effectsPlayed().empty());
    EXPECT_EQ(scene->toolLoop.loopEffectPlaying, 0);
    EXPECT_EQ(scene->lather1->getOpacity(), 5) << "the lather works all the same";
}

TEST_P(HairwashStepsTest, TheDryerFadesTheWetHairUnderTheFingerToZeroAndNoFurther) {
    start();
    // Jumping straight to step 7 leaves the dry hair at 0 and the wet hair at 255, the values the
    // counts below start from.
    makeCurrent(7);
    pickUp(7);
    // One move works both ways at once: 245 moves take the dry hair to 245 and each wet layer to
    // 255 - 245 = 10.
    rub(scene->dryHair, 245);
    EXPECT_TRUE(scene->stepReady[8]) << "done on the dry hair alone";
    EXPECT_EQ(scene->hair->getOpacity(), 10) << "the wet hair may still show";
    EXPECT_EQ(scene->hairStray->getOpacity(), 10);
    // Ten of these moves bring the wet hair to 0, and the other ten press on at the limit.
    rub(scene->dryHair, 20);
    EXPECT_EQ(scene->hair->getOpacity(), 0) << "never wraps past 0";
    EXPECT_EQ(scene->hairStray->getOpacity(), 0);
    EXPECT_EQ(scene->dryHair->getOpacity(), 255);
    EXPECT_EQ(scene->dryHair->getLocalZOrder(), 11) << "raised from 10 when done";
}

ON_BOTH_FRAMES(HairwashStepsTest);

}  // namespace
}  // namespace game
