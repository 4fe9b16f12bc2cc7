// The cleansing pages: creams build their masks up, showers rinse them, wet
// the drops and wash the grime once every mask is done, towels dry the drops.
#include <algorithm>

#include "scenes/spa/spa_fixture.hpp"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Helpers for the creams, showers and towels of pages 1 to 4. The tests count moves, since each
// move over a target changes its opacity by a fixed step.
class SpaCleansingTest : public SpaTest {
protected:
    // Page 1 uses the soap, and pages 2 to 4 use lotion bottles 1 to 3, hence the index one below
    // the page.
    eng::Sprite* cream(int page) const { return page == 1 ? scene->soapDesk : scene->lotionBottles[page - 1]; }
    eng::Vec2 onMask(int page) const { return centreOf(scene->faceMasks[page]); }

    // A cream on its page's mask: `n` moves inside, then the release.
    void creamMoves(int page, int n) {
        // The cream is released on the mask, which leaves no tool held, so a test can go straight
        // on to a shower or a towel.
        turnToPage(page);
        pickUp(cream(page));
        moves(n, onMask(page));
        releaseAt(onMask(page));
    }
    // 85 moves of 3 fill the mask to 255, and one further move on the full mask marks it done.
    // With 85 it would be full but not done.
    void finishMask(int page) { creamMoves(page, 86); }

    int dropOpacity(int drop) const { return scene->waterDrops[drop]->getOpacity(); }
    // Showers wet drops 1 to 10 only; drops 11 and 12 must stay at 0 whatever the others show.
    void expectWettableDrops(int opacity) const {
        for (int drop = 1; drop <= 10; ++drop) EXPECT_EQ(dropOpacity(drop), opacity) << "drop " << drop;
        EXPECT_EQ(dropOpacity(11), 0);
        EXPECT_EQ(dropOpacity(12), 0);
    }
    // Keeps only the effects started as loops, so one-shot sounds such as the bell do not count.
    std::vector<const eng::RecordingAudio::Call*> loopsStarted() {
        std::vector<const eng::RecordingAudio::Call*> loops;
        for (const auto& call : audio().calls())
            if (call.name == "playEffect" && call.loop) loops.push_back(&call);
        return loops;
    }
    std::vector<unsigned> stops() {
        std::vector<unsigned> ids;
        for (const auto& call : audio().calls())
            if (call.name == "stopEffect") ids.push_back(call.id);
        return ids;
    }
};

TEST_P(SpaCleansingTest, ACreamFillsItsMaskIn85MovesAndIsDoneOneMoveAfterTheCelebration) {
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        turnToPage(page);
        // Drops the sounds of the page before, whose bell would otherwise be counted again here.
        audio().clear();
        pickUp(cream(page));
        moves(84, onMask(page));
        EXPECT_EQ(scene->faceMasks[page]->getOpacity(), 252);
        EXPECT_EQ(bells(), 0);
        moves(1, onMask(page));
        EXPECT_EQ(scene->faceMasks[page]->getOpacity(), 255);
        EXPECT_EQ(bells(), 1);
        // Full and done are two separate steps: the 85th move rings the bell, and only the 86th
        // sets the flag, without a second bell.
        EXPECT_EQ(scene->maskDone[page], 0);
        ASSERT_NE(scene->lastCelebration, nullptr);
        EXPECT_EQ(scene->lastCelebration->plistFile(), "Clean Stars.plist");
        EXPECT_EQ(scene->lastCelebration->getLocalZOrder(), 100);
        moves(1, onMask(page));
        EXPECT_EQ(scene->maskDone[page], 1);
        EXPECT_EQ(bells(), 1);
        EXPECT_EQ(scene->faceMasks[page]->getLocalZOrder(), 3);
        EXPECT_EQ(scene->toolPage(), page);
        releaseAt(onMask(page));
    }
}

// The bell marks the moment a mask becomes full, not the state of being full. Two shower moves
// take 255 down to 249, and two cream moves bring it back through 252 to 255, which rings again.
TEST_P(SpaCleansingTest, AFullMaskCelebratesOnceAndAgainAfterAShowerHasLoweredIt) {
    pickUp(scene->soapDesk);
    moves(90, onMask(1));   // full on the 85th move; the five after it stay silent
    releaseAt(onMask(1));
    EXPECT_EQ(bells(), 1);
    pickUp(scene->showers[1]);
    moves(2, onMask(1));
    releaseAt(onMask(1));
    ASSERT_EQ(scene->faceMasks[1]->getOpacity(), 249);
    pickUp(scene->soapDesk);
    moves(1, onMask(1));
    EXPECT_EQ(bells(), 1);
    moves(1, onMask(1));
    EXPECT_EQ(scene->faceMasks[1]->getOpacity(), 255);
    EXPECT_EQ(bells(), 2);
}

