// The fixture of every game test: a headless engine over the stand-in asset
// pack, with recording log and audio, and the program-wide state reset.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/headless.hpp"
#include "engine/math.hpp"

namespace eng {

// Frames print as "1080 x 1920" in test names and failure messages.
inline void PrintTo(const Size& size, std::ostream* out) { *out << size.width << " x " << size.height; }
class Layer;
class Node;
class Scene;
}  // namespace eng

namespace game::testing {

inline constexpr eng::Size kFrame768{768, 1024};     // visible 768 × 1024, scaleX 1
inline constexpr eng::Size kFrame1080{1080, 1920};   // visible 576 × 1024, scaleX 0.75

class GameTest : public ::testing::Test {
protected:
    // Resets MUSIC to 1 and the MakeupLook to 0, before any engine exists.
    void SetUp() override;
    void TearDown() override;

    // Starts the headless engine on a frame (pixels), the pack in the asset
    // search path, with extra folders (fixtures) put first. Without a view,
    // the director has none until the game makes one.
    void startEngine(eng::Size frame = kFrame768, std::vector<std::string> extraAssetFolders = {},
                     bool createView = true);
    // A folder of tests/fixtures/game, for extraAssetFolders.
    static std::string fixtureFolder(const char* name);

    // Runs a scene made by a scene factory as the first scene and returns
    // its one layer, cast to T (null when the factory gave null).
    template <class T>
    T* runFirstScene(eng::Scene* (*sceneFactory)());

    // The layer of the scene the director runs now (after a fade: the new one).
    eng::Layer* runningLayer() const;
    template <class T>
    T* runningLayerAs() const { return dynamic_cast<T*>(runningLayer()); }

    // A point in the layer's space (GL, y up) as a touch location in view
    // coordinates (y down).
    static eng::Vec2 viewPointOf(eng::Vec2 layerPoint);

    // Touches at layer points; each queues the event and runs one frame.
    void pressAt(eng::Vec2 layerPoint, int id = 0);
    void moveTo(eng::Vec2 layerPoint, int id = 0);
    void releaseAt(eng::Vec2 layerPoint, int id = 0);
    void cancelAt(eng::Vec2 layerPoint, int id = 0);
    void tapAt(eng::Vec2 layerPoint, int id = 0);           // press, frame, release, frame
    // Taps at the centre of a node's bounding box.
    void tapNode(const eng::Node* node, int id = 0);

    void frames(int n) { driver->step(n); }
    void seconds(double s) { driver->stepSeconds(s); }

    eng::RecordingLogSink& log() { return driver->log(); }
    eng::RecordingAudio& audio() { return driver->audio(); }
    // The game's own debug lines (default tag), in order.
    std::vector<std::string> gameLog() const;
    std::vector<std::string> effectsPlayed() const;

    std::unique_ptr<eng::HeadlessDriver> driver;

private:
    void runScene(eng::Scene* scene);
};

template <class T>
T* GameTest::runFirstScene(eng::Scene* (*sceneFactory)()) {
    eng::Scene* scene = sceneFactory();
    if (!scene) return nullptr;
    runScene(scene);
    return dynamic_cast<T*>(runningLayer());
}

}  // namespace game::testing
