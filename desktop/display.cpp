// The window and the in-memory surface the runner draws into.
#include "display.hpp"

#include <algorithm>
#include <cmath>

#include "engine/view.hpp"

namespace desktop {
namespace {

// Room left for the window's frame and title bar.
constexpr float kScreenMargin = 0.92f;

// SDL applies these attributes when a GL window is created, so this has to run before
// SDL_CreateWindow; a window that already exists would not pick them up.
void applyGLContextAttributes() {
    const eng::GLContextAttributes gl = eng::GLView::glContextAttributes();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, gl.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, gl.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, gl.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, gl.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, gl.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, gl.stencilBits);
}

// Rounds to the nearest whole pixel instead of truncating, so a side that float arithmetic left at
// 767.9999 still gives 768.
int side(float value) { return static_cast<int>(std::lround(value)); }

}  // namespace

// Reads a block of exactly the frame size, rows packed at width * 4 bytes, which fits a renderer
// whose output is the frame itself; a scaled window needs the override. On failure `out` already
// has its new size and zeroed pixels, so callers must go by the result.
bool Display::readPixels(Pixels& out, std::string& error) const {
    out.width = side(frame_.width);
    out.height = side(frame_.height);
    out.rgba.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4, 0);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), out.width * 4) != 0) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    return true;
}

std::unique_ptr<SurfaceDisplay> SurfaceDisplay::create(eng::Size frame, std::string& error) {
    auto display = std::unique_ptr<SurfaceDisplay>(new SurfaceDisplay());
    display->frame_ = frame;
    display->surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, side(frame.width), side(frame.height), 32, SDL_PIXELFORMAT_RGBA32);
    // With no surface the renderer stays null too, so the single check below catches both
    // failures, and SDL_GetError still describes the one that happened. Returning null then runs
    // the destructor, which frees a surface that was made.
    if (display->surface_) display->renderer_ = SDL_CreateSoftwareRenderer(display->surface_);
    if (!display->renderer_) {
        error = std::string("cannot make the headless renderer: ") + SDL_GetError();
        return nullptr;
    }
    return display;
}

SurfaceDisplay::~SurfaceDisplay() {
    // The renderer draws into the surface, so it has to go first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

// The 1.0 in the minimum means a frame is shrunk but never enlarged. A 768x1024 frame on a
// 1920x1080 area gets min(1, 2.3, 0.9703), so the window is 745x993. Both sides use the same
// factor to keep the aspect, and the floor of 1 stops a very thin frame from rounding down to an
// empty window.
eng::Size WindowDisplay::fittedWindowSize(eng::Size frame, eng::Size usable) {
    const float fit = std::min({1.0f, usable.width * kScreenMargin / frame.width,
                                usable.height * kScreenMargin / frame.height});
    return {std::max(1.0f, std::floor(frame.width * fit)), std::max(1.0f, std::floor(frame.height * fit))};
}

std::unique_ptr<WindowDisplay> WindowDisplay::create(eng::Size frame, const std::string& title, std::string& error) {
    auto display = std::unique_ptr<WindowDisplay>(new WindowDisplay());
    display->frame_ = frame;
    // Preset to the frame size, so that if the bounds query fails and leaves the rectangle alone,
    // the window simply comes out at the margin's share of the frame.
    SDL_Rect usable{0, 0, side(frame.width), side(frame.height)};
    SDL_GetDisplayUsableBounds(0, &usable);
    const eng::Size size =
        fittedWindowSize(frame, {static_cast<float>(usable.w), static_cast<float>(usable.h)});

    applyGLContextAttributes();
    display->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        side(size.width), side(size.height), SDL_WINDOW_ALLOW_HIGHDPI);
    if (!display->window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }
    display->renderer_ = SDL_CreateRenderer(display->window_, -1, SDL_RENDERER_ACCELERATED);
    // Machines without an accelerated renderer still get a window, drawn by SDL's software
    // renderer.
    if (!display->renderer_) display->renderer_ = SDL_CreateRenderer(display->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!display->renderer_) {
        error = std::string("cannot make the window's renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RenderSetLogicalSize(display->renderer_, side(frame.width), side(frame.height));
    return display;
}

WindowDisplay::~WindowDisplay() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void WindowDisplay::present() { SDL_RenderPresent(renderer_); }

bool WindowDisplay::readPixels(Pixels& out, std::string& error) const {
    // The frame stands scaled in the window; read it at the window's pixels.
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    // The tighter side sets the scale, as it does for the logical size. For a 768x1024 frame in a
    // 1490x1986 output it is min(1.9401, 1.9395), which gives 1489x1986; the spare column is not
    // part of the frame.
    const float scale = std::min(outputWidth / frame_.width, outputHeight / frame_.height);
    out.width = std::min(outputWidth, static_cast<int>(std::floor(frame_.width * scale)));
    out.height = std::min(outputHeight, static_cast<int>(std::floor(frame_.height * scale)));
    // The buffer holds the whole output, so a viewport a pixel larger than
    // computed still lands inside it.
    std::vector<std::uint8_t> all(static_cast<std::size_t>(outputWidth) * static_cast<std::size_t>(outputHeight) * 4);
    // A null rectangle reads the current viewport, which the logical size sets to the scaled
    // frame, so the frame's first pixel lands at the start of the buffer even when bars surround
    // it in the window.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, all.data(), outputWidth * 4) != 0) {
        error = std::string("cannot read the window: ") + SDL_GetError();
        return false;
    }
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    // Rows lie outputWidth * 4 bytes apart in `all` but out.width * 4 apart in `out`, so they are
    // copied one at a time, dropping the unused tail of each.
    for (int row = 0; row < out.height; ++row)
        std::copy_n(all.begin() + static_cast<std::ptrdiff_t>(row) * outputWidth * 4, out.width * 4,
                    out.rgba.begin() + static_cast<std::ptrdiff_t>(row) * out.width * 4);
    return true;
}

}  // namespace desktop
