// The audio facade: the installed back end, a silent one by default, and the
// process-wide effect ids.
#include <atomic>

#include "engine/audio.hpp"

namespace eng {
namespace {

// Stands in until a real back end is installed (and on machines without
// one): plays nothing, but keeps the promises the game relies on.
class SilentAudio : public AudioBackend {
public:
    void playBackgroundMusic(const std::string&, bool) override {}
    void pauseBackgroundMusic() override {}
    void resumeBackgroundMusic() override {}
    void stopBackgroundMusic() override {}
    unsigned playEffect(const std::string&, bool, float, float, float) override { return newEffectId(); }
    void stopEffect(unsigned) override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void setEffectsVolume(float volume) override { volume_ = volume; }
    float effectsVolume() const override { return volume_; }

private:
    float volume_ = 1;
};

SilentAudio& silentAudio() {
    static SilentAudio silent;
    return silent;
}

}  // namespace

AudioBackend::~AudioBackend() {
    AudioEngine& engine = AudioEngine::instance();
    if (engine.backend_ == this) engine.backend_ = nullptr;
}

unsigned newEffectId() {
    static std::atomic<unsigned> lastId{0};
    unsigned id = ++lastId;
    // After 2^32 effects the counter wraps; 0 stays reserved for "none".
    while (id == 0) id = ++lastId;
    return id;
}

AudioEngine& AudioEngine::instance() {
    static AudioEngine engine;
    return engine;
}

void AudioEngine::setBackend(AudioBackend* backend) { backend_ = backend; }

AudioBackend& AudioEngine::backend() { return backend_ ? *backend_ : silentAudio(); }

}  // namespace eng
