// The --events file: one JSON object a line for every log line, audio call
// and scene start, each with the frame number; and the tees that feed it.
#pragma once

#include <cstdio>
#include <string>

#include "engine/audio.hpp"
#include "engine/log.hpp"

namespace eng {
class Scene;
}

namespace desktop {

class EventLog {
public:
    EventLog() = default;   // writes nothing
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Opens (truncates) the file; false with `error` set when it cannot.
    bool open(const std::string& path, std::string& error);
    bool isOpen() const { return file_ != nullptr; }
    // A write failed (said once on standard error); the run must not pass.
    bool failed() const { return failed_; }

    // Writes {"frame":N,"type":type, ...fields} where `fields` is a
    // comma-separated list of JSON members (or empty).
    void write(const char* type, const std::string& fields);
    void scene(const eng::Scene* scene);

private:
    std::FILE* file_ = nullptr;
    std::string path_;
    bool failed_ = false;
};

// Every log line goes on to standard error and into the event log.
class LogTee : public eng::LogSink {
public:
    explicit LogTee(EventLog& events) : events_(events) {}
    void write(eng::LogPriority priority, std::string_view tag, std::string_view text) override;

private:
    EventLog& events_;
    eng::StderrLogSink stderr_;
};

// Every audio call goes on to the real back end and into the event log.
class AudioTee : public eng::AudioBackend {
public:
    AudioTee(eng::AudioBackend& inner, EventLog& events) : inner_(inner), events_(events) {}

    void playBackgroundMusic(const std::string& file, bool loop) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void stopBackgroundMusic() override;
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;
    float effectsVolume() const override { return inner_.effectsVolume(); }

private:
    void record(const char* call, const std::string& fields = {});
    eng::AudioBackend& inner_;
    EventLog& events_;
};

}  // namespace desktop
