// Timed actions that animate node properties, and their composition.
//
// An action captures its start values when it starts, changes nothing
// before its first advance and writes its exact end value when it finishes.
// Interpolation is absolute. Time left over when an action finishes inside a
// frame carries into the next action of a sequence or the next round of a
// repeat.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/ref.hpp"

namespace eng {

class Node;

class Action : public Ref {
public:
    // Binds the action to its node and captures the start values.
    virtual void start(Node* target);
    // Advances by dt; returns the part of dt left over once the action has
    // finished (0 while it still runs).
    virtual float advance(float dt) = 0;
    virtual bool isDone() const = 0;
    // Duration in seconds; an endless action reports a negative value.
    virtual float duration() const = 0;
    // Detaches the action from its node (children too): whatever is still
    // running of it changes nothing more. The runner calls it when the action
    // is removed, which may happen from inside the action's own advance.
    virtual void stop();
    // A fresh, unstarted, autoreleased copy.
    virtual Action* clone() const = 0;
    Node* target() const { return target_; }

    // Names a kind of action on its node, so that those can be stopped
    // while the node's others run on.
    static constexpr int kNoTag = -1;
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Node* target_ = nullptr;

private:
    int tag_ = kNoTag;
};

// A finite action of fixed duration, interpolated by update(t) with t in [0, 1].
class IntervalAction : public Action {
public:
    void start(Node* target) override;
    float advance(float dt) override;
    bool isDone() const override { return done_; }
    float duration() const override { return duration_; }
    virtual void update(float t) = 0;

protected:
    explicit IntervalAction(float duration) : duration_(duration > 0 ? duration : 0) {}
    float duration_;
    double elapsed_ = 0;
    bool done_ = false;
};

class MoveTo : public IntervalAction {
public:
    static MoveTo* create(float duration, const Vec2& target);
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override;
    MoveTo(float duration, const Vec2& to) : IntervalAction(duration), to_(to) {}

private:
    Vec2 from_, to_;
};

class ScaleTo : public IntervalAction {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override;
    ScaleTo(float duration, float sx, float sy) : IntervalAction(duration), toX_(sx), toY_(sy) {}

private:
    float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

// Straight from the captured rotation to the given angle: to 500 turns 500
// degrees from 0 and ends exactly on 500.
class RotateTo : public IntervalAction {
public:
    static RotateTo* create(float duration, float degrees);
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override;
    RotateTo(float duration, float degrees) : IntervalAction(duration), to_(degrees) {}

private:
    float from_ = 0, to_;
};

class RotateBy : public IntervalAction {
public:
    static RotateBy* create(float duration, float deltaDegrees);
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override;
    RotateBy(float duration, float delta) : IntervalAction(duration), delta_(delta) {}

private:
    float from_ = 0, delta_;
};

// From the current opacity to 0.
class FadeOut : public IntervalAction {
public:
    static FadeOut* create(float duration);
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override;
    explicit FadeOut(float duration) : IntervalAction(duration) {}

private:
    float from_ = 255;
};

// Runs its actions one after another; null entries are skipped. Each child
// captures its start values when its turn comes.
class Sequence : public Action {
public:
    static Sequence* create(std::vector<Action*> actions);
    template <class... A>
    static Sequence* create(A*... actions) { return create(std::vector<Action*>{actions...}); }
    void start(Node* target) override;
    void stop() override;
    float advance(float dt) override;
    bool isDone() const override { return done_; }
    float duration() const override;
    Action* clone() const override;
    explicit Sequence(std::vector<Action*> actions);
    ~Sequence() override;

private:
    std::vector<Action*> actions_;
    std::size_t current_ = 0;
    bool done_ = false;
};

// Restarts its action whenever it ends; an instant action runs once a frame.
class RepeatForever : public Action {
public:
    static RepeatForever* create(Action* inner);   // null for a null action
    void start(Node* target) override;
    void stop() override;
    float advance(float dt) override;
    bool isDone() const override { return false; }
    float duration() const override { return -1; }
    Action* clone() const override;
    explicit RepeatForever(Action* inner);
    ~RepeatForever() override;

private:
    Action* inner_;
};

// Instant: calls the function once, on its first advance.
class CallFunc : public Action {
public:
    static CallFunc* create(std::function<void()> fn);
    void start(Node* target) override;
    float advance(float dt) override;
    bool isDone() const override { return done_; }
    float duration() const override { return 0; }
    Action* clone() const override;
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}

private:
    std::function<void()> fn_;
    bool done_ = false;
};

// Easing wrappers: the inner action is driven with the eased time.
class EaseAction : public IntervalAction {
public:
    void start(Node* target) override;
    void stop() override;
    void update(float t) override { inner_->update(ease(t)); }
    ~EaseAction() override;

protected:
    explicit EaseAction(IntervalAction* inner);
    virtual float ease(float t) const = 0;
    IntervalAction* inner_;
};

class EaseBackInOut : public EaseAction {
public:
    static EaseBackInOut* create(IntervalAction* inner);   // null for a null action
    static float curve(float t);   // s = 1.70158 × 1.525
    Action* clone() const override;
    explicit EaseBackInOut(IntervalAction* inner) : EaseAction(inner) {}

protected:
    float ease(float t) const override { return curve(t); }
};

class EaseSineIn : public EaseAction {
public:
    static EaseSineIn* create(IntervalAction* inner);   // null for a null action
    static float curve(float t);   // 1 − cos(t·π/2)
    Action* clone() const override;
    explicit EaseSineIn(IntervalAction* inner) : EaseAction(inner) {}

protected:
    float ease(float t) const override { return curve(t); }
};

// A list of image files shown one after another.
class Animation : public Ref {
public:
    static Animation* create(std::vector<std::string> frameFiles, float delayPerFrame, unsigned loops = 1);
    Animation(std::vector<std::string> frames, float delay, unsigned loops)
        : frames_(std::move(frames)), delay_(delay), loops_(loops) {}
    const std::vector<std::string>& frames() const { return frames_; }
    float delayPerFrame() const { return delay_; }
    unsigned loops() const { return loops_; }
    float totalDuration() const { return frames_.size() * delay_ * loops_; }

private:
    std::vector<std::string> frames_;
    float delay_;
    unsigned loops_;
};

// Frame i shows for t in [i·delay, (i+1)·delay) of each loop; the action
// lasts frames × delay × loops and ends on the last frame. Its target must
// be a sprite (on any other node it only takes its time).
class Animate : public IntervalAction {
public:
    static Animate* create(Animation* animation);   // null for a null animation
    void start(Node* target) override;
    void update(float t) override;
    Action* clone() const override;
    explicit Animate(Animation* animation);
    ~Animate() override;

private:
    Animation* animation_;
    int shownFrame_ = -1;
};

// Runs the actions of every running node, in the order they were started.
// Actions of nodes that are not running are kept and wait.
class ActionRunner {
public:
    ActionRunner();
    ActionRunner(const ActionRunner&) = delete;
    ActionRunner& operator=(const ActionRunner&) = delete;
    ~ActionRunner();

    // Retains the action and starts it on the target (its start values are
    // captured now); it first counts time in the next advance.
    void add(Action* action, Node* target);
    // Safe at any time, also from inside an action's advance.
    void removeAllFor(const Node* target);
    // The same for the target's actions that carry `tag`.
    void removeByTag(const Node* target, int tag);
    std::size_t countFor(const Node* target) const;
    // Advances the entries present when it begins; finished and removed
    // ones are released after the pass.
    void advance(float dt);
    void clear();
    std::size_t size() const;   // actions not yet finished or removed

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace eng
