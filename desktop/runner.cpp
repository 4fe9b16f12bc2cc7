// The host's start-up, frame loop, life cycle and teardown.
#include "runner.hpp"

#include <SDL.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <variant>

#include "display.hpp"
#include "engine/application.hpp"
#include "engine/audio.hpp"
#include "engine/director.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/particles.hpp"
#include "engine/sdl_audio.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/texture.hpp"
#include "engine/view.hpp"
#include "event_log.hpp"
#include "options.hpp"
#include "scene_dump.hpp"
#include "script.hpp"
#include "script_player.hpp"
#include "stop_signals.hpp"
#include "window_input.hpp"

namespace desktop {

// The game's library comes before the engine's on the link line; naming the
// hook here (with external linkage, so it is kept) pulls it in, as a loader
// would find it in a shared library.
extern void (*const linkedEntryHook)(void*);
void (*const linkedEntryHook)(void*) = &gameEntryHook;

namespace {

namespace fs = std::filesystem;

// The view the host creates before the launch hook, as the Android host does.
constexpr const char* kViewName = "My Game";

// Where each phase of a scripted touch enters the view.
struct ViewTouchEntry {
    eng::TouchPhase phase;
    void (eng::GLView::*handle)(int id, float px, float py);
};
constexpr ViewTouchEntry kViewTouchEntries[] = {
    {eng::TouchPhase::Began, &eng::GLView::handleTouchBegin},
    {eng::TouchPhase::Moved, &eng::GLView::handleTouchMove},
    {eng::TouchPhase::Ended, &eng::GLView::handleTouchEnd},
    {eng::TouchPhase::Cancelled, &eng::GLView::handleTouchCancel},
};

void complain(const std::string& message) { std::fprintf(stderr, "makeover: %s\n", message.c_str()); }

bool writeTextFile(const std::string& path, const std::string& text, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) out << text;
    if (out) out.close();
    if (!out) {
        error = "cannot write '" + path + "': " + std::strerror(errno);
        return false;
    }
    return true;
}

// Keeps SDL initialised for the host's lifetime.
struct SdlSession {
    bool ok;
    explicit SdlSession(Uint32 flags) : ok(SDL_Init(flags) == 0) {}
    ~SdlSession() { SDL_Quit(); }
};

class Host : public ScriptTarget {
public:
    explicit Host(Options options) : options_(std::move(options)) {}
    int run();

    bool frame() override;
    double frameInterval() const override { return eng::Director::instance().animationInterval(); }
    void touch(eng::TouchPhase phase, int id, eng::Vec2 pixel) override;
    void background() override;
    void foreground() override;
    bool inBackground() const override { return backgrounded_; }
    bool screenshot(const std::string& file, std::string& error) override;
    bool dump(const std::string& file, std::string& error) override;
    void warn(const std::string& message) override { std::fprintf(stderr, "%s\n", message.c_str()); }

private:
    bool prepare();                  // everything that can fail before SDL starts
    int start();                     // SDL, the game, the display and the back ends
    void pollWindow();
    void pace();
    void teardown();
    // Headless: draws the last frame run, unless it is drawn already (or
    // none ran: the surface stays undrawn).
    void drawLastFrame();
    bool stopping() const { return quit_ || StopSignals::received() != 0; }

