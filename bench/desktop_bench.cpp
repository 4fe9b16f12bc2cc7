// Desktop benchmarks, each printed as a ratio from one run: the peak memory
// of a script visiting every scene twice against once; headless run time per
// second of game time at 1080x1920 against 108x192; a drawn frame of each
// standing screen (the make-up and dress-up ones after 50 item bursts)
// against the same quads drawn straight with SDL, the busiest named; each
// screen's set-up with a cold and a warm texture cache. Only the figures and
// what went wrong are printed.
#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <unordered_map>
#include <vector>

#include "display.hpp"
#include "engine/application.hpp"
#include "engine/director.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/particles.hpp"
#include "engine/sdl_renderer.hpp"
#include "engine/texture.hpp"
#include "engine/view.hpp"
#include "menus/hello_world.hpp"
#include "menus/level_screen.hpp"
#include "runner.hpp"
#include "scenes/dressup/dress_up_scene.hpp"
#include "scenes/hairwash/hairwash_scene.hpp"
#include "scenes/makeup/make_up_scene.hpp"
#include "scenes/spa/spa_scene.hpp"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr eng::Size kFrame{768, 1024};

struct Screen {
    const char* name;
    eng::Scene* (*factory)();
    bool activity;
    eng::Vec2 button;   // its button on the activity select (design units)
};
const Screen kScreens[] = {
    {"HelloWorld", &game::HelloWorld::createScene, false, {}},
    {"Level_Screen", &game::Level_Screen::createScene, false, {}},
    {"HairwashScene", &game::HairwashScene::createScene, true, {206, 689}},
    {"SpaScene", &game::SpaScene::createScene, true, {556, 513}},
    {"MakeUpScene", &game::MakeUpScene::createScene, true, {210, 324}},
    {"DressUpScene", &game::DressUpScene::createScene, true, {556, 138}},
};

double secondsOf(const std::function<void()>& body) {
    const auto start = Clock::now();
    body();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Median seconds of `runs` calls.
double medianSeconds(int runs, const std::function<void()>& body) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) times.push_back(secondsOf(body));
    return median(times);
}

// --- the frame against straight SDL -------------------------------------------

// What the scene graph asked to draw in one frame, in its order, already in
// output pixels and culled as the SDL renderer culls, so the straight path
// only issues calls.
class FrameRecorder : public eng::Renderer {
public:
    struct Draw {
        const eng::Texture* texture;
        // A quad (no vertices) or a particle batch.
        eng::SdlRenderer::QuadPlacement place;
        Uint8 opacity;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        SDL_BlendMode blend;
    };
    std::vector<Draw> draws;

    std::size_t quadCount() const {
        return static_cast<std::size_t>(std::count_if(draws.begin(), draws.end(), [](const Draw& d) {
            return d.vertices.empty();
        }));
    }
    std::size_t particleCount() const {
        std::size_t n = 0;
        for (const Draw& d : draws) n += d.vertices.size() / 4;
        return n;
    }

