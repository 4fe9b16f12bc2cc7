// The SDL2 mixer back end on SDL's dummy and disk drivers: what reaches the
// output, music and effect semantics, and missing or bad files.
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/sdl_audio.hpp"

namespace eng {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kTone = "tone440.mp3";   // 0.5 s of 440 Hz at half scale
constexpr double kToneHz = 440;
constexpr double kLoud = 0.05;                 // RMS, full scale 1
constexpr double kSilent = 0.002;

struct Stereo {
    std::vector<double> left, right;
};

double rms(const std::vector<double>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, samples.size());
    if (from >= to) return 0;
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += samples[i] * samples[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

// The frequency from the rising zero crossings between the first and last
// sample above a threshold, each crossing placed by linear interpolation.
double zeroCrossingFrequency(const std::vector<double>& samples, int sampleRate) {
    std::size_t first = 0, last = samples.size();
    while (first < samples.size() && std::abs(samples[first]) < 0.1) ++first;
    while (last > first && std::abs(samples[last - 1]) < 0.1) --last;
    double firstCrossing = -1, lastCrossing = -1;
    int crossings = 0;
    for (std::size_t i = first + 1; i < last; ++i) {
        if (samples[i - 1] < 0 && samples[i] >= 0) {
            const double at = static_cast<double>(i - 1) + samples[i - 1] / (samples[i - 1] - samples[i]);
            if (firstCrossing < 0) firstCrossing = at;
            lastCrossing = at;
            ++crossings;
        }
    }
    if (crossings < 2) return 0;
    return (crossings - 1) / ((lastCrossing - firstCrossing) / sampleRate);
}

std::size_t framesIn(std::chrono::milliseconds time) {
    return static_cast<std::size_t>(time.count()) * SdlAudio::kFrequency / 1000;
}

// Polls until `holds()` is true or the deadline has passed, and says whether
// it came true. The mixer runs on its own thread in real time, so a loaded
// machine only makes this wait longer; the deadline just keeps a back end
// that never gets there from hanging the run.
template <class Condition>
bool waitUntil(Condition holds, std::chrono::milliseconds deadline = 10s) {
    const auto giveUp = std::chrono::steady_clock::now() + deadline;
    while (!holds()) {
        if (std::chrono::steady_clock::now() >= giveUp) return holds();
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        scratch = fs::temp_directory_path() /
                  ("sdl_audio_test_" + std::to_string(getpid()) + "_" + info->name());
        fs::create_directories(scratch);
        AssetFiles::instance().setSearchPaths({MAKEOVER_SOURCE_DIR "/tests/fixtures/audio", scratch.string()});
        setLogSink(&log);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    void TearDown() override {
        audio.reset();
        setLogSink(nullptr);
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        AssetFiles::instance().setSearchPaths({});
        std::error_code ec;
        fs::remove_all(scratch, ec);
    }

    SdlAudio& open() {
        audio = std::make_unique<SdlAudio>();
        EXPECT_TRUE(audio->isOpen());
        return *audio;
    }

    // The disk driver writes every mixed sample to this file, in real time.
    SdlAudio& openOnDisk() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", diskFile().c_str(), 1);
        return open();
    }

    std::string diskFile() const { return (scratch / "mixed.raw").string(); }

    std::size_t framesWrittenSoFar() const {
        std::error_code ec;
        return static_cast<std::size_t>(fs::file_size(diskFile(), ec)) / (SdlAudio::kChannels * sizeof(std::int16_t));
    }

    // Closes the device (so the file is complete) and reads it back.
    Stereo closeAndReadDisk() {
        audio.reset();
        Stereo out;
        std::ifstream bytes(diskFile(), std::ios::binary);
        std::int16_t frame[SdlAudio::kChannels];
        while (bytes.read(reinterpret_cast<char*>(frame), sizeof frame)) {
            out.left.push_back(frame[0] / 32768.0);
            out.right.push_back(frame[1] / 32768.0);
        }
        return out;
    }

    int errorLinesNaming(const std::string& file) const {
        int count = 0;
        for (const auto& line : log.lines())
            if (line.priority == LogPriority::Error && line.text.find("\"" + file + "\"") != std::string::npos)
                ++count;
        return count;
    }

    // Waits until the disk file holds `time` more of output than `from` frames.
    bool waitForOutput(std::size_t from, std::chrono::milliseconds time) const {
        return waitUntil([&] { return framesWrittenSoFar() >= from + framesIn(time); });
    }

    // The music's position once it has passed `atLeast` seconds, or where it
    // stood when the wait gave up.
    static double musicPositionOnceAt(double atLeast) {
        waitUntil([atLeast] { return Mix_GetMusicPosition(nullptr) >= atLeast; });
        return Mix_GetMusicPosition(nullptr);
    }

    static int playingChannel() {
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
            if (Mix_Playing(channel)) return channel;
        return -1;
    }

    fs::path scratch;
    RecordingLogSink log;
    std::unique_ptr<SdlAudio> audio;
};

TEST_F(SdlAudioTest, DiskDriverReceivesTheToneAt440Hz) {
    SdlAudio& sound = openOnDisk();
    EXPECT_NE(sound.playEffect(kTone, false, 1, 0, 1), 0u);
    ASSERT_TRUE(waitUntil([] { return Mix_Playing(-1) == 0; })) << "the half-second tone never finished";
    const Stereo mixed = closeAndReadDisk();

    ASSERT_GT(mixed.left.size(), framesIn(500ms)) << "the disk driver wrote too little";
    EXPECT_GT(rms(mixed.left), kLoud / 2);
    const double measured = zeroCrossingFrequency(mixed.left, SdlAudio::kFrequency);
    std::cout << "measured tone frequency: " << measured << " Hz\n";
    RecordProperty("measured_hz", std::to_string(measured));
    EXPECT_NEAR(measured, kToneHz, kToneHz * 0.05);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SdlAudioTest, PanSendsTheEffectToOneSideOrBoth) {
    struct Case {
        float pan;
        bool leftHeard, rightHeard;
    };
    constexpr Case cases[] = {{-1, true, false}, {1, false, true}, {0, true, true}, {-7, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pan " << c.pan);
        SdlAudio& sound = openOnDisk();
        sound.playEffect(kTone, true, 1, c.pan, 1);
        const std::size_t atPlay = framesWrittenSoFar();
        ASSERT_TRUE(waitForOutput(atPlay, 350ms));
        const Stereo mixed = closeAndReadDisk();
        const double left = rms(mixed.left, atPlay), right = rms(mixed.right, atPlay);
        EXPECT_EQ(left > kLoud, c.leftHeard) << "left rms " << left;
        EXPECT_EQ(left < kSilent, !c.leftHeard) << "left rms " << left;
        EXPECT_EQ(right > kLoud, c.rightHeard) << "right rms " << right;
        EXPECT_EQ(right < kSilent, !c.rightHeard) << "right rms " << right;
    }
}

TEST_F(SdlAudioTest, EffectsVolumeSilencesAPlayingLoopAtOnce) {
    SdlAudio& sound = openOnDisk();
    sound.playEffect(kTone, true, 1, 0, 1);
    ASSERT_TRUE(waitForOutput(framesWrittenSoFar(), 400ms));
    // What the file holds before the change was mixed before it; what it
    // holds after may still end in a loud buffer that was mixed before.
    const std::size_t beforeChange = framesWrittenSoFar();
    sound.setEffectsVolume(0);
    const std::size_t afterChange = framesWrittenSoFar();
    ASSERT_TRUE(waitForOutput(afterChange, 400ms));
    const std::size_t atEnd = framesWrittenSoFar();
    const Stereo mixed = closeAndReadDisk();

    // Allow for the mixer's buffer and the file's write buffering.
    const std::size_t slack = framesIn(120ms);
    ASSERT_GT(beforeChange, 2 * slack);
    ASSERT_GT(atEnd, afterChange + 2 * slack);
    EXPECT_GT(rms(mixed.left, beforeChange - 2 * slack, beforeChange - slack), kLoud);
    EXPECT_LT(rms(mixed.left, afterChange + slack, atEnd), kSilent);
}

TEST_F(SdlAudioTest, MusicPausesAndResumesButNeverRestarts) {
    SdlAudio& sound = open();
    sound.resumeBackgroundMusic();   // before any play
    EXPECT_FALSE(Mix_PlayingMusic());

    sound.playBackgroundMusic(kTone, true);
    EXPECT_TRUE(Mix_PlayingMusic());
    const double position = musicPositionOnceAt(0.1);
    ASSERT_GE(position, 0.1) << "the music never advanced";
    sound.resumeBackgroundMusic();   // while playing
    EXPECT_GE(Mix_GetMusicPosition(nullptr), position) << "a resume while playing restarted the track";
    EXPECT_FALSE(Mix_PausedMusic());

    sound.pauseBackgroundMusic();
    sound.pauseBackgroundMusic();    // while paused
    EXPECT_TRUE(Mix_PausedMusic());
    sound.resumeBackgroundMusic();   // one resume is enough: no counting
    EXPECT_FALSE(Mix_PausedMusic());
    EXPECT_TRUE(Mix_PlayingMusic());

    sound.stopBackgroundMusic();
    sound.resumeBackgroundMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(SdlAudioTest, CopiesPlayTogetherAndStopOnlyByTheirOwnId) {
    SdlAudio& sound = open();
    const unsigned first = sound.playEffect(kTone, true, 1, 0, 1);
    const unsigned second = sound.playEffect(kTone, true, 1, 0, 1);
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(Mix_Playing(-1), 2);

    sound.stopEffect(first);
    EXPECT_EQ(Mix_Playing(-1), 1);
    for (unsigned ignored : {first, 0u, second + 1000})   // stopped, none, never handed out
        sound.stopEffect(ignored);
    EXPECT_EQ(Mix_Playing(-1), 1);

    sound.pauseAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 1);
    sound.resumeAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 0);
    sound.stopEffect(second);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlAudioTest, AFinishedEffectsIdDoesNotStopTheSoundThatTookItsChannel) {
    SdlAudio& sound = open();
    const unsigned finished = sound.playEffect(kTone, false, 1, 0, 1);
    ASSERT_TRUE(waitUntil([] { return Mix_Playing(-1) == 0; })) << "the half-second tone never finished";

    sound.playEffect(kTone, true, 1, 0, 1);
    sound.stopEffect(finished);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(SdlAudioTest, ManyCopiesAtOnceGetMoreChannels) {
    SdlAudio& sound = open();
    for (int copy = 0; copy < 40; ++copy) sound.playEffect(kTone, true, 1, 0, 1);
    EXPECT_EQ(Mix_Playing(-1), 40);
}

TEST_F(SdlAudioTest, VolumeIsClampedAndAppliesAtOnceToPlayingLoops) {
    struct Case {
        float volume, gain;
        int expected;   // of MIX_MAX_VOLUME 128
    };
    constexpr Case cases[] = {{5.0f, 1, 128},  {0.5f, 1, 64},   {1, 0.5f, 64},   {0.5f, 0.5f, 32},
                              {-2, 1, 0},      {1, 3, 128},     {NAN, 1, 0},     {0.25f, 1, 32}};
    SdlAudio& sound = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << c.volume << ", gain " << c.gain);
        const unsigned loop = sound.playEffect(kTone, true, 1, 0, c.gain);
        sound.setEffectsVolume(c.volume);   // after the loop started
        EXPECT_EQ(Mix_Volume(playingChannel(), -1), c.expected);
        EXPECT_GE(sound.effectsVolume(), 0.0f);
        EXPECT_LE(sound.effectsVolume(), 1.0f);
        sound.stopEffect(loop);
        sound.setEffectsVolume(1);
    }
    sound.setEffectsVolume(5.0f);   // the game's "sound on"
    EXPECT_EQ(sound.effectsVolume(), 1.0f);
}

TEST_F(SdlAudioTest, MissingAndBadSoundsPlayNothingAndAreReportedOncePerFile) {
    std::ofstream(scratch / "Broken.mp3") << "this is not audio";
    SdlAudio& sound = open();
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_NE(sound.playEffect("Nowhere.mp3", false, 1, 0, 1), 0u);
        EXPECT_NE(sound.playEffect("Broken.mp3", true, 1, 0, 1), 0u);
        EXPECT_NE(sound.playEffect("../tone440.mp3", false, 1, 0, 1), 0u);
        sound.playBackgroundMusic("NoMusic.mp3", true);
        sound.pauseBackgroundMusic();
        sound.resumeBackgroundMusic();
    }
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_FALSE(Mix_PlayingMusic());

