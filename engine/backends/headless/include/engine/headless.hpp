// The headless driver: a manual clock, touch injection, and recording sinks
// for log and audio. It runs exactly the director's frame loop.
#pragma once

#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/events.hpp"
#include "engine/log.hpp"
#include "engine/math.hpp"

namespace eng {

// What a headless run starts from.
struct HeadlessConfig {
    Size frame;                               // the view's frame, in pixels
    Size designSize;                          // fixed-height design resolution; (0, 0): none, a unit is a pixel
    std::vector<std::string> searchPaths{};   // the asset search path
    bool createView = true;                   // false: the director has no view until someone makes one
};

// One driver at a time: it owns the engine's global state while it lives.
class HeadlessDriver {
public:
    // Starts from a clean director, creates the view with the config's frame
    // and design resolution (unless it says not to), makes its search path
    // the asset search path and installs the recording log and audio sinks.
    explicit HeadlessDriver(HeadlessConfig config);
    // Resets the director and the texture cache; puts back the search path
    // and the sinks that were installed before.
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    // Runs n frames of 1/60 s (the director's interval).
    void step(int frames = 1);
    // Runs frames until `seconds` have passed (rounded to whole frames).
    void stepSeconds(double seconds);

    // Touches in view coordinates (design units, origin top-left, y down),
    // dispatched in the next frame.
    void touchDown(float x, float y, int id = 0);
    void touchMove(float x, float y, int id = 0);
    void touchUp(float x, float y, int id = 0);
    void touchCancel(float x, float y, int id = 0);
    // Down, one frame, up, one frame.
    void tap(float x, float y, int id = 0);

    RecordingLogSink& log() { return log_; }
    RecordingAudio& audio() { return audio_; }

private:
    void queue(TouchPhase phase, float x, float y, int id);
    static void forgetLoadedFiles();

    RecordingLogSink log_;
    RecordingAudio audio_;
    LogSink* previousLog_;
    AudioBackend* previousAudio_;
    std::vector<std::string> previousSearchPaths_;
};

// A test seam of the headless back end: the next `count` base set-ups of a
// layer fail, so that the factories' null path can be reached.
void failNextLayerInits(int count);

}  // namespace eng
