// Where frames are drawn: a real window, or a surface in memory (headless).
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/math.hpp"
#include "png_writer.hpp"

namespace desktop {

class Display {
public:
    virtual ~Display() = default;
    SDL_Renderer* renderer() const { return renderer_; }
    // The frame size in pixels the renderer draws (its logical size in a window).
    eng::Size frameSize() const { return frame_; }
    virtual void present() {}
    // The pixels of the frame as last drawn (in a window: at the window's size).
    virtual bool readPixels(Pixels& out, std::string& error) const;
    virtual SDL_Window* window() const { return nullptr; }

protected:
    SDL_Renderer* renderer_ = nullptr;
    eng::Size frame_;
};

// SDL's software renderer into an RGBA surface of the frame size.
class SurfaceDisplay : public Display {
public:
    // Null with `error` set when SDL cannot make the surface or renderer.
    static std::unique_ptr<SurfaceDisplay> create(eng::Size frame, std::string& error);
    ~SurfaceDisplay() override;
    SDL_Surface* surface() const { return surface_; }

private:
    SDL_Surface* surface_ = nullptr;
};

// A window of the frame's aspect, scaled down to fit the screen when the
// frame is larger; the renderer's logical size is the frame, so drawing and
// mouse positions stay in frame pixels.
class WindowDisplay : public Display {
public:
    static std::unique_ptr<WindowDisplay> create(eng::Size frame, const std::string& title, std::string& error);
    ~WindowDisplay() override;
    void present() override;
    bool readPixels(Pixels& out, std::string& error) const override;
    SDL_Window* window() const override { return window_; }

    // The window size that shows a frame whole on a screen area of `usable`.
    static eng::Size fittedWindowSize(eng::Size frame, eng::Size usable);

private:
    SDL_Window* window_ = nullptr;
};

}  // namespace desktop