    for (const char* file : {"Nowhere.mp3", "Broken.mp3", "../tone440.mp3", "NoMusic.mp3"})
        EXPECT_EQ(errorLinesNaming(file), 1) << file;
    EXPECT_TRUE(log.contains("missing file \"Nowhere.mp3\""));
    EXPECT_TRUE(log.contains("missing file \"NoMusic.mp3\""));
    EXPECT_FALSE(log.contains("missing file \"Broken.mp3\""));
    EXPECT_EQ(log.lines().size(), 4u);

    // Good files still play afterwards.
    sound.playEffect(kTone, false, 1, 0, 1);
    EXPECT_EQ(Mix_Playing(-1), 1);
}

// Each load opens its own stream; a decoder that gives up early must not
// take it down with it (LeakSanitizer watches these under the asan preset).
TEST_F(SdlAudioTest, SoundsThatAreNotAudioSaySoFirstAndLeakNothing) {
    struct Case {
        const char* file;
        bool asMusic;
    };
    // six_bytes.mp3 is the start of a tag cut off after six bytes; words.mp3 is text.
    constexpr Case cases[] = {
        {"six_bytes.mp3", false}, {"six_bytes.mp3", true}, {"words.mp3", false}, {"words.mp3", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << (c.asMusic ? " as music" : " as an effect"));
        log.clear();
        SdlAudio& sound = open();
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (c.asMusic)
                sound.playBackgroundMusic(c.file, true);
            else
                EXPECT_NE(sound.playEffect(c.file, true, 1, 0, 1), 0u);
        }
        EXPECT_EQ(Mix_Playing(-1), 0);
        EXPECT_FALSE(Mix_PlayingMusic());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].priority, LogPriority::Error);
        const std::string expectedStart = "bad sound file \"" + std::string(c.file) + "\": not readable audio";
        EXPECT_EQ(log.lines()[0].text.substr(0, expectedStart.size()), expectedStart) << log.lines()[0].text;
    }
}

