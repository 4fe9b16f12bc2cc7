// The SDL2 mixer audio back end.
#include "engine/sdl_audio.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/files.hpp"
#include "engine/log.hpp"

namespace eng {
namespace {

constexpr int kFirstChannelCount = 16;
constexpr int kMaxChannelCount = 256;
constexpr int kMixBufferFrames = 1024;
constexpr const char* kFallbackDriver = "dummy";

// NaN counts as silence rather than slipping through the clamp.
float unitClamp(float value) { return value >= 0 ? std::min(value, 1.0f) : 0.0f; }

// Full level on the panned-to side; the other side fades out linearly.
void setPan(int channel, float pan) {
    const float p = std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
    const auto left = static_cast<Uint8>(std::lround(255 * (1 - std::max(p, 0.0f))));
    const auto right = static_cast<Uint8>(std::lround(255 * (1 + std::min(p, 0.0f))));
    // (255, 255) removes the panning effect a previous effect left on the channel.
    Mix_SetPanning(channel, left, right);
}

// The music type a file name's extension promises. The mixer's own content
// sniffing misses MP3s that do not start on a frame (padding, odd tags), so
// the name is trusted first, as the mixer does when it loads by file name.
struct ExtensionType {
    std::string_view extension;
    Mix_MusicType type;
};
constexpr ExtensionType kMusicTypes[] = {
    {"mp3", MUS_MP3}, {"mpg", MUS_MP3}, {"mpeg", MUS_MP3}, {"ogg", MUS_OGG},  {"opus", MUS_OPUS},
    {"flac", MUS_FLAC}, {"wav", MUS_WAV}, {"mid", MUS_MID},  {"midi", MUS_MID},
};

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return SDL_tolower(x) == SDL_tolower(y); });
}

// MUS_NONE, so the mixer looks at the content, for any other extension.
Mix_MusicType musicTypeOf(std::string_view file) {
    const auto dot = file.rfind('.');
    if (dot == std::string_view::npos) return MUS_NONE;
    const std::string_view extension = file.substr(dot + 1);
    for (const ExtensionType& known : kMusicTypes)
        if (equalIgnoringCase(extension, known.extension)) return known.type;
    return MUS_NONE;
}

bool openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(SdlAudio::kFrequency, AUDIO_S16SYS, SdlAudio::kChannels, kMixBufferFrames, nullptr, 0) ==
        0)
        return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

SdlAudio::SdlAudio() {
    open_ = openDevice();
    if (!open_) return;
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0)
        logError("audio: no MP3 decoder available (%s); MP3 sounds will not play", Mix_GetError());
    voices_.resize(static_cast<std::size_t>(Mix_AllocateChannels(kFirstChannelCount)));
    // The mixer marks a paused channel with the tick count at the pause, and
    // a mark of 0 reads as "not paused": a pause in SDL's first millisecond
    // would not hold. Wait that millisecond out once, here.
    while (SDL_GetTicks64() == 0) SDL_Delay(1);
}

