// Turns SDL's window events into touches and life-cycle calls.
#pragma once

#include <SDL.h>

#include <map>

#include "engine/math.hpp"

namespace eng {
class GLView;
}

namespace desktop {

// What the host must do after an event besides the touches already sent.
enum class WindowAction { None, Quit, Background, Foreground };

// The mouse is touch 0; each SDL finger gets the smallest free id from 1,
// held until it lifts. Positions go to the view in frame pixels.
class WindowInput {
public:
    explicit WindowInput(eng::Size frameSize) : frame_(frameSize) {}

    WindowAction handle(const SDL_Event& event, eng::GLView& view);
    // Cancels every touch held down (the window lost the player).
    void cancelAll(eng::GLView& view);

    static constexpr int kMouseTouchId = 0;

private:
    struct Finger {
        int id;
        eng::Vec2 last;
    };
    int fingerId(SDL_FingerID finger);
    eng::Vec2 clampToFrame(float x, float y) const;

    eng::Size frame_;
    bool mouseDown_ = false;
    eng::Vec2 mouseLast_;
    std::map<SDL_FingerID, Finger> fingers_;
};

}  // namespace desktop
