// Writes the event lines and tees the log and audio into them.
#include "event_log.hpp"

#include <cerrno>
#include <cstring>

#include "engine/director.hpp"
#include "json.hpp"
#include "scene_dump.hpp"

namespace desktop {
namespace {

// Turns log lines, audio calls and scene starts into JSON lines stamped with the director's
// current frame number. The tees stand in front of the real log sink and audio back end: they pass
// calls on and hand the details to EventLog::write, the one place that touches the file's
// contents. Fields arrive there as finished JSON text built with `member`. A log that was not
// opened drops what it is given, so the tees work with or without a file.
constexpr const char* kPriorityNames[] = {"verbose", "debug", "info", "warn", "error"};

// Quotes the key only; the value must already be JSON, so text has to go through json::quote
// first.
std::string member(std::string_view key, const std::string& value) { return json::quote(key) + ":" + value; }

}  // namespace

EventLog::~EventLog() {
    if (file_) std::fclose(file_);
}

bool EventLog::open(const std::string& path, std::string& error) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        error = "cannot write events file '" + path + "': " + std::strerror(errno);
        return false;
    }
    path_ = path;
    return true;
}

void EventLog::write(const char* type, const std::string& fields) {
    // One failed write ends the log for good: later lines are dropped, and `failed_` stays set for
    // the caller to find.
    if (!file_ || failed_) return;
    std::string line = "{" + member("frame", json::number(static_cast<double>(eng::Director::instance().frameCount()))) +
                       "," + member("type", json::quote(type));
    if (!fields.empty()) line += "," + fields;
    line += "}\n";
    // Flushing each line keeps the file complete up to the last event if the process dies, and
    // makes a full disk show at the line that met it instead of at closing.
    if (std::fputs(line.c_str(), file_) < 0 || std::fflush(file_) != 0) {
        // Said once on standard error: the log itself may be what feeds us.
        failed_ = true;
        std::fprintf(stderr, "makeover: cannot write events file '%s': %s\n", path_.c_str(), std::strerror(errno));
    }
}

void EventLog::scene(const eng::Scene* scene) { write("scene", member("name", json::quote(screenClassName(scene)))); }

void LogTee::write(eng::LogPriority priority, std::string_view tag, std::string_view text) {
    stderr_.write(priority, tag, text);
    // The priority's numeric value indexes kPriorityNames, so that table must keep the enum's
    // order and cover its values.
    events_.write("log", member("priority", json::quote(kPriorityNames[static_cast<int>(priority)])) + "," +
                             member("tag", json::quote(tag)) + "," + member("text", json::quote(text)));
}

void AudioTee::record(const char* call, const std::string& fields) {
    events_.write("audio", member("call", json::quote(call)) + (fields.empty() ? "" : "," + fields));
}

void AudioTee::playBackgroundMusic(const std::string& file, bool loop) {
    record("playBackgroundMusic", member("file", json::quote(file)) + "," + member("loop", json::boolean(loop)));
    inner_.playBackgroundMusic(file, loop);
}

void AudioTee::pauseBackgroundMusic() {
    record("pauseBackgroundMusic");
    inner_.pauseBackgroundMusic();
}

void AudioTee::resumeBackgroundMusic() {
    record("resumeBackgroundMusic");
    inner_.resumeBackgroundMusic();
}

void AudioTee::stopBackgroundMusic() {
    record("stopBackgroundMusic");
    inner_.stopBackgroundMusic();
}

unsigned AudioTee::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    // Unlike the other calls, this one is forwarded before it is recorded, because the line
    // includes the id the back end returns. A later stopEffect line can be matched to it by that
    // id.
    const unsigned id = inner_.playEffect(file, loop, pitch, pan, gain);
    record("playEffect", member("file", json::quote(file)) + "," + member("loop", json::boolean(loop)) + "," +
                             member("pitch", json::number(pitch)) + "," + member("pan", json::number(pan)) + "," +
                             member("gain", json::number(gain)) + "," + member("id", json::number(id)));
    return id;
}

void AudioTee::stopEffect(unsigned id) {
    record("stopEffect", member("id", json::number(id)));
    inner_.stopEffect(id);
}

void AudioTee::pauseAllEffects() {
    record("pauseAllEffects");
    inner_.pauseAllEffects();
}

void AudioTee::resumeAllEffects() {
    record("resumeAllEffects");
    inner_.resumeAllEffects();
}

void AudioTee::setEffectsVolume(float volume) {
    record("setEffectsVolume", member("volume", json::number(volume)));
    inner_.setEffectsVolume(volume);
}

}  // namespace desktop
