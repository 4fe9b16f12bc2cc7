// The SDL2 mixer audio back end: real sound for the desktop runner.
#pragma once

#include <SDL_mixer.h>

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/audio.hpp"

namespace eng {

// Opens the audio device on construction and closes it on destruction; one
// at a time per process. Where no device can be opened (a machine without a
// sound card, a CI runner) it falls back to SDL's "dummy" driver, so the
// mixer still runs and every call behaves as with sound, only unheard. The
// SDL_AUDIODRIVER environment variable picks a driver ("disk" writes the
// mixed samples to SDL_DISKAUDIOFILE).
//
// Effects: each file is decoded once and kept; copies of one effect may play
// at once, on channels added as needed. Gain and the effects volume are
// clamped to [0, 1] and multiplied; pan in [-1, 1] (left to right) attenuates
// the opposite side, so the centre plays at full level on both. SDL's mixer
// cannot change pitch: any pitch plays at the file's own (one warning line
// the first time a pitch other than 1 is asked for).
//
// The mixer's callback thread runs only SDL's own mixing: no finished-
// channel or music hooks are installed, so nothing of the engine runs there.
class SdlAudio : public AudioBackend {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False when not even the fallback driver could be opened; every call
    // then plays nothing (effect ids are still handed out).
    bool isOpen() const { return open_; }

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void stopBackgroundMusic() override;
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override { return volume_; }

    // The output format the mixer was opened with.
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;   // interleaved signed 16-bit, native order

private:
    // What plays on one mixer channel; id 0 when the channel was never used
    // by this back end.
    struct Voice {
        unsigned id = 0;
        float gain = 1;
    };

    bool openDevice();
    // The decoded effect, loaded on first use; null for a file that cannot be
    // found or decoded (reported once).
    Mix_Chunk* chunkFor(const std::string& file);
    // A free channel, growing the mixer's channel count when all are busy;
    // -1 when none can be had.
    int freeChannel();
    int channelOf(unsigned id) const;
    void applyVolume(int channel);
    // Writes one error line per file, the first time only.
    void reportBadFile(const std::string& file, const char* problem, const char* detail);
    // Reports a file the decoders refused, with the mixer's last error as detail.
    void reportNotAudio(const std::string& file);
    // A read stream on the sound file, owned by the caller; null (reported)
    // when the file is missing or cannot be opened.
    SDL_RWops* openSound(const std::string& file);
    // Halts and frees the current music, then closes the stream it read from.
    void freeMusic();

    bool open_ = false;
    float volume_ = 1;
    bool pitchWarned_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::unordered_set<std::string> reportedFiles_;
    std::vector<Voice> voices_;   // indexed by mixer channel
    Mix_Music* music_ = nullptr;
    SDL_RWops* musicStream_ = nullptr;   // what music_ reads from while it lives
    std::string musicFile_;
    bool musicPaused_ = false;
};

}  // namespace eng