    void beginFrame(eng::Size visible) override {
        scale_ = kFrame.height / visible.height;
        draws.clear();
    }
    void drawTexture(const eng::Texture& texture, const eng::AffineTransform& t, eng::Size size,
                     std::uint8_t opacity) override {
        const eng::Rect bounds = t.applyToRect({0, 0, size.width, size.height});
        if (opacity == 0 || !visible(bounds)) return;
        // Placed as the renderer places it, to the last bit: SDL truncates
        // sizes, and a width a hair short turns a copy into a scaled one.
        draws.push_back({&texture, eng::SdlRenderer::placeQuad(t, size, scale_, kFrame.height), opacity, {}, {}, {}});
    }
    void drawParticles(const eng::Texture& texture, const eng::ParticleQuad* q, std::size_t count,
                       eng::BlendFunc blend) override {
        Draw batch{&texture, {}, 255, {}, {}, eng::SdlRenderer::blendModeFor(blend)};
        for (std::size_t i = 0; i < count; ++i) {
            // The renderer skips these too.
            if (!(q[i].size > 0) || !(q[i].color.a * 255 >= 0.5f)) continue;
            const float reach = q[i].size / 2 * std::numbers::sqrt2_v<float>;
            if (!visible({q[i].center.x - reach, q[i].center.y - reach, 2 * reach, 2 * reach})) continue;
            const float half = q[i].size / 2;
            const float r = q[i].rotation * std::numbers::pi_v<float> / 180;
            const SDL_Color c{byte(q[i].color.r), byte(q[i].color.g), byte(q[i].color.b), byte(q[i].color.a)};
            const auto corner = [&](float x, float y) {
                return pixel({q[i].center.x + x * std::cos(r) + y * std::sin(r),
                              q[i].center.y - x * std::sin(r) + y * std::cos(r)});
            };
            const int first = static_cast<int>(batch.vertices.size());
            batch.vertices.push_back({corner(-half, half), c, {0, 0}});
            batch.vertices.push_back({corner(half, half), c, {1, 0}});
            batch.vertices.push_back({corner(half, -half), c, {1, 1}});
            batch.vertices.push_back({corner(-half, -half), c, {0, 1}});
            for (int o : {0, 1, 2, 2, 3, 0}) batch.indices.push_back(first + o);
        }
        if (!batch.vertices.empty()) draws.push_back(std::move(batch));
    }
    void fillScreen(eng::Color4B) override {}
    void endFrame() override {}

private:
    // Rounded as the renderer rounds: a colour a hair below full is still
    // full, which keeps SDL on its faster unmodulated path alike.
    static Uint8 byte(float unit) { return static_cast<Uint8>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255)); }
    SDL_FPoint pixel(eng::Vec2 world) const { return {world.x * scale_, kFrame.height - world.y * scale_}; }
    bool visible(const eng::Rect& r) const {
        return r.maxX() > 0 && r.maxY() > 0 && r.minX() < kFrame.width / scale_ && r.minY() < kFrame.height / scale_;
    }
    float scale_ = 1;
};

// The recorded frame with nothing between it and SDL: textures uploaded
// beforehand, rectangles and vertices computed beforehand, drawn in the
// scene graph's order.
class StraightFrame {
public:
    StraightFrame(SDL_Renderer* renderer, const FrameRecorder& frame) : renderer_(renderer), frame_(frame) {
        for (const auto& d : frame.draws) {
            if (textures_.count(d.texture)) continue;
            const eng::Texture* t = d.texture;
            SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                  t->width(), t->height());
            SDL_UpdateTexture(copy, nullptr, t->image().rgba.data(), t->width() * 4);
            SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
            textures_[t] = copy;
        }
    }
    ~StraightFrame() {
        for (auto& [t, copy] : textures_) SDL_DestroyTexture(copy);
    }
    void draw() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const auto& d : frame_.draws) {
            SDL_Texture* copy = textures_[d.texture];
            SDL_SetTextureAlphaMod(copy, d.opacity);
            if (!d.vertices.empty()) {
                SDL_SetTextureBlendMode(copy, d.blend);
                SDL_RenderGeometry(renderer_, copy, d.vertices.data(), static_cast<int>(d.vertices.size()),
                                   d.indices.data(), static_cast<int>(d.indices.size()));
                continue;
            }
            SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
            const auto& p = d.place;
            if (p.skewed) {
                const SDL_Color tint{255, 255, 255, d.opacity};
                const SDL_Vertex quad[4]{{p.corners[0], tint, {0, 0}}, {p.corners[1], tint, {1, 0}},
                                         {p.corners[2], tint, {1, 1}}, {p.corners[3], tint, {0, 1}}};
                const int indices[6]{0, 1, 2, 2, 3, 0};
                SDL_RenderGeometry(renderer_, copy, quad, 4, indices, 6);
            } else if (p.angle == 0 && p.flip == SDL_FLIP_NONE) {
                SDL_RenderCopyF(renderer_, copy, nullptr, &p.dst);
            } else {
                SDL_RenderCopyExF(renderer_, copy, nullptr, &p.dst, p.angle, nullptr, p.flip);
            }
        }
        SDL_RenderFlush(renderer_);
    }

private:
    SDL_Renderer* renderer_;
    const FrameRecorder& frame_;
    std::unordered_map<const eng::Texture*, SDL_Texture*> textures_;
};

void frames(int count) {
    for (int i = 0; i < count; ++i) eng::Director::instance().mainLoop();
}

