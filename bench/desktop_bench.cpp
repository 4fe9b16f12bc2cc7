// Desktop benchmarks, each printed as a ratio from one run: a drawn frame of
// each standing screen against the same quads drawn straight with SDL; each
// screen's set-up with a cold and a warm texture cache; the peak memory of a
// script visiting every scene twice against once.
#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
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

// Median seconds of `runs` calls.
double medianSeconds(int runs, const std::function<void()>& body) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        body();
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// --- the frame against straight SDL -------------------------------------------

// What the scene graph asked to draw in one frame, already in output pixels,
// culled as the SDL renderer culls, so the straight path only issues calls.
class FrameRecorder : public eng::Renderer {
public:
    struct Quad {
        const eng::Texture* texture;
        SDL_FRect dst;
        double angle;
        SDL_RendererFlip flip;
        Uint8 opacity;
    };
    struct Batch {
        const eng::Texture* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        SDL_BlendMode blend;
    };
    std::vector<Quad> quads;
    std::vector<Batch> batches;

    void beginFrame(eng::Size visible) override {
        scale_ = kFrame.height / visible.height;
        quads.clear();
        batches.clear();
    }
    void drawTexture(const eng::Texture& texture, const eng::AffineTransform& t, eng::Size size,
                     std::uint8_t opacity) override {
        const eng::Rect bounds = t.applyToRect({0, 0, size.width, size.height});
        if (opacity == 0 || bounds.maxX() <= 0 || bounds.maxY() <= 0 || bounds.minX() >= kFrame.width / scale_ ||
            bounds.minY() >= kFrame.height / scale_)
            return;
        const SDL_FPoint topLeft = pixel(t.apply({0, size.height}));
        const SDL_FPoint topRight = pixel(t.apply({size.width, size.height}));
        const SDL_FPoint bottomLeft = pixel(t.apply({0, 0}));
        const float width = std::hypot(topRight.x - topLeft.x, topRight.y - topLeft.y);
        const float height = std::hypot(bottomLeft.x - topLeft.x, bottomLeft.y - topLeft.y);
        const SDL_FPoint centre{(topRight.x + bottomLeft.x) / 2, (topRight.y + bottomLeft.y) / 2};
        const SDL_FRect dst{centre.x - width / 2, centre.y - height / 2, width, height};
        // Unturned quads, mirrored or not, are plain copies with flips.
        if (std::fabs(topRight.y - topLeft.y) < 1e-3f && std::fabs(bottomLeft.x - topLeft.x) < 1e-3f) {
            const int flip = (topRight.x < topLeft.x ? SDL_FLIP_HORIZONTAL : 0) |
                             (bottomLeft.y < topLeft.y ? SDL_FLIP_VERTICAL : 0);
            quads.push_back({&texture, dst, 0, static_cast<SDL_RendererFlip>(flip), opacity});
            return;
        }
        const double angle = std::atan2(topRight.y - topLeft.y, topRight.x - topLeft.x) * 180 / std::numbers::pi;
        const bool mirrored = (topRight.x - topLeft.x) * (bottomLeft.y - topLeft.y) -
                                  (topRight.y - topLeft.y) * (bottomLeft.x - topLeft.x) < 0;
        quads.push_back({&texture, dst, angle, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE, opacity});
    }
    void drawParticles(const eng::Texture& texture, const eng::ParticleQuad* q, std::size_t count,
                       eng::BlendFunc blend) override {
        Batch batch{&texture, {}, {}, eng::SdlRenderer::blendModeFor(blend)};
        for (std::size_t i = 0; i < count; ++i) {
            if (!(q[i].size > 0) || !(q[i].color.a * 255 >= 0.5f)) continue;   // the renderer skips these too
            const float half = q[i].size / 2;
            const float r = q[i].rotation * std::numbers::pi_v<float> / 180;
            const SDL_Color c{static_cast<Uint8>(q[i].color.r * 255), static_cast<Uint8>(q[i].color.g * 255),
                              static_cast<Uint8>(q[i].color.b * 255), static_cast<Uint8>(q[i].color.a * 255)};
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
        if (!batch.vertices.empty()) batches.push_back(std::move(batch));
    }
    void fillScreen(eng::Color4B) override {}
    void endFrame() override {}

private:
    SDL_FPoint pixel(eng::Vec2 world) const { return {world.x * scale_, kFrame.height - world.y * scale_}; }
    float scale_ = 1;
};

// The recorded frame with nothing between it and SDL: textures uploaded
// beforehand, rectangles and vertices computed beforehand.
class StraightFrame {
public:
    StraightFrame(SDL_Renderer* renderer, const FrameRecorder& frame) : renderer_(renderer), frame_(frame) {
        const auto upload = [&](const eng::Texture* t) {
            if (textures_.count(t)) return;
            SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                  t->width(), t->height());
            SDL_UpdateTexture(copy, nullptr, t->image().rgba.data(), t->width() * 4);
            SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
            textures_[t] = copy;
        };
        for (const auto& q : frame.quads) upload(q.texture);
        for (const auto& b : frame.batches) upload(b.texture);
    }
    ~StraightFrame() {
        for (auto& [t, copy] : textures_) SDL_DestroyTexture(copy);
    }
    void draw() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const auto& q : frame_.quads) {
            SDL_Texture* copy = textures_[q.texture];
            SDL_SetTextureAlphaMod(copy, q.opacity);
            if (q.angle == 0 && q.flip == SDL_FLIP_NONE)
                SDL_RenderCopyF(renderer_, copy, nullptr, &q.dst);
            else
                SDL_RenderCopyExF(renderer_, copy, nullptr, &q.dst, q.angle, nullptr, q.flip);
        }
        for (const auto& b : frame_.batches) {
            SDL_Texture* copy = textures_[b.texture];
            SDL_SetTextureAlphaMod(copy, 255);
            SDL_SetTextureBlendMode(copy, b.blend);
            SDL_RenderGeometry(renderer_, copy, b.vertices.data(), static_cast<int>(b.vertices.size()),
                               b.indices.data(), static_cast<int>(b.indices.size()));
        }
        SDL_RenderFlush(renderer_);
    }