bool SdlAudio::openDevice() {
    if (openMixer()) return true;
    const std::string reason = SDL_GetError();
    // The environment's choice outranks a normal hint, so override it for the
    // fallback alone and then hand the choice back.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, kFallbackDriver, SDL_HINT_OVERRIDE);
    const bool fallbackOpen = openMixer();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (fallbackOpen) {
        logWarning("audio: no audio device (%s); sound runs silent on the \"%s\" driver", reason.c_str(),
                   kFallbackDriver);
        return true;
    }
    logError("audio: cannot open any audio driver (%s); sound is off", SDL_GetError());
    return false;
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    freeMusic();
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::reportBadFile(const std::string& file, const char* problem, const char* detail) {
    if (!reportedFiles_.insert(file).second) return;
    logError("%s \"%s\": %s", problem, file.c_str(), detail);
}

void SdlAudio::reportNotAudio(const std::string& file) {
    const std::string detail = std::string("not readable audio (the decoder says: ") + Mix_GetError() + ")";
    reportBadFile(file, "bad sound file", detail.c_str());
}

SDL_RWops* SdlAudio::openSound(const std::string& file) {
    const std::string path = AssetFiles::instance().fullPathFor(file);
    if (path.empty()) {
        reportBadFile(file, "missing file", "no such sound in the asset search path");
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromFile(path.c_str(), "rb");
    if (!stream) {
        const std::string detail = std::string("cannot be opened (") + SDL_GetError() + ")";
        reportBadFile(file, "bad sound file", detail.c_str());
    }
    return stream;
}

void SdlAudio::freeMusic() {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    // Only now: the music read from the stream until it was freed.
    if (musicStream_) SDL_RWclose(musicStream_);
    musicStream_ = nullptr;
}

void SdlAudio::playBackgroundMusic(const std::string& file, bool loop) {
    if (!open_) return;
    Mix_HaltMusic();
    musicPaused_ = false;
    if (file != musicFile_ || !music_) {
        freeMusic();
        musicFile_ = file;
        musicStream_ = openSound(file);
        if (!musicStream_) return;
        // The stream stays ours (freesrc 0) whether or not the load succeeds.
        music_ = Mix_LoadMUSType_RW(musicStream_, musicTypeOf(file), 0);
        if (!music_) {
            reportNotAudio(file);
            freeMusic();
            return;
        }
    }
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) logError("audio: cannot play \"%s\": %s", file.c_str(), Mix_GetError());
}

void SdlAudio::pauseBackgroundMusic() {
    if (!open_ || musicPaused_ || !Mix_PlayingMusic()) return;
    Mix_PauseMusic();
    musicPaused_ = true;
}

void SdlAudio::resumeBackgroundMusic() {
    if (!open_ || !musicPaused_) return;
    Mix_ResumeMusic();
    musicPaused_ = false;
}

void SdlAudio::stopBackgroundMusic() {
    if (!open_) return;
    Mix_HaltMusic();
    musicPaused_ = false;
}

Mix_Chunk* SdlAudio::chunkFor(const std::string& file) {
    if (const auto found = chunks_.find(file); found != chunks_.end()) return found->second;
    Mix_Chunk* chunk = nullptr;
    if (SDL_RWops* stream = openSound(file)) {
        // The mixer does not close a stream it was handed on every failure,
        // so it is never handed over (freesrc 0); the decoded chunk needs it
        // no longer.
        chunk = Mix_LoadWAV_RW(stream, 0);
        if (!chunk) reportNotAudio(file);
        SDL_RWclose(stream);
    }
    // A failure is kept too, so a bad file is neither reloaded nor reported again.
    chunks_.emplace(file, chunk);
    return chunk;
}

int SdlAudio::freeChannel() {
    for (std::size_t channel = 0; channel < voices_.size(); ++channel)
        if (!Mix_Playing(static_cast<int>(channel))) return static_cast<int>(channel);
    const int current = static_cast<int>(voices_.size());
    if (current >= kMaxChannelCount) return -1;
    voices_.resize(static_cast<std::size_t>(Mix_AllocateChannels(std::min(current * 2, kMaxChannelCount))));
    return static_cast<int>(voices_.size()) > current ? current : -1;
}

int SdlAudio::channelOf(unsigned id) const {
    if (id == 0) return -1;
    for (std::size_t channel = 0; channel < voices_.size(); ++channel)
        if (voices_[channel].id == id) return static_cast<int>(channel);
    return -1;
}

void SdlAudio::applyVolume(int channel) {
    const float level = volume_ * voices_[static_cast<std::size_t>(channel)].gain;
    Mix_Volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

unsigned SdlAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    const unsigned id = newEffectId();
    if (!open_) return id;
    if (pitch != 1 && !pitchWarned_) {
        pitchWarned_ = true;
        logWarning("audio: pitch %g asked for \"%s\"; this mixer plays every effect at its own pitch", pitch,
                   file.c_str());
    }
    Mix_Chunk* chunk = chunkFor(file);
    if (!chunk) return id;
    const int channel = freeChannel();
    if (channel < 0) {
        logWarning("audio: all %d channels busy; \"%s\" not played", kMaxChannelCount, file.c_str());
        return id;
    }
    // Volume and pan are set before the channel starts, so no sample of the
    // effect is mixed at the previous effect's settings.
    voices_[static_cast<std::size_t>(channel)] = {id, unitClamp(gain)};
    applyVolume(channel);
    setPan(channel, pan);
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        voices_[static_cast<std::size_t>(channel)] = {};
        logError("audio: cannot play \"%s\": %s", file.c_str(), Mix_GetError());
    }
    return id;
}

void SdlAudio::stopEffect(unsigned id) {
    // A finished effect's channel keeps its id until the next effect takes
    // the channel over, so a stale id never stops someone else's sound.
    const int channel = channelOf(id);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    voices_[static_cast<std::size_t>(channel)] = {};
}

void SdlAudio::pauseAllEffects() {
    if (open_) Mix_Pause(-1);
}

void SdlAudio::resumeAllEffects() {
    if (open_) Mix_Resume(-1);
}

void SdlAudio::setEffectsVolume(float volume) {
    volume_ = unitClamp(volume);
    for (std::size_t channel = 0; channel < voices_.size(); ++channel)
        if (voices_[channel].id != 0) applyVolume(static_cast<int>(channel));
}

}  // namespace eng