// A tap at a design point of the 768 × 1024 frame, through the view's own
// conversion: pressed in one frame, lifted in the next.
void tap(eng::Vec2 design) {
    eng::GLView& view = *eng::Director::instance().glView();
    const float x = design.x, y = kFrame.height - design.y;
    view.handleTouchBegin(0, x, y);
    frames(1);
    view.handleTouchEnd(0, x, y);
    frames(1);
}

std::size_t particleSystemsIn(const eng::Node& node) {
    std::size_t n = node.kind() == eng::NodeKind::Particles ? 1 : 0;
    for (const eng::Node* child : node.getChildren()) n += particleSystemsIn(*child);
    return n;
}

// The scenes with an item burst: the category whose thumbnails are tapped.
struct BurstTaps {
    const char* scene;
    eng::Vec2 categoryButton;
};
constexpr BurstTaps kBurstTaps[] = {
    {"MakeUpScene", {220, 80}},    // hair, on the bar's first page
    {"DressUpScene", {58, 500}},   // dresses, on the bar's first page
};
constexpr int kBursts = 50;
// The desk's three slots while a category's first page shows.
constexpr eng::Vec2 kDeskSlots[] = {{710, 680}, {710, 525}, {710, 360}};
constexpr float kDeskSlideSeconds = 0.5f;   // the 0.2 s slide in, and some

// Taps a category's thumbnails until `kBursts` bursts were placed; returns
// how many were.
std::size_t tapBursts(const BurstTaps& taps) {
    const eng::Scene& scene = *eng::Director::instance().runningScene();
    tap(taps.categoryButton);
    frames(static_cast<int>(kDeskSlideSeconds * 60));
    const std::size_t before = particleSystemsIn(scene);
    for (int i = 0; i < kBursts; ++i) tap(kDeskSlots[i % 3]);
    return particleSystemsIn(scene) - before;
}

void runScene(eng::Scene* scene, eng::SdlRenderer& renderer, double seconds) {
    eng::Director& director = eng::Director::instance();
    director.setRenderer(&renderer);
    director.replaceScene(scene);
    frames(static_cast<int>(seconds * 60));
}

struct FrameFigures {
    std::string screen;
    std::size_t quads, particles, batches;
    double engine, straight;
};

void benchFrames(desktop::SurfaceDisplay& display) {
    std::printf("\nOne drawn frame (software renderer, %gx%g), engine against the same quads straight:\n",
                kFrame.width, kFrame.height);
    eng::SdlRenderer renderer(display.renderer());
    eng::Director& director = eng::Director::instance();
    std::vector<FrameFigures> figures;
    for (const Screen& screen : kScreens) {
        eng::Scene* scene = screen.factory();
        if (!scene) {
            std::printf("  %-14s not built yet: skipped\n", screen.name);
            continue;
        }
        runScene(scene, renderer, 3);   // past the fade, the drop-in and a few star waves
        std::string label = screen.name;
        for (const BurstTaps& taps : kBurstTaps) {
            if (label != taps.scene) continue;
            const std::size_t bursts = tapBursts(taps);
            label += " after " + std::to_string(bursts) + " bursts";
            if (bursts != kBursts) std::printf("  %s: %zu bursts, not %d\n", screen.name, bursts, kBursts);
        }
        eng::Scene* running = director.runningScene();
        FrameRecorder recorder;
        recorder.beginFrame(director.visibleSize());
        running->visit(recorder, eng::AffineTransform::identity());
        StraightFrame straight(display.renderer(), recorder);
        const auto engineFrame = [&] {
            renderer.beginFrame(director.visibleSize());
            running->visit(renderer, eng::AffineTransform::identity());
            renderer.endFrame();
            SDL_RenderFlush(display.renderer());
        };
        engineFrame();
        straight.draw();
        // Alternated, so a drift in the machine's speed weighs on both alike.
        std::vector<double> ours, bare;
        for (int i = 0; i < 200; ++i) {
            ours.push_back(secondsOf(engineFrame));
            bare.push_back(secondsOf([&] { straight.draw(); }));
        }
        std::size_t batches = 0;
        for (const auto& d : recorder.draws) batches += d.vertices.empty() ? 0 : 1;
        figures.push_back({label, recorder.quadCount(), recorder.particleCount(), batches, median(ours),
                           median(bare)});
        const FrameFigures& f = figures.back();
        std::printf("  %-31s %3zu quads, %4zu particles in %2zu batches: engine %.3f ms, straight %.3f ms, "
                    "ratio %.2f\n",
                    f.screen.c_str(), f.quads, f.particles, f.batches, f.engine * 1e3, f.straight * 1e3,
                    f.engine / f.straight);
    }
    if (figures.empty()) return;
    // The busiest: the most the straight path has to draw.
    const auto busiest = std::max_element(figures.begin(), figures.end(), [](const auto& a, const auto& b) {
        return a.straight < b.straight;
    });
    std::printf("  busiest frame: %s, engine / straight %.2f\n", busiest->screen.c_str(),
                busiest->engine / busiest->straight);
}