private:
    SDL_Renderer* renderer_;
    const FrameRecorder& frame_;
    std::unordered_map<const eng::Texture*, SDL_Texture*> textures_;
};

void runScene(eng::Scene* scene, eng::SdlRenderer& renderer, double seconds) {
    eng::Director& director = eng::Director::instance();
    director.setRenderer(&renderer);
    director.replaceScene(scene);
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) director.mainLoop();
}

void benchFrames(desktop::SurfaceDisplay& display) {
    std::printf("\nOne drawn frame (software renderer, %gx%g), engine against the same quads straight:\n",
                kFrame.width, kFrame.height);
    eng::SdlRenderer renderer(display.renderer());
    eng::Director& director = eng::Director::instance();
    for (const Screen& screen : kScreens) {
        eng::Scene* scene = screen.factory();
        if (!scene) {
            std::printf("  %-14s not built yet: skipped\n", screen.name);
            continue;
        }
        runScene(scene, renderer, 3);   // past the fade, the drop-in and a few star waves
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
        const double ours = medianSeconds(200, engineFrame);
        const double bare = medianSeconds(200, [&] { straight.draw(); });
        std::size_t particles = 0;
        for (const auto& b : recorder.batches) particles += b.vertices.size() / 4;
        std::printf("  %-14s %3zu quads, %4zu particles in %zu batches: engine %.3f ms, straight %.3f ms, "
                    "ratio %.2f\n",
                    screen.name, recorder.quads.size(), particles, recorder.batches.size(), ours * 1e3, bare * 1e3,
                    ours / bare);
    }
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
            // Into the scene, then home through its panel (a button to an
            // unbuilt scene changes nothing and the panel taps land on the
            // select's background), then play again.
            s += "tap " + at(screen.button) + "wait 1.5\n";
            s += "tap " + at({74, 812}) + "wait 0.6\ntap " + at({74, 692}) + "wait 1\n";
            s += "tap " + at({615, 288}) + "wait 1\n";
        }
        s += "tap " + at({70, 865}) + "wait 1\n";   // back home
    }
    return s;
}

// Peak resident memory (KiB) of the runner playing the script headless.
long peakKilobytes(const std::string& scriptFile) {
    std::vector<std::string> args{MAKEOVER_RUNNER, "--headless", "--script", scriptFile};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    long peak = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0)
            peak = usage.ru_maxrss;
    }
    posix_spawn_file_actions_destroy(&actions);
    return peak;
}

void benchMemory() {
    std::printf("\nPeak memory of the headless runner visiting every scene (%s):\n", MAKEOVER_RUNNER);
    const auto folder = std::filesystem::temp_directory_path() / "makeover-bench";
    std::filesystem::create_directories(folder);
    long peaks[3] = {};
    for (int rounds : {0, 1, 2}) {
        const std::string file = (folder / ("visits" + std::to_string(rounds) + ".txt")).string();
        std::ofstream(file) << visitScript(rounds);
        peaks[rounds] = peakKilobytes(file);
    }
    std::printf("  start only %ld KiB, once %ld KiB, twice %ld KiB: twice / once %.3f\n", peaks[0], peaks[1],
                peaks[2], static_cast<double>(peaks[2]) / static_cast<double>(peaks[1]));
}

}  // namespace

int main() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // First, while this process is small: a spawned child starts out
    // sharing its memory, and the child's peak would count it.
    benchMemory();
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
    return 0;
}