    Options options_;
    eng::Size frame_{768, 1024};   // unless --size says otherwise
    std::vector<Command> script_;
    EventLog events_;
    LogTee logTee_{events_};
    std::unique_ptr<Display> display_;
    std::unique_ptr<eng::SdlRenderer> renderer_;
    std::unique_ptr<eng::SdlAudio> audio_;
    std::unique_ptr<AudioTee> audioTee_;
    std::unique_ptr<WindowInput> input_;
    eng::Application* app_ = nullptr;
    eng::GLView* view_ = nullptr;
    bool backgrounded_ = false;
    bool quit_ = false;
    std::string captureFile_;        // windowed: the frame to capture before it is shown
    std::string captureError_;
    bool captured_ = false;
    Uint64 nextFrameAt_ = 0;
    std::uint64_t framesDrawn_ = 0;  // headless: the director's frame count when the surface was last drawn
};

bool Host::prepare() {
    if (options_.frameSize) frame_ = *options_.frameSize;
    if (!options_.assetsFolder.empty()) {
        std::error_code ec;
        if (!fs::is_directory(options_.assetsFolder, ec)) {
            complain("asset folder '" + options_.assetsFolder + "' does not exist or is not a folder");
            return false;
        }
    }
    if (!options_.scriptFile.empty()) {
        auto loaded = loadScript(options_.scriptFile, frame_);
        if (auto* error = std::get_if<std::string>(&loaded)) {
            std::fprintf(stderr, "%s\n", error->c_str());
            return false;
        }
        script_ = std::move(std::get<std::vector<Command>>(loaded));
    }
    if (!options_.eventsFile.empty()) {
        std::string error;
        if (!events_.open(options_.eventsFile, error)) {
            complain(error);
            return false;
        }
    }
    return true;
}

int Host::start() {
    eng::setLogSink(&logTee_);
    std::vector<std::string> searchPath;
    if (!options_.assetsFolder.empty()) searchPath.push_back(options_.assetsFolder);
    searchPath.emplace_back(packFolder());
    std::error_code ec;
    if (!fs::is_directory(packFolder(), ec))
        complain(std::string("no asset pack at '") + packFolder() +
                 "' (build the asset_pack target); missing images show as placeholders");
    eng::AssetFiles::instance().setSearchPaths(searchPath);

    eng::onLibraryLoaded(nullptr);
    app_ = eng::Application::instance();
    if (!app_) {
        complain("the game's entry hook registered no application");
        return kExitFailure;
    }
    app_->initGLContextAttributes();

    std::string error;
    if (options_.headless)
        display_ = SurfaceDisplay::create(frame_, error);
    else
        display_ = WindowDisplay::create(frame_, kViewName, error);
    if (!display_) {
        complain(error);
        return kExitFailure;
    }
    eng::Director& director = eng::Director::instance();
    view_ = eng::GLView::create(kViewName, frame_);
    director.setGLView(view_);
    renderer_ = std::make_unique<eng::SdlRenderer>(display_->renderer());
    // Headless, no one sees a frame until a screenshot asks for it: the
    // director draws nothing, and a screenshot draws the last frame run.
    if (!options_.headless) director.setRenderer(renderer_.get());
    director.setSceneObserver([this](eng::Scene* scene) { events_.scene(scene); });
    audio_ = std::make_unique<eng::SdlAudio>();
    audioTee_ = std::make_unique<AudioTee>(*audio_, events_);
    eng::AudioEngine::instance().setBackend(audioTee_.get());
    input_ = std::make_unique<WindowInput>(frame_);

    if (!app_->onLaunchFinished()) {
        complain("the game's launch hook failed");
        return kExitFailure;
    }
    return kExitOk;
}

void Host::teardown() {
    // Scenes go first: exiting screens still stop their sounds.
    eng::Director::reset();
    eng::AudioEngine::instance().setBackend(nullptr);
    audioTee_.reset();
    audio_.reset();
    renderer_.reset();
    display_.reset();
    eng::TextureCache::instance().clear();
    eng::clearParticleFileCache();
    eng::setLogSink(nullptr);
}

int Host::run() {
    // The game's own handlers, not the window library's: those only post a
    // quit event, which a headless run never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const StopSignals stopSignals;
    if (!prepare()) return kExitUsage;
    if (options_.headless) {
        // No sound card: the mixer runs on the silent driver ("disk" is kept,
        // for whoever wants the mixed samples in a file).
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        if (!driver || std::strcmp(driver, "disk") != 0) SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    } else {
        // One kind of event per input: the mouse is touch 0, fingers are fingers.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    }
    SdlSession sdl(options_.headless ? 0 : SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!sdl.ok) {
        complain(std::string("cannot start SDL: ") + SDL_GetError());
        return kExitFailure;
    }
    int status = start();
    if (status == kExitOk) {
        if (!script_.empty() || !options_.scriptFile.empty()) {
            const std::string error = playScript(script_, options_.scriptFile, *this);
            if (!error.empty()) {
                std::fprintf(stderr, "%s\n", error.c_str());
                status = kExitUsage;
            }
        } else {
            while (frame()) {
            }
        }
    }
    teardown();
    if (const int signal = StopSignals::received()) return kExitSignalBase + signal;
    if (status == kExitOk && events_.failed()) status = kExitUsage;
    return status;
}

bool Host::frame() {
    if (!options_.headless) pollWindow();
    if (stopping()) return false;
    const std::uint64_t drawnBefore = renderer_->framesDrawn();
    eng::Director::instance().mainLoop();
    const bool drawn = renderer_->framesDrawn() != drawnBefore;
    if (!options_.headless) {
        if (drawn && !captureFile_.empty()) {
            Pixels pixels;
            captured_ = display_->readPixels(pixels, captureError_) && writePng(captureFile_, pixels, captureError_);
            captureFile_.clear();
        }
        if (drawn) display_->present();
        pace();
    }
    return !stopping();
}

void Host::pollWindow() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (input_->handle(event, *view_)) {
            case WindowAction::Quit: quit_ = true; break;
            case WindowAction::Background: background(); break;
            case WindowAction::Foreground: foreground(); break;
            case WindowAction::None: break;
        }
    }
}

