// The audio engine: background music and effects, over a replaceable back end.
#pragma once

#include <string>
#include <vector>

namespace eng {

// What every back end provides. Music has one track at a time; effects are
// identified by the id their play returns.
class AudioBackend {
public:
    // A back end destroyed while installed is uninstalled first, so the
    // engine never calls into a freed one.
    virtual ~AudioBackend();
    // Starts the track from its beginning, replacing any track.
    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    // Pausing paused or absent music, and resuming music that is playing or
    // was never started, do nothing: nothing ever restarts the track.
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void stopBackgroundMusic() = 0;
    // Returns a non-zero id, unique for the process, even when the file
    // cannot be played (stopping that id then does nothing).
    virtual unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) = 0;
    // An unknown or finished id does nothing.
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    // Applies at once to every effect, playing loops included.
    virtual void setEffectsVolume(float volume) = 0;
    virtual float effectsVolume() const = 0;
};

// The next effect id: non-zero and never handed out twice in the process,
// whichever back end asks.
unsigned newEffectId();

// The game's entry to sound: forwards to the installed back end (a silent
// one until one is installed).
class AudioEngine {
public:
    static AudioEngine& instance();
    void setBackend(AudioBackend* backend);   // not owned; null installs the silent one
    AudioBackend& backend();

    void playBackgroundMusic(const std::string& file, bool loop) { backend().playBackgroundMusic(file, loop); }
    void pauseBackgroundMusic() { backend().pauseBackgroundMusic(); }
    void resumeBackgroundMusic() { backend().resumeBackgroundMusic(); }
    void stopBackgroundMusic() { backend().stopBackgroundMusic(); }
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0, float gain = 1) {
        return backend().playEffect(file, loop, pitch, pan, gain);
    }
    void stopEffect(unsigned id) { backend().stopEffect(id); }
    void pauseAllEffects() { backend().pauseAllEffects(); }
    void resumeAllEffects() { backend().resumeAllEffects(); }
    void setEffectsVolume(float volume) { backend().setEffectsVolume(volume); }
    float effectsVolume() { return backend().effectsVolume(); }

private:
    friend class AudioBackend;
    AudioBackend* backend_ = nullptr;
};

// Records every call, in order, with its arguments: the tests' back end.
// It plays nothing and judges nothing (a volume of 5.0 is recorded as 5.0).
class RecordingAudio : public AudioBackend {
public:
    struct Call {
        std::string name;       // "playBackgroundMusic", "playEffect", "stopEffect", ...
        std::string file;       // when the call has one
        bool loop = false;
        float pitch = 0, pan = 0, gain = 0;
        float volume = 0;       // setEffectsVolume
        unsigned id = 0;        // playEffect's result, stopEffect's argument
    };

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

    const std::vector<Call>& calls() const { return calls_; }
    // The names of the calls, in order.
    std::vector<std::string> callNames() const;
    // The files of the playEffect calls, in order.
    std::vector<std::string> effectsPlayed() const;
    // The ids of looping effects started and not yet stopped, in start order.
    std::vector<unsigned> loopingEffectsRunning() const;
    void clear() { calls_.clear(); }

private:
    Call& record(const char* name);

    std::vector<Call> calls_;
    float volume_ = 1;
};

}  // namespace eng
