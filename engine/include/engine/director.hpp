// The director: the running scene, scene changes, the frame loop, and the
// engine-wide services (actions, one-shots, touch dispatch, frame updates).
#pragma once

#include <functional>
#include <vector>

#include "engine/actions.hpp"
#include "engine/events.hpp"
#include "engine/layer.hpp"
#include "engine/math.hpp"
#include "engine/scheduler.hpp"

namespace eng {

class GLView;
class Renderer;

// A 0.5 s fade through a colour (black by default): the old scene fades out
// over the first half, the new one in over the second. It owns both scenes
// while it runs; at its end the old scene exits, is cleaned up and freed.
class FadeTransition : public Scene {
public:
    static FadeTransition* create(float duration, Scene* incoming, Color4B color = {0, 0, 0, 255});
    bool init(float duration, Scene* incoming, Color4B color);
    NodeKind kind() const override { return NodeKind::Transition; }
    ~FadeTransition() override;

    Scene* incoming() const { return incoming_; }
    Scene* outgoing() const { return outgoing_; }
    float duration() const { return duration_; }
    float elapsed() const { return static_cast<float>(elapsed_); }
    bool finished() const { return finished_; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    friend class Director;
    void begin(Scene* outgoing);     // called by the director when it becomes current
    void tick(float dt);             // returns through finished()
    Scene* incoming_ = nullptr;
    Scene* outgoing_ = nullptr;
    float duration_ = 0.5f;
    double elapsed_ = 0;
    Color4B color_;
    bool finished_ = false;
};

class Director {
public:
    static Director& instance();
    // Frees the running scene and every service's state: a clean engine for
    // the next test or run.
    static void reset();

    // --- scenes -------------------------------------------------------------
    void runWithScene(Scene* scene);
    // Requests a change, applied after the frame's touch dispatch. The later
    // of two requests in one frame wins; the earlier scene is freed unentered.
    // A null scene changes nothing.
    void replaceScene(Scene* scene);
    Scene* runningScene() const { return running_; }
    // The scene the user sees content of: the running one, or during a fade
    // the fade's incoming scene.
    bool isInTransition() const;

    // --- view ----------------------------------------------------------------
    GLView* glView() const { return view_; }
    void setGLView(GLView* view);
    Size visibleSize() const;
    Vec2 visibleOrigin() const;
    // View coordinates (design units, y down) to GL (y up).
    Vec2 convertToGL(Vec2 viewPoint) const;

    // --- frame loop -------------------------------------------------------------
    void setAnimationInterval(double seconds);
    double animationInterval() const { return interval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }
    void pause();
    void resume();       // does nothing unless paused
    bool isPaused() const { return paused_; }

    // One frame with dt = the animation interval: advance actions, frame
    // updates (particles) and one-shots; dispatch queued touches; apply a
    // pending scene change; draw; drain the autorelease pool. Does nothing
    // while the animation is stopped.
    void mainLoop();
    std::uint64_t frameCount() const { return frames_; }

    // Touches queued by the view for the next frame's dispatch.
    void queueTouch(TouchPhase phase, int id, Vec2 locationInView);

    void setRenderer(Renderer* renderer) { renderer_ = renderer; }   // not owned; null draws nothing
    Renderer* renderer() const { return renderer_; }
    // Called for every scene that starts running (tools record it).
    void setSceneObserver(std::function<void(Scene*)> observer) { sceneObserver_ = std::move(observer); }

    // --- services --------------------------------------------------------------
    ActionRunner& actions() { return actions_; }
    Scheduler& scheduler() { return scheduler_; }
    EventDispatcher& eventDispatcher() { return dispatcher_; }
    // Nodes updated every frame after the actions (particle systems register
    // while running).
    void addFrameUpdate(Node* node, std::function<void(float)> update);
    void removeFrameUpdate(Node* node);

private:
    Director() = default;
    void applyPendingScene();
    void setRunning(Scene* scene);

    struct QueuedTouch {
        TouchPhase phase;
        int id;
        Vec2 location;
    };
    struct FrameUpdate {
        Node* node;
        std::function<void(float)> update;
    };

    Scene* running_ = nullptr;
    Scene* pending_ = nullptr;
    GLView* view_ = nullptr;
    Renderer* renderer_ = nullptr;
    double interval_ = 1.0 / 60.0;
    bool displayStats_ = false;
    bool animating_ = true;
    bool paused_ = false;
    std::uint64_t frames_ = 0;
    std::vector<QueuedTouch> touches_;
    std::vector<FrameUpdate> frameUpdates_;
    std::function<void(Scene*)> sceneObserver_;
    ActionRunner actions_;
    Scheduler scheduler_;
    EventDispatcher dispatcher_;
};

}  // namespace eng
