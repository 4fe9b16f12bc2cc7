// The application's hooks: GL context, launch, background and foreground.
#include "app/game_application.hpp"

#include "app/program_state.hpp"
#include "app/scenes.hpp"
#include "chrome/screen.hpp"
#include "engine/audio.hpp"
#include "engine/director.hpp"
#include "engine/view.hpp"

namespace game {
namespace {

constexpr const char* kViewName = "My Game";
constexpr const char* kBackgroundMusic = "BG.mp3";
constexpr double kFrameInterval = 1.0 / 60.0;

}  // namespace

void GameApplication::initGLContextAttributes() {
    // Red, green, blue and alpha bits, depth bits, stencil bits.
    eng::GLView::setGLContextAttributes({8, 8, 8, 8, 24, 8});
}

bool GameApplication::onLaunchFinished() {
    eng::Director& director = eng::Director::instance();
    // The platform normally made the view already; a bare driver has none.
    if (!director.glView()) director.setGLView(eng::GLView::create(kViewName, {DESIGN_WIDTH, DESIGN_HEIGHT}));
    director.setDisplayStats(false);
    director.setAnimationInterval(kFrameInterval);
    director.glView()->setDesignResolutionSize(DESIGN_WIDTH, DESIGN_HEIGHT, eng::ResolutionPolicy::FixedHeight);
    if (MUSIC == 1) eng::AudioEngine::instance().playBackgroundMusic(kBackgroundMusic, true);
    if (eng::Scene* home = sceneFactory(SceneId::Home)()) director.runWithScene(home);
    return true;
}

void GameApplication::onEnteredBackground() {
    eng::Director::instance().stopAnimation();
    if (MUSIC == 1) {
        eng::AudioEngine::instance().pauseBackgroundMusic();
        eng::AudioEngine::instance().pauseAllEffects();
    }
}

void GameApplication::onWillEnterForeground() {
    eng::Director::instance().startAnimation();
    if (MUSIC == 1) {
        eng::AudioEngine::instance().resumeBackgroundMusic();
        eng::AudioEngine::instance().resumeAllEffects();
    }
}

}  // namespace game