void Host::pace() {
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const auto interval = static_cast<Uint64>(frameInterval() * static_cast<double>(frequency));
    const Uint64 now = SDL_GetPerformanceCounter();
    // After a stall, start counting again rather than racing to catch up.
    if (nextFrameAt_ == 0 || now > nextFrameAt_ + interval) nextFrameAt_ = now;
    nextFrameAt_ += interval;
    for (Uint64 at = SDL_GetPerformanceCounter(); at < nextFrameAt_; at = SDL_GetPerformanceCounter()) {
        const auto ms = static_cast<Uint32>((nextFrameAt_ - at) * 1000 / frequency);
        if (ms > 1) SDL_Delay(ms - 1);
    }
}

void Host::touch(eng::TouchPhase phase, int id, eng::Vec2 pixel) {
    for (const ViewTouchEntry& entry : kViewTouchEntries)
        if (entry.phase == phase) (view_->*entry.handle)(id, pixel.x, pixel.y);
}

void Host::background() {
    if (backgrounded_) return;
    backgrounded_ = true;
    input_->cancelAll(*view_);
    // The game stops in the background, so cancels left queued would reach
    // it only at the foreground, after its paused tool loops had resumed:
    // let them land in one more frame while it still runs.
    eng::Director& director = eng::Director::instance();
    if (director.eventDispatcher().activeTouchCount() > 0) director.mainLoop();
    app_->onEnteredBackground();
}

void Host::foreground() {
    if (!backgrounded_) return;
    backgrounded_ = false;
    app_->onWillEnterForeground();
}

void Host::drawLastFrame() {
    // The director counts the frames that run, which are the frames it would
    // draw (one stopped in the background neither counts nor draws). Between
    // two of them nothing changes the scene (the life-cycle hooks only stop
    // and start the frames, a dump only reads), so the scene drawn now is the
    // picture the last frame would have drawn.
    eng::Director& director = eng::Director::instance();
    if (director.frameCount() == framesDrawn_) return;
    framesDrawn_ = director.frameCount();
    director.drawTo(*renderer_);
}

bool Host::screenshot(const std::string& file, std::string& error) {
    if (options_.headless) {
        drawLastFrame();
        Pixels pixels;
        return display_->readPixels(pixels, error) && writePng(file, pixels, error);
    }
    // A window's back buffer is gone once shown: capture the next frame
    // between drawing and showing it. A backgrounded game draws nothing, so
    // wait for a frame that is drawn, within reason.
    captureFile_ = file;
    captured_ = false;
    captureError_.clear();
    constexpr int kMaxFramesToWait = 600;
    for (int i = 0; i < kMaxFramesToWait && !captureFile_.empty(); ++i)
        if (!frame()) return true;   // closed: nothing to report
    if (!captureFile_.empty()) {
        captureFile_.clear();
        error = "no frame was drawn to capture (the game is in the background)";
        return false;
    }
    error = captureError_;
    return captured_;
}

bool Host::dump(const std::string& file, std::string& error) {
    return writeTextFile(file, dumpScene(currentScene()), error);
}

}  // namespace

const char* packFolder() { return MAKEOVER_PACK_DIR; }

int runDesktop(int argc, const char* const* argv) {
    auto parsed = parseOptions(argc, argv);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        complain(*error);
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    Options options = std::get<Options>(parsed);
    if (options.help) {
        std::fputs(kUsage, stdout);
        std::fputs(("\n" + scriptReference()).c_str(), stdout);
        return kExitOk;
    }
    Host host(std::move(options));
    return host.run();
}

}  // namespace desktop
