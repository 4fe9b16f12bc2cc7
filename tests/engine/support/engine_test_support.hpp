// Shared pieces of the engine tests: a recording renderer, the image
// fixtures and touch listeners that write what they receive into a log.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/director.hpp"
#include "engine/events.hpp"
#include "engine/headless.hpp"
#include "engine/layer.hpp"
#include "engine/node.hpp"
#include "engine/render.hpp"
#include "engine/texture.hpp"

namespace eng::testing {

inline const std::string kImageFixtures = MAKEOVER_SOURCE_DIR "/tests/fixtures/images";

// The engine tests' design grid, fixed-height as a portrait game's would be.
inline constexpr Size kDesignSize{768, 1024};

// A headless run on a frame (pixels) over that grid.
inline HeadlessConfig headlessRun(Size frame, std::vector<std::string> searchPaths = {}) {
    return {frame, kDesignSize, std::move(searchPaths)};
}
inline constexpr const char* kImage100x50 = "solid_100x50.png";
inline constexpr const char* kImage40x40 = "solid_40x40.png";

// Keeps what one frame drew: the textures in order and the fills.
class RecordingRenderer : public Renderer {
public:
    void beginFrame(Size) override {
        textures.clear();
        fills.clear();
    }
    void drawTexture(const Texture& texture, const AffineTransform&, Size, std::uint8_t) override {
        textures.push_back(texture.name());
    }
    void drawParticles(const Texture&, const ParticleQuad*, std::size_t, BlendFunc) override {}
    void fillScreen(Color4B color) override { fills.push_back(color); }
    void endFrame() override {}

    std::vector<std::string> textures;
    std::vector<Color4B> fills;
};

// Runs a new scene holding one layer as the first scene; returns the layer.
inline Layer* runSceneWithOneLayer() {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    Director::instance().runWithScene(scene);
    return layer;
}

// Every event a recorder receives, as "<name> <phase> <touch id>".
using EventLog = std::vector<std::string>;

struct RecorderOptions {
    bool claims = true;
    bool swallows = false;
    std::function<bool(Touch*)> claimIf = nullptr;   // overrides `claims` when set
    std::function<void(Touch*)> onBegan = nullptr;   // runs before the began answer
};

// Attaches a listener to `node` that logs into `log`.
inline TouchListener* attachRecorder(Node* node, std::string name, EventLog& log, RecorderOptions options = {}) {
    TouchListener* listener = TouchListener::create();
    listener->setSwallowTouches(options.swallows);
    listener->onTouchBegan = [name, &log, options](Touch* touch, Event*) {
        log.push_back(name + " began " + std::to_string(touch->getId()));
        if (options.onBegan) options.onBegan(touch);
        return options.claimIf ? options.claimIf(touch) : options.claims;
    };
    listener->onTouchMoved = [name, &log](Touch* touch, Event*) {
        log.push_back(name + " moved " + std::to_string(touch->getId()));
    };
    listener->onTouchEnded = [name, &log](Touch* touch, Event*) {
        log.push_back(name + " ended " + std::to_string(touch->getId()));
    };
    listener->onTouchCancelled = [name, &log](Touch* touch, Event*) {
        log.push_back(name + " cancelled " + std::to_string(touch->getId()));
    };
    Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(listener, node);
    return listener;
}

}  // namespace eng::testing