// --- set-up, cold and warm ----------------------------------------------------

void benchSetUps() {
    std::printf("\nScene set-up (the scene factory), cold texture cache against warm:\n");
    for (const Screen& screen : kScreens) {
        if (!screen.factory()) {
            std::printf("  %-14s not built yet: skipped\n", screen.name);
            eng::AutoreleasePool::instance().drain();
            continue;
        }
        eng::AutoreleasePool::instance().drain();
        const auto build = [&] {
            screen.factory();
            eng::AutoreleasePool::instance().drain();
        };
        const double cold = medianSeconds(7, [&] {
            eng::TextureCache::instance().clear();
            eng::clearParticleFileCache();
            build();
        });
        const double warm = medianSeconds(7, build);
        std::printf("  %-14s cold %.3f ms, warm %.3f ms, ratio %.1f\n", screen.name, cold * 1e3, warm * 1e3,
                    cold / warm);
    }
}

// --- peak memory ----------------------------------------------------------------

std::string visitScript(int rounds) {
    const auto at = [](eng::Vec2 design) {
        return std::to_string(design.x) + " " + std::to_string(kFrame.height - design.y) + "\n";
    };
    std::string s = "wait 1\n";
    for (int round = 0; round < rounds; ++round) {
        s += "tap " + at({615, 288}) + "wait 1\n";   // play
        for (const Screen& screen : kScreens) {
            if (!screen.activity) continue;
            // Into the scene, then home through its panel, then play again.
            s += "tap " + at(screen.button) + "wait 1.5\n";
            s += "tap " + at({74, 812}) + "wait 0.6\ntap " + at({74, 692}) + "wait 1\n";
            s += "tap " + at({615, 288}) + "wait 1\n";
        }
        s += "tap " + at({70, 865}) + "wait 1\n";   // back home
    }
    return s;
}

// A folder of the bench's own under TMPDIR (or /tmp), removed at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "makeover-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    bool ok() const { return !path_.empty(); }
    // A file in it holding `text`.
    std::string write(const std::string& name, const std::string& text) const {
        const std::string file = (std::filesystem::path(path_) / name).string();
        std::ofstream(file) << text;
        return file;
    }

private:
    std::string path_;
};

struct HeadlessRun {
    bool ok = false;          // exited 0
    double seconds = 0;       // wall time from start to exit
    long peakKilobytes = 0;   // peak resident memory
};

// The runner playing the script headless at `frame`. Its standard error
// goes to a file beside the script: a run that fails is said so, with what
// it wrote there but the game's debug lines.
HeadlessRun runHeadless(const std::string& scriptFile, eng::Size frame) {
    const std::string size = std::to_string(static_cast<int>(frame.width)) + "x" +
                             std::to_string(static_cast<int>(frame.height));
    std::vector<std::string> args{MAKEOVER_RUNNER, "--headless", "--size", size, "--script", scriptFile};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string errorsFile = scriptFile + ".errors";
    posix_spawn_file_actions_addopen(&actions, 2, errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    HeadlessRun run;
    int status = -1;
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid) {
            run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            run.peakKilobytes = usage.ru_maxrss;
        }
    }
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    if (!run.ok) {
        std::fprintf(stderr, "  the runner failed on %s at %s (wait status %d)\n", scriptFile.c_str(), size.c_str(),
                     status);
        std::ifstream errors(errorsFile);
        for (std::string line; std::getline(errors, line);)
            if (!line.starts_with("D/")) std::fprintf(stderr, "    %s\n", line.c_str());
    }
    return run;
}

