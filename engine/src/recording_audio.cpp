// The recording audio back end: every call kept, in order, for tests.
#include "engine/audio.hpp"

namespace eng {

// Appends an entry to calls_ for each audio call and plays nothing. The record helper names the
// entry and returns a reference to it, through which the caller fills in whichever arguments that
// call has. The three queries at the end work out their answers by walking the log from its start,
// matching on the name strings given to record, so those strings must stay in step.
RecordingAudio::Call& RecordingAudio::record(const char* name) {
    Call& call = calls_.emplace_back();
    call.name = name;
    return call;
}

void RecordingAudio::playBackgroundMusic(const std::string& file, bool loop) {
    Call& call = record("playBackgroundMusic");
    call.file = file;
    call.loop = loop;
}

void RecordingAudio::pauseBackgroundMusic() { record("pauseBackgroundMusic"); }

void RecordingAudio::resumeBackgroundMusic() { record("resumeBackgroundMusic"); }

void RecordingAudio::stopBackgroundMusic() { record("stopBackgroundMusic"); }

unsigned RecordingAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    Call& call = record("playEffect");
    call.file = file;
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    // Kept in the log as well as returned, so that a later stopEffect entry can be matched to this
    // one.
    call.id = newEffectId();
    return call.id;
}

void RecordingAudio::stopEffect(unsigned id) { record("stopEffect").id = id; }

void RecordingAudio::pauseAllEffects() { record("pauseAllEffects"); }

void RecordingAudio::resumeAllEffects() { record("resumeAllEffects"); }

void RecordingAudio::setEffectsVolume(float volume) {
    volume_ = volume;
    record("setEffectsVolume").volume = volume;
}

std::vector<std::string> RecordingAudio::callNames() const {
    std::vector<std::string> names;
    for (const Call& call : calls_) names.push_back(call.name);
    return names;
}

std::vector<std::string> RecordingAudio::effectsPlayed() const {
    std::vector<std::string> files;
    for (const Call& call : calls_)
        if (call.name == "playEffect") files.push_back(call.file);
    return files;
}

// Replays the log: a looping playEffect adds its id, a stopEffect erases it. Loops 1 and 2 started
// and then 1 stopped leaves {2}; pauses do not count as stops.
std::vector<unsigned> RecordingAudio::loopingEffectsRunning() const {
    std::vector<unsigned> running;
    for (const Call& call : calls_) {
        if (call.name == "playEffect" && call.loop) running.push_back(call.id);
        if (call.name == "stopEffect") std::erase(running, call.id);
    }
    return running;
}

}  // namespace eng
