// Mouse, finger and window events to the engine's touches and hooks.
#include "window_input.hpp"

#include <algorithm>

#include "engine/view.hpp"

namespace desktop {

// Both edges are included: on a frame 800 wide, x = -12 becomes 0 and x = 950 becomes 800, so a
// drag that leaves the window goes on along its border.
eng::Vec2 WindowInput::clampToFrame(float x, float y) const {
    return {std::clamp(x, 0.0f, frame_.width), std::clamp(y, 0.0f, frame_.height)};
}

// Looks up the finger's id or, for a new finger, takes the smallest free one and stores an entry
// for it. With ids 1, 2 and 3 held, lifting 2 makes the next new finger 2 again.
int WindowInput::fingerId(SDL_FingerID finger) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second.id;
    int id = kMouseTouchId + 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second.id == id; })) ++id;
    fingers_[finger] = {id, {}};
    return id;
}

WindowAction WindowInput::handle(const SDL_Event& event, eng::GLView& view) {
    switch (event.type) {
        case SDL_QUIT:
            return WindowAction::Quit;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                // Only the action is returned here; held touches stay recorded until cancelAll
                // runs. One minimize can raise more than one of these events, so Background may
                // come twice in a row.
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_HIDDEN:
                    return WindowAction::Background;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_SHOWN:
                    return WindowAction::Foreground;
                default:
                    return WindowAction::None;
            }
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports fingers as a synthetic mouse; those events are dropped because the
            // finger cases below send the same touch.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || mouseDown_) break;
            mouseDown_ = true;
            mouseLast_ = clampToFrame(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            view.handleTouchBegin(kMouseTouchId, mouseLast_.x, mouseLast_.y);
            break;
        case SDL_MOUSEMOTION:
            // Motion with no button held is hovering, which has no touch to move.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) break;
            mouseLast_ = clampToFrame(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            view.handleTouchMove(kMouseTouchId, mouseLast_.x, mouseLast_.y);
            break;
        case SDL_MOUSEBUTTONUP:
            // After cancelAll the late release finds mouseDown_ false, so the view gets no end for
            // a touch already cancelled.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            mouseLast_ = clampToFrame(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            view.handleTouchEnd(kMouseTouchId, mouseLast_.x, mouseLast_.y);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are fractions of the window, which has the frame's aspect.
            const eng::Vec2 at = clampToFrame(event.tfinger.x * frame_.width, event.tfinger.y * frame_.height);
            // Must be read before fingerId, which adds the finger to the map.
            const bool known = fingers_.count(event.tfinger.fingerId) != 0;
            if (event.type != SDL_FINGERDOWN && !known) break;   // began before we saw it
            const int id = fingerId(event.tfinger.fingerId);
            fingers_[event.tfinger.fingerId].last = at;
            // A repeated down for a held finger only updates its last position.
            if (event.type == SDL_FINGERDOWN && !known) {
                view.handleTouchBegin(id, at.x, at.y);
            } else if (event.type == SDL_FINGERMOTION) {
                view.handleTouchMove(id, at.x, at.y);
            } else if (event.type == SDL_FINGERUP) {
                view.handleTouchEnd(id, at.x, at.y);
                // Erasing the entry frees the id for the next finger.
                fingers_.erase(event.tfinger.fingerId);
            }
            break;
        }
        default:
            break;
    }
    return WindowAction::None;
}

// Cancels go out at each touch's last sent position. Clearing the state afterwards makes handle
// ignore the remaining moves and lifts until a new press.
void WindowInput::cancelAll(eng::GLView& view) {
    if (mouseDown_) view.handleTouchCancel(kMouseTouchId, mouseLast_.x, mouseLast_.y);
    mouseDown_ = false;
    for (const auto& [finger, state] : fingers_) view.handleTouchCancel(state.id, state.last.x, state.last.y);
    fingers_.clear();
}

}  // namespace desktop
