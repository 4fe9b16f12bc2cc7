// The GL view: the design grid's policy and the platform's touch entry point.
#include "engine/view.hpp"

#include <cmath>
#include <utility>

#include "engine/director.hpp"

namespace eng {
namespace {

// Maps the platform's frame, in pixels, to a design grid and passes touches on in grid units. A
// change of frame or of requested resolution reruns updateDesign, which sets design_, visible_ and
// scale_ together; the touch handlers divide by that scale before queueing on the Director. The
// context attributes live apart from any view, in one static, so they can be set before a view
// exists.
GLContextAttributes& storedContextAttributes() {
    static GLContextAttributes attributes;
    return attributes;
}

}  // namespace

GLView* GLView::create(const std::string& name, Size frameSizeInPixels) {
    // If the view cannot be allocated this is null, and create returns null.
    GLView* view = new (std::nothrow) GLView(name, frameSizeInPixels);
    if (view) view->autorelease();
    return view;
}

GLView::GLView(std::string name, Size frame) : name_(std::move(name)), frame_(frame) { updateDesign(); }

void GLView::setFrameSize(Size frame) {
    frame_ = frame;
    updateDesign();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    requested_ = {width, height};
    policy_ = policy;
    updateDesign();
}

void GLView::updateDesign() {
    const bool usable = requested_.width > 0 && requested_.height > 0 && frame_.width > 0 && frame_.height > 0;
    // Without a positive size on both sides the grid is the frame itself at scale 1, which also
    // keeps frameToView from dividing by zero.
    if (!usable) {
        design_ = visible_ = frame_;
        scale_ = 1;
        return;
    }
    switch (policy_) {
    case ResolutionPolicy::FixedHeight: {
        // Height alone sets the scale: a 1080 x 1920 frame with a requested height of 1024 gives
        // 1.875, and a grid 576 wide whatever width was requested.
        scale_ = frame_.height / requested_.height;
        // Worked in double so an exact quotient (1080 × 1024 / 1920 = 576)
        // stays exact and ceil does not push it one unit up.
        const double width = std::ceil(static_cast<double>(frame_.width) * requested_.height / frame_.height);
        design_ = {static_cast<float>(width), requested_.height};
        break;
    }
    }
    visible_ = design_;
}

Vec2 GLView::frameToView(Vec2 pixel) const { return {pixel.x / scale_, pixel.y / scale_}; }

void GLView::queueTouch(TouchPhase phase, int id, float px, float py) const {
    Director::instance().queueTouch(phase, id, frameToView({px, py}));
}

void GLView::handleTouchBegin(int id, float px, float py) { queueTouch(TouchPhase::Began, id, px, py); }
void GLView::handleTouchMove(int id, float px, float py) { queueTouch(TouchPhase::Moved, id, px, py); }
void GLView::handleTouchEnd(int id, float px, float py) { queueTouch(TouchPhase::Ended, id, px, py); }
void GLView::handleTouchCancel(int id, float px, float py) { queueTouch(TouchPhase::Cancelled, id, px, py); }

void GLView::setGLContextAttributes(const GLContextAttributes& attributes) { storedContextAttributes() = attributes; }

GLContextAttributes GLView::glContextAttributes() { return storedContextAttributes(); }

}  // namespace eng