// Moving the cream already hides the desk soap, closes the eyes and puts the mask at depth 3, but
// the mask's opacity grows only while the cream is over it.
TEST_P(SpaCleansingTest, ACreamOffItsMaskMovesClosesTheEyesAndLowersTheMaskOnly) {
    pickUp(scene->soapDesk);
    const eng::Vec2 away = at(700, 900);
    moveTo(away);
    EXPECT_FALSE(scene->soapDesk->isVisible());
    EXPECT_EQ(scene->soapDrag->getPosition(), away);
    EXPECT_EQ(scene->soapDrag->getLocalZOrder(), 500);
    EXPECT_TRUE(scene->closedEyes->isVisible());
    EXPECT_EQ(scene->faceMasks[1]->getLocalZOrder(), 3);
    EXPECT_EQ(scene->faceMasks[1]->getOpacity(), 0);
}

// Mask and drops change on the same moves but end at different counts. The mask loses 3 a move: 9
// left after 82, 3 after 84, 0 after 85, and it stays at 0.
TEST_P(SpaCleansingTest, AShowerRinsesTheMaskIn85MovesAndWetsTheDropsIn83) {
    creamMoves(1, 85);
    ASSERT_EQ(scene->faceMasks[1]->getOpacity(), 255);
    pickUp(scene->showers[1]);
    moves(82, onMask(1));
    expectWettableDrops(246);
    EXPECT_EQ(scene->faceMasks[1]->getOpacity(), 255 - 3 * 82);
    moves(1, onMask(1));
    // The drops gain 3 a move up to 246, and the 83rd move then takes them straight to 255 instead
    // of 249.
    expectWettableDrops(255);
    moves(1, onMask(1));
    EXPECT_EQ(scene->faceMasks[1]->getOpacity(), 3);
    moves(1, onMask(1));
    EXPECT_EQ(scene->faceMasks[1]->getOpacity(), 0);
    moves(3, onMask(1));
    EXPECT_EQ(scene->faceMasks[1]->getOpacity(), 0);
    expectWettableDrops(255);

    // The held shower: its head and spray at their offsets from the finger.
    const eng::Vec2 finger = scene->touchPoint;
    // The shower on the desk is hidden while it is held; a separate head and spray follow the
    // finger instead, each at its own offset.
    EXPECT_FALSE(scene->showers[1]->isVisible());
    EXPECT_TRUE(scene->showerHead->isVisible());
    EXPECT_EQ(scene->showerHead->getPosition(), finger + at(-20, 45));
    EXPECT_EQ(scene->waterSprays[1]->getPosition(), finger + at(-50, 78));
    EXPECT_TRUE(scene->closedEyes->isVisible());
}

TEST_P(SpaCleansingTest, AShowerOffTheMaskOnlyMovesAndPlays) {
    creamMoves(1, 85);
    pickUp(scene->showers[1]);
    moves(5, at(700, 900));
    EXPECT_EQ(scene->faceMasks[1]->getOpacity(), 255);
    expectWettableDrops(0);
    // The sound belongs to the drag, not to the rinsing, so it starts even though the mask and the
    // drops are untouched.
    EXPECT_EQ(loopsStarted().size(), 1u);
}

// Ten moves must start a single loop. The id kept for the page is the one passed to the stop on
// release, so no loop is left running before the next page begins.
TEST_P(SpaCleansingTest, OneLoopingShowerSoundPerDragStoppedByItsId) {
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE("page " + std::to_string(page));
        turnToPage(page);
        audio().clear();
        pickUp(scene->showers[page]);
        moves(10, onMask(page));
        const auto loops = loopsStarted();
        ASSERT_EQ(loops.size(), 1u);
        EXPECT_EQ(loops[0]->file, "Shower.mp3");
        EXPECT_EQ(loops[0]->pitch, 1);
        EXPECT_EQ(loops[0]->pan, 0);
        EXPECT_EQ(loops[0]->gain, 1);
        EXPECT_EQ(scene->showerLoops[page].loopEffectPlaying, 1);
        EXPECT_EQ(scene->showerLoops[page].loopEffectId, loops[0]->id);
        releaseAt(onMask(page));
        EXPECT_THAT(stops(), ElementsAre(loops[0]->id));
        EXPECT_EQ(scene->showerLoops[page].loopEffectPlaying, 0);
        EXPECT_THAT(audio().loopingEffectsRunning(), IsEmpty());
    }
}

