// The director: the frame loop, scene changes and the engine-wide services.
#include "engine/director.hpp"

#include <utility>

#include "engine/render.hpp"
#include "engine/view.hpp"
#include "walk_safe_list.hpp"

namespace eng {

struct Director::FrameUpdates {
    struct Entry {
        Node* node;
        std::function<void(float)> update;
    };
    detail::WalkSafeList<Entry> entries;
};

namespace {

constexpr double kDefaultInterval = 1.0 / 60.0;

FadeTransition* asFade(Scene* scene) {
    return scene && scene->kind() == NodeKind::Transition ? static_cast<FadeTransition*>(scene) : nullptr;
}

// A scene that is replaced for good: its nodes exit, then lose their
// actions, one-shots and listeners, before they are freed.
void dispose(Scene* scene) {
    if (!scene) return;
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
    scene->release();
}

}  // namespace

Director::Director() : frameUpdates_(std::make_unique<FrameUpdates>()) {}

Director::~Director() = default;

Director& Director::instance() {
    static Director director;
    return director;
}

void Director::reset() { instance().teardown(); }

void Director::teardown() {
    if (Scene* pending = std::exchange(pending_, nullptr)) pending->release();
    dispose(std::exchange(running_, nullptr));
    touches_.clear();
    // Twice: draining the pool frees nodes that were never added, and their
    // destructors reach back into the services.
    for (int pass = 0; pass < 2; ++pass) {
        frameUpdates_->entries.clear();
        actions_.clear();
        scheduler_.clear();
        dispatcher_.clear();
        AutoreleasePool::instance().drain();
    }
    if (GLView* view = std::exchange(view_, nullptr)) view->release();
    renderer_ = nullptr;
    interval_ = kDefaultInterval;
    displayStats_ = false;
    animating_ = true;
    paused_ = false;
    frames_ = 0;
    sceneObserver_ = nullptr;
}

// --- scenes -------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (running_) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    startScene(scene);
}

void Director::startScene(Scene* scene) {
    running_ = scene;
    if (FadeTransition* fade = asFade(scene)) {
        // A fade as the first scene fades in from the colour; the observer
        // hears of its new scene when it ends.
        fade->begin(nullptr);
        return;
    }
    scene->onEnter();
    if (sceneObserver_) sceneObserver_(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    scene->retain();
    // The later request wins; the earlier scene never ran and is freed.
    if (Scene* earlier = std::exchange(pending_, scene)) earlier->release();
}

bool Director::isInTransition() const { return asFade(running_) != nullptr; }

void Director::applyPendingScene() {
    if (FadeTransition* fade = asFade(running_); fade && fade->finished()) finishTransition(fade);
    // A change requested during a fade waits for its end.
    if (!pending_ || isInTransition()) return;
    Scene* next = std::exchange(pending_, nullptr);
    FadeTransition* fade = asFade(next);
    if (next == running_ || (fade && fade->incoming() == running_)) {
        next->release();   // already showing it: nothing to change
        return;
    }
    if (fade) {
        // The fade takes over the old scene, which keeps running until it ends.
        fade->begin(std::exchange(running_, fade));
        return;
    }
    Scene* old = std::exchange(running_, nullptr);
    dispose(old);
    startScene(next);
}

void Director::finishTransition(FadeTransition* fade) {
    dispose(std::exchange(fade->outgoing_, nullptr));
    running_ = fade->takeIncoming();
    dispose(fade);
    if (sceneObserver_) sceneObserver_(running_);
}

// --- view ------------------------------------------------------------------------

void Director::setGLView(GLView* view) {
    if (view == view_) return;
    if (view) view->retain();
    if (view_) view_->release();
    view_ = view;
}

Size Director::visibleSize() const { return view_ ? view_->visibleSize() : Size{}; }

Vec2 Director::visibleOrigin() const { return view_ ? view_->visibleOrigin() : Vec2{}; }

Vec2 Director::convertToGL(Vec2 viewPoint) const {
    const float designHeight = view_ ? view_->designResolutionSize().height : 0;
    return {viewPoint.x, designHeight - viewPoint.y};
}

// --- frame loop ------------------------------------------------------------------

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) interval_ = seconds;
}

void Director::stopAnimation() { animating_ = false; }
void Director::startAnimation() { animating_ = true; }
void Director::pause() { paused_ = true; }

void Director::resume() {
    if (!paused_) return;
    paused_ = false;
}

void Director::queueTouch(TouchPhase phase, int id, Vec2 locationInView) {
    touches_.push_back({phase, id, locationInView});
}

void Director::mainLoop() {
    if (!animating_) return;
    // Always one interval: a restart after a stop makes no jump.
    if (!paused_) advance(static_cast<float>(interval_));
    dispatchQueuedTouches();
    applyPendingScene();
    draw();
    ++frames_;
    AutoreleasePool::instance().drain();
}

void Director::advance(float dt) {
    scheduler_.beginFrame();
    actions_.advance(dt);
    runFrameUpdates(dt);
    scheduler_.advance(dt);
    if (FadeTransition* fade = asFade(running_)) fade->tick(dt);
}

void Director::dispatchQueuedTouches() {
    std::vector<QueuedTouch> touches;
    touches.swap(touches_);
    // Neither scene of a running fade gets touches: they are dropped.
    if (isInTransition()) return;
    for (const QueuedTouch& touch : touches) dispatcher_.dispatch(touch.phase, touch.id, touch.location);
}

void Director::draw() {
    if (renderer_) drawTo(*renderer_);
}

void Director::drawTo(Renderer& renderer) {
    renderer.beginFrame(visibleSize());
    if (running_) running_->visit(renderer, AffineTransform::identity());
    renderer.endFrame();
}

// --- frame updates ---------------------------------------------------------------

void Director::addFrameUpdate(Node* node, std::function<void(float)> update) {
    if (!node || !update) return;
    removeFrameUpdate(node);
    frameUpdates_->entries.add(node, std::move(update));
}

void Director::removeFrameUpdate(const Node* node) {
    // One update per node, so the first found is the only one.
    frameUpdates_->entries.removeIf([node](const FrameUpdates::Entry& entry) { return entry.node == node; }, 1);
}

void Director::runFrameUpdates(float dt) {
    // Updates added during the pass wait for the next frame. Each is called
    // through a copy: the list may grow (and move) while it runs.
    frameUpdates_->entries.forEach([dt](auto entry) {
        const std::function<void(float)> update = entry->update;
        update(dt);
    });
}

}  // namespace eng
