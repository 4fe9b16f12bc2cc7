// Pixel probes and draw-call counts of the SDL renderer on a software surface.
#include "engine/sdl_renderer.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "display.hpp"
#include "engine/director.hpp"
#include "engine/files.hpp"
#include "engine/layer.hpp"
#include "engine/particles.hpp"
#include "engine/sprite.hpp"
#include "engine/texture.hpp"
#include "engine/view.hpp"

namespace {

using eng::Vec2;

struct Rgb {
    int r, g, b;
};

// Frame 288 × 512: half a pixel per design unit, a visible area of 576 × 1024.
constexpr eng::Size kFrame{288, 512};
constexpr int kTolerance = 8;

class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        display = desktop::SurfaceDisplay::create(kFrame, error);
        ASSERT_TRUE(display) << error;
        renderer = std::make_unique<eng::SdlRenderer>(display->renderer());
        eng::AssetFiles::instance().setSearchPaths({MAKEOVER_TEST_FIXTURES});
        eng::Director& director = eng::Director::instance();
        eng::GLView* view = eng::GLView::create("test", kFrame);
        view->setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::FixedHeight);
        director.setGLView(view);
        director.setRenderer(renderer.get());
        scene = eng::Scene::create();
        layer = eng::Layer::create();
        scene->addChild(layer);
        director.runWithScene(scene);
    }

    void TearDown() override {
        eng::Director::reset();
        renderer.reset();
        display.reset();
        eng::TextureCache::instance().clear();
        eng::clearParticleFileCache();
        eng::AssetFiles::instance().setSearchPaths({});
    }

    eng::Sprite* addSprite(const char* file, Vec2 position, int z = 0) {
        eng::Sprite* sprite = eng::Sprite::create(file);
        sprite->setPosition(position);
        layer->addChild(sprite, z);
        return sprite;
    }

    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) eng::Director::instance().mainLoop();
    }

    Rgb pixel(int x, int y) const {
        SDL_RenderFlush(display->renderer());
        const SDL_Surface* surface = display->surface();
        const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }

    void expectPixel(int x, int y, Rgb want) const {
        const Rgb got = pixel(x, y);
        EXPECT_NEAR(got.r, want.r, kTolerance) << "red at (" << x << ", " << y << ")";
        EXPECT_NEAR(got.g, want.g, kTolerance) << "green at (" << x << ", " << y << ")";
        EXPECT_NEAR(got.b, want.b, kTolerance) << "blue at (" << x << ", " << y << ")";
    }

    std::unique_ptr<desktop::SurfaceDisplay> display;
    std::unique_ptr<eng::SdlRenderer> renderer;
    eng::Scene* scene = nullptr;
    eng::Layer* layer = nullptr;
};

TEST_F(SdlRendererTest, RotatedAnchoredScaledHalfTransparentSpriteLandsWhereItsTransformSays) {
    // 40 × 20, red left half, green right half; its top-left corner at
    // (200, 600), twice the size, turned 90° clockwise: the world rectangle
    // x 160..200, y 520..600, with the red half on top.
    eng::Sprite* sprite = addSprite("halves.png", {200, 600});
    sprite->setAnchorPoint({0, 1});
    sprite->setScale(2);
    sprite->setRotation(90);
    sprite->setOpacity(128);
    frames();

    expectPixel(90, 222, {128, 0, 0});   // world (180, 580)
    expectPixel(90, 242, {0, 128, 0});   // world (180, 540)
    expectPixel(120, 222, {0, 0, 0});    // where the sprite would lie unturned
    expectPixel(70, 232, {0, 0, 0});     // left of it
    EXPECT_EQ(renderer->drawCallsThisFrame(), 1u);
}

TEST_F(SdlRendererTest, SkewedSpriteKeepsItsOpacity) {
    // A turned child of a parent stretched on one axis is no longer a
    // rectangle: it goes through the general geometry, which SDL colours per
    // vertex and not by the texture's alpha.
    eng::Node* stretched = eng::Node::create();
    stretched->setPosition(288, 512);
    stretched->setScaleX(3);
    stretched->setScaleY(2);
    layer->addChild(stretched);
    eng::Sprite* sprite = eng::Sprite::create("blue.png");
    sprite->setRotation(30);
    sprite->setOpacity(128);
    stretched->addChild(sprite);
    frames();
    expectPixel(144, 256, {0, 0, 128});   // its centre, half blue over black
    EXPECT_EQ(renderer->drawCallsThisFrame(), 1u);
}