void benchMemory(const ScratchFolder& folder) {
    std::printf("\nPeak memory of the headless runner visiting every scene (%s):\n", MAKEOVER_RUNNER);
    long peaks[3] = {};
    for (int rounds : {0, 1, 2})
        peaks[rounds] =
            runHeadless(folder.write("visits" + std::to_string(rounds) + ".txt", visitScript(rounds)), kFrame)
                .peakKilobytes;
    std::printf("  start only %ld KiB, once %ld KiB, twice %ld KiB: twice / once %.3f\n", peaks[0], peaks[1],
                peaks[2], static_cast<double>(peaks[2]) / static_cast<double>(peaks[1]));
}

// --- headless speed ----------------------------------------------------------------

struct HeadlessSpeed {
    double startUp;          // a run that only starts and stops
    double perGameSecond;    // what each second of game time adds to it
};

// Headless wall time at `frame` on the home screen: the longest wait a
// script takes, against a run that only starts and stops (the medians of a
// few runs of each), so start-up weighs nothing in the time per game second.
HeadlessSpeed headlessSpeed(const ScratchFolder& folder, eng::Size frame) {
    constexpr int kGameSeconds = 3600;
    constexpr int kRuns = 5;
    const std::string idle = folder.write("idle.txt", "wait 0\n");
    const std::string waiting = folder.write("wait.txt", "wait " + std::to_string(kGameSeconds) + "\n");
    std::vector<double> idleSeconds, waitSeconds;
    for (int i = 0; i < kRuns; ++i) {
        idleSeconds.push_back(runHeadless(idle, frame).seconds);
        waitSeconds.push_back(runHeadless(waiting, frame).seconds);
    }
    const double startUp = median(idleSeconds);
    return {startUp, (median(waitSeconds) - startUp) / kGameSeconds};
}

void benchHeadlessSpeed(const ScratchFolder& folder) {
    constexpr eng::Size kFrames[] = {{1080, 1920}, {108, 192}};   // a phone's, and a tenth of it
    std::printf("\nHeadless run time per second of game time (the home screen), a phone's frame against a tenth:\n");
    double perGameSecond[std::size(kFrames)] = {};
    for (std::size_t i = 0; i < std::size(kFrames); ++i) {
        const HeadlessSpeed speed = headlessSpeed(folder, kFrames[i]);
        perGameSecond[i] = speed.perGameSecond;
        std::printf("  %gx%g: %.6f s per game second (start-up %.3f s)\n", kFrames[i].width, kFrames[i].height,
                    speed.perGameSecond, speed.startUp);
    }
    std::printf("  ratio %.2f\n", perGameSecond[0] / perGameSecond[1]);
}

// Only what went wrong reaches standard error, not the game's debug lines.
class FailuresOnlyLogSink : public eng::LogSink {
public:
    void write(eng::LogPriority priority, std::string_view tag, std::string_view text) override {
        if (priority >= eng::LogPriority::Warn) stderr_.write(priority, tag, text);
    }

private:
    eng::StderrLogSink stderr_;
};

}  // namespace

int main() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    FailuresOnlyLogSink failuresOnly;
    eng::setLogSink(&failuresOnly);
    {
        const ScratchFolder folder;
        if (!folder.ok()) {
            std::perror("cannot make the bench's folder");
            return 1;
        }
        // First, while this process is small: a spawned child starts out
        // sharing its memory, and the child's peak would count it.
        benchMemory(folder);
        benchHeadlessSpeed(folder);
    }
    eng::AssetFiles::instance().setSearchPaths({desktop::packFolder()});
    eng::onLibraryLoaded(nullptr);
    std::string error;
    auto display = desktop::SurfaceDisplay::create(kFrame, error);
    if (!display) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    eng::Director& director = eng::Director::instance();
    director.setGLView(eng::GLView::create("bench", kFrame));
    eng::Application::instance()->onLaunchFinished();
    benchFrames(*display);
    director.setRenderer(nullptr);
    benchSetUps();
    eng::Director::reset();
    eng::setLogSink(nullptr);
    return 0;
}
