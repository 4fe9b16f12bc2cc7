// The headless driver: the director's frame loop on a manual clock.
#include "engine/headless.hpp"

#include <cmath>

#include "engine/director.hpp"
#include "engine/files.hpp"
#include "engine/particles.hpp"
#include "engine/texture.hpp"
#include "engine/view.hpp"

namespace eng {

HeadlessDriver::HeadlessDriver(HeadlessConfig config)
    : previousLog_(&logSink()),
      previousAudio_(&AudioEngine::instance().backend()),
      previousSearchPaths_(AssetFiles::instance().searchPaths()) {
    Director::reset();
    forgetLoadedFiles();
    setLogSink(&log_);
    AudioEngine::instance().setBackend(&audio_);
    AssetFiles::instance().setSearchPaths(std::move(config.searchPaths));
    if (config.createView) {
        GLView* view = GLView::create("headless", config.frame);
        Director::instance().setGLView(view);
        view->setDesignResolutionSize(config.designSize.width, config.designSize.height,
                                      ResolutionPolicy::FixedHeight);
    }
}

HeadlessDriver::~HeadlessDriver() {
    // The scenes go first: their exits may still log or stop sounds.
    Director::reset();
    forgetLoadedFiles();
    AssetFiles::instance().setSearchPaths(std::move(previousSearchPaths_));
    AudioEngine::instance().setBackend(previousAudio_);
    setLogSink(previousLog_);
}

// Images and particle files are loaded once per name through the search
// path, which differs from one driver to the next.
void HeadlessDriver::forgetLoadedFiles() {
    TextureCache::instance().clear();
    clearParticleFileCache();
}

void HeadlessDriver::step(int frames) {
    for (int i = 0; i < frames; ++i) Director::instance().mainLoop();
}

void HeadlessDriver::stepSeconds(double seconds) {
    step(static_cast<int>(std::lround(seconds / Director::instance().animationInterval())));
}

void HeadlessDriver::queue(TouchPhase phase, float x, float y, int id) {
    Director::instance().queueTouch(phase, id, {x, y});
}

void HeadlessDriver::touchDown(float x, float y, int id) { queue(TouchPhase::Began, x, y, id); }
void HeadlessDriver::touchMove(float x, float y, int id) { queue(TouchPhase::Moved, x, y, id); }
void HeadlessDriver::touchUp(float x, float y, int id) { queue(TouchPhase::Ended, x, y, id); }
void HeadlessDriver::touchCancel(float x, float y, int id) { queue(TouchPhase::Cancelled, x, y, id); }

void HeadlessDriver::tap(float x, float y, int id) {
    touchDown(x, y, id);
    step();
    touchUp(x, y, id);
    step();
}

}  // namespace eng
