// The base of every screen: the design grid, the factories, the touch
// listener, hit tests, feedback actions, bursts, the sound gate and scene
// changes. Every screen looks like every other screen because of it.
#pragma once

#include <vector>

#include "app/scenes.hpp"
#include "engine/events.hpp"
#include "engine/layer.hpp"
#include "engine/math.hpp"
#include "engine/particles.hpp"
#include "engine/ref.hpp"
#include "engine/sprite.hpp"

namespace game {

inline constexpr float DESIGN_WIDTH = 768;
inline constexpr float DESIGN_HEIGHT = 1024;

// One looping tool sound: the id the audio engine returned, and 1 while it plays.
struct LoopingSound {
    unsigned loopEffectId = 0;
    int loopEffectPlaying = 0;
};

// Whether a celebration rings the bell, and when.
enum class Bell { AfterStars, BeforeStars, None };

class Screen : public eng::Layer {
public:
    // --- factories ------------------------------------------------------------
    // The layer factory is eng::makeAutoreleased: it allocates without
    // throwing, runs the set-up (init) and hands the layer to the autorelease
    // pool; null when either fails.
    // The scene factory: a new scene holding one new layer of T, or null when
    // the layer cannot be made (a null scene changes nothing downstream).
    template <class T>
    static eng::Scene* makeScene();

    // --- touch handlers (bound by registerTouchListener) -----------------------------
    virtual bool touchBegan(eng::Touch* touch, eng::Event* event);   // claims every touch
    virtual void touchMoved(eng::Touch* touch, eng::Event* event);
    virtual void touchEnded(eng::Touch* touch, eng::Event* event);
    // The host took the touch away (focus lost, a system gesture): nothing
    // the finger was doing may stay half done. Applies nothing by default.
    virtual void touchCancelled(eng::Touch* touch, eng::Event* event);

    // --- design grid ------------------------------------------------------------------
    // Reads the visible size once; scaleX = width / 768, scaleY = height / 1024.
    void readDesignGrid();
    // A design point on this screen; decimals are multiplied in double precision.
    eng::Vec2 design(double x, double y) const;
    // The raw centre of the visible area, where full-screen backgrounds stand.
    eng::Vec2 rawCentre() const;
    // A sprite at `position`, with x scale scaleX and y scale scaleY, added to
    // this layer at z.
    eng::Sprite* addSprite(const char* imageFile, eng::Vec2 position, int z = 0);

    // --- touches and hit tests ------------------------------------------------------------
    // The last step of every set-up: a non-swallowing single-touch listener
    // with all four handlers bound.
    void registerTouchListener();
    // touchPoint := the touch, from view to GL to this layer's space.
    void storeTouchPoint(eng::Touch* touch);
    // The node's bounding box holds touchPoint (visibility, opacity, z ignored).
    bool touchHit(const eng::Node* node) const;
    static bool boxOverlap(const eng::Node* a, const eng::Node* b);

    // --- feedback actions -------------------------------------------------------------------
    void tapPulse(eng::Node* node);                       // to 1.1× in 0.2 s and back in 0.2 s
    void pulseHint(eng::Node* node, float halfPeriod, double factor);   // forever
    void wobble(eng::Node* node, float firstLegSeconds);  // +2° in T1, −2° in 0.5 s, forever
    void squashBounce(eng::Node* node);                   // six 0.1 s squash steps

    // --- bursts -----------------------------------------------------------------------------
    // A particle system at `position`, uniform scale k × scaleX then k × scaleY
    // (the second stays), added at z; never removed.
    eng::ParticleSystem* placeParticle(const char* plistFile, eng::Vec2 position, double k = 1, int z = 100);
    // "Clean Stars.plist" at design (384, 490) with the bell as asked.
    eng::ParticleSystem* celebrationBurst(Bell bell, int z = 100);

    // --- sound ----------------------------------------------------------------------------------
    // The sound gate: the effect once (pitch 1, pan 0, gain 1) only while MUSIC is 1.
    void PlaySound(const char* soundFile);
    // Starts the loop once per drag, only while MUSIC is 1 and it is not playing.
    void startLoopingSound(const char* soundFile, LoopingSound& pair);
    // Stops it if it plays (whatever MUSIC says).
    void stopLoopingSound(LoopingSound& pair);

    // --- scene changes ------------------------------------------------------------------------
    // A new scene from the factory, shown through a 0.5 s fade; a null scene
    // changes nothing.
    static void fadeToScene(SceneFactory sceneFactory);

    // A screen that exits stops every looping tool sound it started.
    void onExit() override;

    eng::Vec2 touchPoint;
    eng::Size visibleSize;
    float scaleX = 0;
    float scaleY = 0;

private:
    std::vector<LoopingSound*> loops_;
};

// Gives the screen class T, derived through here from Base, the two
// factories every screen has by these names: create, the layer factory, and
// createScene, the scene factory.
template <class T, class Base = Screen>
class WithFactories : public Base {
public:
    static T* create() { return eng::makeAutoreleased<T>(); }
    static eng::Scene* createScene() { return Screen::makeScene<T>(); }

protected:
    using Base::Base;
};

template <class T>
eng::Scene* Screen::makeScene() {
    T* layer = eng::makeAutoreleased<T>();
    if (!layer) return nullptr;
    eng::Scene* scene = eng::Scene::create();
    scene->addChild(layer);
    return scene;
}

}  // namespace game
