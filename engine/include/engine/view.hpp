// The GL view: frame size, design resolution and the touch entry point.
#pragma once

#include <string>

#include "engine/events.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"

namespace eng {

enum class ResolutionPolicy {
    // The frame height maps to the design height (scale = frame height /
    // design height); the design width follows the aspect ratio, rounded up
    // to a whole unit: 1080 × 1920 gives 576 × 1024, 1080 × 2340 gives 473.
    FixedHeight,
};

struct GLContextAttributes {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

class GLView : public Ref {
public:
    // A view named `name` with a frame of that many pixels.
    static GLView* create(const std::string& name, Size frameSizeInPixels);
    GLView(std::string name, Size frame);

    const std::string& name() const { return name_; }
    Size frameSize() const { return frame_; }
    void setFrameSize(Size frame);

    // Until a design resolution is set, one design unit is one pixel.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // With the fixed-height policy: (the derived width, the design height).
    Size designResolutionSize() const { return design_; }
    Size visibleSize() const { return visible_; }
    Vec2 visibleOrigin() const { return {0, 0}; }
    float scale() const { return scale_; }     // frame pixels per design unit

    // Frame pixels (origin top-left) to view coordinates (design units, y down).
    Vec2 frameToView(Vec2 pixel) const;

    // Touches as the platform reports them, in frame pixels. Queued for the
    // director's next frame.
    void handleTouchBegin(int id, float px, float py);
    void handleTouchMove(int id, float px, float py);
    void handleTouchEnd(int id, float px, float py);
    void handleTouchCancel(int id, float px, float py);

    static void setGLContextAttributes(const GLContextAttributes& attributes);
    static GLContextAttributes glContextAttributes();

private:
    void updateDesign();
    void queueTouch(TouchPhase phase, int id, float px, float py) const;
    std::string name_;
    Size frame_;
    Size requested_;            // the design size asked for; (0, 0) for none
    Size design_;
    Size visible_;
    float scale_ = 1;
    ResolutionPolicy policy_ = ResolutionPolicy::FixedHeight;
};

}  // namespace eng
