// The audio facade and the recording back end the game tests rely on.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.hpp"

namespace eng {
namespace {

// Puts a recorder behind the audio singleton, so a test calls the facade and then reads what
// reached the back end.
class AudioFacadeTest : public ::testing::Test {
protected:
    void SetUp() override { AudioEngine::instance().setBackend(&recording); }
    // The engine outlives the fixture and would otherwise be left with a recorder that is about to
    // be destroyed.
    void TearDown() override { AudioEngine::instance().setBackend(nullptr); }

    RecordingAudio recording;
};

// Names are compared first, as one list, and the arguments afterwards by index into the same
// order. The doubled pause must show up twice, since the facade may not merge repeated calls.
TEST_F(AudioFacadeTest, ForwardsEveryCallInOrderWithItsArguments) {
    AudioEngine& audio = AudioEngine::instance();
    audio.resumeBackgroundMusic();   // before any play: still recorded as it came
    audio.playBackgroundMusic("BG.mp3", true);
    audio.pauseBackgroundMusic();
    audio.pauseBackgroundMusic();
    const unsigned once = audio.playEffect("Button.mp3");
    // Loop, pitch, pan and gain all differ from their defaults and from each other, so swapped
    // arguments would be noticed.
    const unsigned loop = audio.playEffect("Shower.mp3", true, 0.5f, -0.25f, 0.75f);
    audio.stopEffect(loop);
    audio.pauseAllEffects();
    audio.resumeAllEffects();
    audio.setEffectsVolume(5.0f);
    audio.stopBackgroundMusic();

    const std::vector<std::string> expectedNames = {
        "resumeBackgroundMusic", "playBackgroundMusic", "pauseBackgroundMusic", "pauseBackgroundMusic",
        "playEffect",            "playEffect",          "stopEffect",           "pauseAllEffects",
        "resumeAllEffects",      "setEffectsVolume",    "stopBackgroundMusic"};
    EXPECT_EQ(recording.callNames(), expectedNames);

    const auto& calls = recording.calls();
    // Fatal on purpose: the checks below index up to calls[9] and need the full list.
    ASSERT_EQ(calls.size(), expectedNames.size());
    EXPECT_EQ(calls[1].file, "BG.mp3");
    EXPECT_TRUE(calls[1].loop);

    // The game's one-shot form: no loop, pitch 1, pan 0, gain 1.
    EXPECT_EQ(calls[4].file, "Button.mp3");
    EXPECT_FALSE(calls[4].loop);
    EXPECT_EQ(calls[4].pitch, 1.0f);
    EXPECT_EQ(calls[4].pan, 0.0f);
    EXPECT_EQ(calls[4].gain, 1.0f);
    EXPECT_EQ(calls[4].id, once);

    EXPECT_EQ(calls[5].file, "Shower.mp3");
    EXPECT_TRUE(calls[5].loop);
    EXPECT_EQ(calls[5].pitch, 0.5f);
    EXPECT_EQ(calls[5].pan, -0.25f);
    EXPECT_EQ(calls[5].gain, 0.75f);
    EXPECT_EQ(calls[6].id, loop);

    // The game's "sound on" volume is kept as asked; only the SDL mixer clamps.
    EXPECT_EQ(calls[9].volume, 5.0f);
    EXPECT_EQ(audio.effectsVolume(), 5.0f);
    EXPECT_EQ(recording.effectsPlayed(), (std::vector<std::string>{"Button.mp3", "Shower.mp3"}));
}

// Three choices in each of 50 rounds give 150 ids, all of which must differ. Numbering that
// restarted with each back end would repeat in the first round.
TEST_F(AudioFacadeTest, EffectIdsAreNonZeroAndNeverRepeatAcrossBackEnds) {
    RecordingAudio other;
    std::set<unsigned> seen;
    for (int round = 0; round < 50; ++round) {
        for (AudioBackend* backend : {static_cast<AudioBackend*>(&recording), static_cast<AudioBackend*>(&other),
                                      static_cast<AudioBackend*>(nullptr)}) {
            AudioEngine::instance().setBackend(backend);
            const unsigned id = AudioEngine::instance().playEffect("Tap_Sound.mp3");
            EXPECT_NE(id, 0u);
            // insert() reports false in second when the id was already in the set.
            EXPECT_TRUE(seen.insert(id).second) << "id " << id << " handed out twice";
        }
    }
}

// Replaces the recorder from SetUp() with nothing. Calls must still work, playEffect() still
// returns a usable id and the volume is still remembered.
TEST_F(AudioFacadeTest, SilentBackEndStandsInWhenNoneIsInstalled) {
    AudioEngine& audio = AudioEngine::instance();
    audio.setBackend(nullptr);
    audio.playBackgroundMusic("BG.mp3", true);
    audio.setEffectsVolume(0.25f);
    EXPECT_NE(audio.playEffect("Bell.mp3"), 0u);
    EXPECT_EQ(audio.effectsVolume(), 0.25f);
    EXPECT_TRUE(recording.calls().empty());
    // The engine is shared between tests, so the volume is put back to 1.
    audio.setEffectsVolume(1.0f);
}

TEST_F(AudioFacadeTest, ABackEndDestroyedWhileInstalledIsUninstalled) {
    auto shortLived = std::make_unique<RecordingAudio>();
    // The engine gets a plain pointer; ownership stays with the unique_ptr, whose reset() below
    // destroys the back end while it is in use.
    AudioEngine::instance().setBackend(shortLived.get());
    shortLived.reset();
    EXPECT_NE(AudioEngine::instance().playEffect("Bell.mp3"), 0u);   // the silent one answers

    // Destroying a back end that is not installed leaves the installed one.
    AudioEngine::instance().setBackend(&recording);
    { RecordingAudio bystander; }
    AudioEngine::instance().playEffect("Bell.mp3");
    EXPECT_EQ(recording.effectsPlayed(), std::vector<std::string>{"Bell.mp3"});
}

// Running loops are found by pairing each looping play with a stop of the same id. Of three loops
// the middle one is stopped, which leaves the first and the last in the order they started.
TEST_F(AudioFacadeTest, LoopingEffectsRunningAreTheLoopsNotYetStopped) {
    AudioEngine& audio = AudioEngine::instance();
    const unsigned mask = audio.playEffect("Mask.mp3", true);
    audio.playEffect("Bell.mp3");   // a one-shot is never "running"
    const unsigned shower = audio.playEffect("Shower.mp3", true);
    const unsigned air = audio.playEffect("Airsound.mp3", true);
    audio.stopEffect(shower);
    audio.stopEffect(123456789);    // unknown ids change nothing
    EXPECT_EQ(recording.loopingEffectsRunning(), (std::vector<unsigned>{mask, air}));
    recording.clear();
    EXPECT_TRUE(recording.calls().empty());
}

}  // namespace
}  // namespace eng
