// The director: the running scene, scene changes, the frame loop, and the
// engine-wide services (actions, one-shots, touch dispatch, frame updates).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/actions.hpp"
#include "engine/events.hpp"
#include "engine/layer.hpp"
#include "engine/math.hpp"
#include "engine/scheduler.hpp"

namespace eng {

class GLView;
class Renderer;

// A fade through a colour (black by default): the old scene fades out over
// the first half, the new one in over the second. It owns both scenes while
// it runs; the new one starts running (enters) when the fade starts, the old
// one keeps running until the fade has lasted its duration, then exits, is
// cleaned up and freed by the director.
class FadeTransition : public Scene {
public:
    static constexpr float kDefaultDuration = 0.5f;

    // Null for a null incoming scene.
    static FadeTransition* create(float duration, Scene* incoming, Color4B color = {0, 0, 0, 255});
    bool init(float duration, Scene* incoming, Color4B color);
    NodeKind kind() const override { return NodeKind::Transition; }
    ~FadeTransition() override;

    Scene* incoming() const { return incoming_; }
    Scene* outgoing() const { return outgoing_; }
    float duration() const { return duration_; }
    float elapsed() const { return static_cast<float>(elapsed_); }
    bool finished() const { return finished_; }
    // The alpha of the colour drawn over the scene shown now: 0 → 255 over
    // the first half (over the old scene), 255 → 0 over the second (over the
    // new one).
    std::uint8_t coverAlpha() const;

    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    friend class Director;
    void begin(Scene* outgoing);     // takes over the director's reference to the old scene
    void tick(float dt);             // counts time; sets finished() once the duration is reached
    Scene* takeIncoming();           // hands the new scene (and its reference) to the director
    Scene* incoming_ = nullptr;
    Scene* outgoing_ = nullptr;
    float duration_ = kDefaultDuration;
    double elapsed_ = 0;
    Color4B color_{0, 0, 0, 255};
    bool finished_ = false;
};

class Director {
public:
    static Director& instance();
    // Frees the running scene and every service's state: a clean engine for
    // the next test or run.
    static void reset();

    // --- scenes -------------------------------------------------------------
    // The first scene: entered at once. With a scene already running it is
    // a replace request.
    void runWithScene(Scene* scene);
    // Requests a change, applied after the frame's touch dispatch. The later
    // of two requests in one frame wins; the earlier scene is freed unentered.
    // A null scene changes nothing.
    void replaceScene(Scene* scene);
    // During a fade this is the fade itself; its incoming scene becomes the
    // running scene when the fade ends.
    Scene* runningScene() const { return running_; }
    bool isInTransition() const;

    // --- view ----------------------------------------------------------------
    GLView* glView() const { return view_; }
    void setGLView(GLView* view);    // retained
    // The view's visible size; (0, 0) while there is no view.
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
    // A paused director still dispatches touches and draws, but advances
    // nothing (actions, frame updates, one-shots, fades).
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
    // Draws the running scene once, as a frame does, for a host that draws
    // only when someone will see it (and so sets no renderer).
    void drawTo(Renderer& renderer);
    // Called for every scene that becomes the running scene (tools record
    // it); for a fade, when the fade ends and its new scene takes over.
    void setSceneObserver(std::function<void(Scene*)> observer) { sceneObserver_ = std::move(observer); }

    // --- services --------------------------------------------------------------
    ActionRunner& actions() { return actions_; }
    Scheduler& scheduler() { return scheduler_; }
    EventDispatcher& eventDispatcher() { return dispatcher_; }
    // Nodes updated every frame after the actions (particle systems register
    // while running). One update per node: adding again replaces it. Both are
    // safe from inside an update; one added there first runs next frame. A
    // node's update goes with the node when it is destroyed.
    void addFrameUpdate(Node* node, std::function<void(float)> update);
    void removeFrameUpdate(const Node* node);

private:
    Director();
    ~Director();
    void advance(float dt);
    void dispatchQueuedTouches();
    void applyPendingScene();
    void finishTransition(FadeTransition* fade);
    // Makes `scene` (retained by the caller for the director) the running
    // one: enters it (a fade enters its new scene) and tells the observer.
    void startScene(Scene* scene);
    void teardown();
    void runFrameUpdates(float dt);
    void draw();

    struct QueuedTouch {
        TouchPhase phase;
        int id;
        Vec2 location;
    };
    struct FrameUpdates;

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
    std::unique_ptr<FrameUpdates> frameUpdates_;
    std::function<void(Scene*)> sceneObserver_;
    ActionRunner actions_;
    Scheduler scheduler_;
    EventDispatcher dispatcher_;
};

}  // namespace eng