// With MUSIC at 0 the playing flag stays 0, so the release has no loop to stop. The sound setting
// is read afresh on a later drag, which then starts and stops one loop of its own.
TEST_P(SpaCleansingTest, WithTheSoundOffNoLoopStartsAndALaterDragStartsItsOwn) {
    MUSIC = 0;
    pickUp(scene->showers[1]);
    moves(5, onMask(1));
    EXPECT_TRUE(loopsStarted().empty());
    EXPECT_EQ(scene->showerLoops[1].loopEffectPlaying, 0);
    releaseAt(onMask(1));
    EXPECT_TRUE(stops().empty());

    MUSIC = 1;
    pickUp(scene->showers[1]);
    moves(2, onMask(1));
    EXPECT_EQ(loopsStarted().size(), 1u);
    releaseAt(onMask(1));
    EXPECT_EQ(stops().size(), 1u);
}

TEST_P(SpaCleansingTest, ATowelDriesEveryDropWhereverItGoes) {
    // Wets the drops directly to full, so the count below is 255 / 3 = 85 moves without a shower
    // first.
    for (int drop = 1; drop <= 10; ++drop) scene->waterDrops[drop]->setOpacity(255);
    turnToPage(3);
    audio().clear();
    pickUp(scene->towelDesks[3]);
    const eng::Vec2 away = at(700, 950);   // nowhere near the face
    moves(84, away);
    expectWettableDrops(3);
    EXPECT_EQ(bells(), 0);
    moves(1, away);
    expectWettableDrops(0);
    // All ten drops reach 0 on the same move and each one celebrates by itself. Drops that are
    // already dry ring no more bells on the moves that follow.
    EXPECT_EQ(bells(), 10);   // one celebration for each drop dried
    EXPECT_EQ(scene->towelDrags[3]->getPosition(), scene->touchPoint);
    EXPECT_EQ(scene->toolPage(), 3);
    moves(3, away);
    EXPECT_EQ(bells(), 10);
    expectWettableDrops(0);
}

// Stopping the shower at 82 moves leaves the drops at 246, just before the jump to 255. The towel
// then needs 246 / 3 = 82 moves, not 85.
TEST_P(SpaCleansingTest, ATowelDriesTheShowersDropsIn82Moves) {
    pickUp(scene->showers[1]);
    moves(82, onMask(1));
    releaseAt(onMask(1));
    expectWettableDrops(246);
    pickUp(scene->towelDesks[1]);
    moves(81, at(700, 950));
    expectWettableDrops(3);
    moves(1, at(700, 950));
    expectWettableDrops(0);
}

// Three finished masks are not enough: ten shower moves over the grime leave it at 255 until page
// 4's mask is done as well.
TEST_P(SpaCleansingTest, TheGrimeWaitsForAllFourMasksThenWashesOffIn64Moves) {
    const eng::Vec2 onGrime = centreOf(scene->dirtyFace);
    for (int page = 1; page <= 3; ++page) finishMask(page);
    turnToPage(4);
    pickUp(scene->showers[4]);
    moves(10, onGrime);
    releaseAt(onGrime);
    EXPECT_EQ(scene->dirtyFace->getOpacity(), 255);

    // Page 4's cream; the rinsed and reset masks of pages 1 to 3 stay done.
    finishMask(4);
    // The range covers entries 1 to 4, one for each mask page. The done flags last even though the
    // masks themselves no longer show.
    ASSERT_TRUE(std::all_of(scene->maskDone + 1, scene->maskDone + 5, [](int done) { return done == 1; }));
    pickUp(scene->showers[4]);
    moves(63, onGrime);
    // The grime loses 4 a move, so 63 moves leave 255 - 252 = 3. The 64th would pass below zero
    // and is held at 0.
    EXPECT_EQ(scene->dirtyFace->getOpacity(), 3);
    moves(1, onGrime);
    EXPECT_EQ(scene->dirtyFace->getOpacity(), 0);
    moves(2, onGrime);
    EXPECT_EQ(scene->dirtyFace->getOpacity(), 0);
}

ON_BOTH_FRAMES(SpaCleansingTest);

}  // namespace
}  // namespace game::testing