// Music streams from its file while it plays: the stream stays open for the
// music's life and closes with it, when another file replaces it.
TEST_F(SdlAudioTest, MusicPlaysFromItsStreamUntilAnotherFileReplacesIt) {
    // Zeros before the first frame: only the name's extension says it is MP3.
    {
        std::ofstream padded(scratch / "Padded.mp3", std::ios::binary);
        padded << std::string(100, '\0');
        padded << std::ifstream(MAKEOVER_SOURCE_DIR "/tests/fixtures/audio/tone440.mp3", std::ios::binary).rdbuf();
    }
    SdlAudio& sound = open();
    for (const char* file : {kTone, "Padded.mp3", kTone}) {
        SCOPED_TRACE(file);
        sound.playBackgroundMusic(file, true);
        EXPECT_TRUE(Mix_PlayingMusic());
        EXPECT_GE(musicPositionOnceAt(0.1), 0.1) << "the music never advanced";
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SdlAudioTest, EachFileIsDecodedOnce) {
    fs::copy_file(MAKEOVER_SOURCE_DIR "/tests/fixtures/audio/tone440.mp3", scratch / "Copy.mp3");
    SdlAudio& sound = open();
    sound.playEffect("Copy.mp3", true, 1, 0, 1);
    fs::remove(scratch / "Copy.mp3");
    sound.playEffect("Copy.mp3", true, 1, 0, 1);   // from the cache: the file is gone
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SdlAudioTest, OtherPitchesPlayAtTheFilesOwnWithOneWarning) {
    SdlAudio& sound = open();
    sound.playEffect(kTone, true, 2.0f, 0, 1);
    sound.playEffect(kTone, true, 0.5f, 0, 1);
    EXPECT_EQ(Mix_Playing(-1), 2);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].priority, LogPriority::Warn);
}

TEST_F(SdlAudioTest, AnUnusableDriverFallsBackToTheSilentOne) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudio& sound = open();
    sound.playEffect(kTone, true, 1, 0, 1);
    EXPECT_EQ(Mix_Playing(-1), 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].priority, LogPriority::Warn);
    EXPECT_TRUE(log.contains("\"dummy\""));

    // The environment's choice is honoured again by the next back end.
    audio.reset();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    log.clear();
    open();
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace eng