TEST_F(SdlRendererTest, UnrotatedMirroredSpriteFlipsItsImage) {
    eng::Sprite* sprite = addSprite("halves.png", {288, 512});   // world x 248..328, y 492..532
    sprite->setScaleX(-2);
    sprite->setScaleY(2);
    frames();
    expectPixel(134, 256, {0, 255, 0});   // world x 268: the green half now on the left
    expectPixel(154, 256, {255, 0, 0});
}

TEST_F(SdlRendererTest, HigherZDrawsOverALaterSpriteOfLowerZ) {
    addSprite("blue.png", {400, 300}, 2)->setScale(2);     // world x 380..420
    addSprite("yellow.png", {420, 300}, 1)->setScale(2);   // world x 400..440, added later
    frames();
    expectPixel(193, 362, {0, 0, 255});     // blue alone
    expectPixel(205, 362, {0, 0, 255});     // the overlap: z wins over arrival
    expectPixel(216, 362, {255, 255, 0});   // yellow alone
}

eng::ParticleConfig shortBurst() {
    eng::ParticleConfig config;
    config.maxParticles = 40;
    config.duration = 0.1f;
    config.particleLifespan = 0.2f;
    config.startParticleSize = config.finishParticleSize = 12;
    config.startColor = config.finishColor = {1, 1, 1, 1};
    config.textureFileName = "dot.png";
    return config;
}

TEST_F(SdlRendererTest, WhatNoOneCanSeeCostsNoDrawCall) {
    addSprite("blue.png", {100, 100});                    // the one that draws
    addSprite("blue.png", {200, 100})->setVisible(false);
    addSprite("blue.png", {300, 100})->setOpacity(0);
    addSprite("blue.png", {2000, 100});                   // right of the visible area
    addSprite("blue.png", {100, -500});                   // below it
    addSprite("blue.png", {100, 100})->setScale(0);
    eng::ParticleSystem* burst = eng::ParticleSystem::createWithConfig(shortBurst(), "burst");
    burst->setPosition(288, 700);
    layer->addChild(burst);

    frames(3);
    ASSERT_GT(burst->liveParticleCount(), 1u);
    EXPECT_EQ(renderer->drawCallsThisFrame(), 2u) << "the sprite, and all live particles in one batch";

    frames(60);
    ASSERT_TRUE(burst->isFinished());
    EXPECT_EQ(renderer->drawCallsThisFrame(), 1u) << "a finished system draws nothing";
    expectPixel(50, 462, {0, 0, 255});
}

TEST_F(SdlRendererTest, ParticleBlendFactorsMapToSdlBlendModes) {
    EXPECT_EQ(eng::SdlRenderer::blendModeFor(eng::kBlendAlpha), SDL_BLENDMODE_BLEND);
    EXPECT_EQ(eng::SdlRenderer::blendModeFor(eng::kBlendAdditive), SDL_BLENDMODE_ADD);
    EXPECT_EQ(eng::SdlRenderer::blendModeFor(eng::kBlendPremultiplied),
              SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                         SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                         SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    EXPECT_EQ(eng::SdlRenderer::blendModeFor({774, 772}), SDL_BLENDMODE_BLEND) << "an unknown pair";
}

TEST_F(SdlRendererTest, AdditiveParticlesBrightenWhatLiesBelow) {
    addSprite("blue.png", {288, 700})->setScale(4);
    eng::ParticleConfig config = shortBurst();
    config.duration = -1;
    config.particleLifespan = 5;
    config.startColor = config.finishColor = {1, 0, 0, 1};
    config.blend = eng::kBlendAdditive;
    eng::ParticleSystem* glow = eng::ParticleSystem::createWithConfig(config, "glow");
    glow->setPosition(288, 700);
    layer->addChild(glow, 1);
    frames(10);
    expectPixel(144, 162, {255, 0, 255});   // red added onto blue
}

TEST_F(SdlRendererTest, TheFadeDarkensTheWholeFrame) {
    addSprite("yellow.png", {288, 512})->setScale(10);
    frames();
    expectPixel(144, 256, {255, 255, 0});
    eng::Scene* next = eng::Scene::create();
    eng::Director::instance().replaceScene(eng::FadeTransition::create(0.5f, next));
    frames(15);   // the middle of the fade: black over the old scene
    const Rgb middle = pixel(144, 256);
    EXPECT_LT(middle.r + middle.g + middle.b, 60);
}

}  // namespace
