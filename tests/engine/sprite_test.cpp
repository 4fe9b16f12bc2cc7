// Sprites and the texture cache: sizes from images, re-texturing, and
// missing or corrupt files.
#include <gtest/gtest.h>

#include "engine/director.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "engine/texture.hpp"
#include "support/temp_images.hpp"

namespace {

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setLogSink(&log);
        eng::AssetFiles::instance().setSearchPaths({images.path()});
    }
    void TearDown() override {
        eng::AutoreleasePool::instance().drain();
        eng::Director::reset();
        eng::TextureCache::instance().clear();
        eng::AssetFiles::instance().setSearchPaths({});
        eng::setLogSink(nullptr);
    }
    std::size_t errorLinesNaming(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& line : log.lines())
            if (line.priority == eng::LogPriority::Error && line.text.find(name) != std::string::npos) ++n;
        return n;
    }
    eng::testing::TempImageFolder images;
    eng::RecordingLogSink log;
};

TEST_F(SpriteTest, ContentSizeIsTheImageSizeAndFollowsANewImage) {
    images.addImage("wide.png", 120, 30);
    images.addImage("tall.png", 20, 90);
    eng::Sprite* sprite = eng::Sprite::create("wide.png");
    EXPECT_EQ(sprite->getContentSize(), eng::Size(120, 30));
    EXPECT_EQ(sprite->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));

    sprite->setPosition(10, 20);
    sprite->setScaleX(0.75f);
    sprite->setOpacity(128);
    sprite->setVisible(false);
    sprite->setTexture("tall.png");
    EXPECT_EQ(sprite->getContentSize(), eng::Size(20, 90));
    EXPECT_EQ(sprite->imageFile(), "tall.png");
    EXPECT_EQ(sprite->getPosition(), eng::Vec2(10, 20));
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 0.75f);
    EXPECT_EQ(sprite->getOpacity(), 128);
    EXPECT_FALSE(sprite->isVisible());
}

TEST_F(SpriteTest, EachImageIsLoadedOnce) {
    images.addImage("once.png", 4, 4);
    eng::Texture* first = eng::TextureCache::instance().addImage("once.png");
    eng::Texture* second = eng::Sprite::create("once.png")->getTexture();
    EXPECT_EQ(first, second);
    EXPECT_FALSE(first->isPlaceholder());
}

TEST_F(SpriteTest, MissingOrCorruptImagesGiveThePlaceholderAndOneErrorLine) {
    images.addRawFile("corrupt.png", "\x89PNG\r\n\x1a\nnot really");
    for (const char* name : {"absent.png", "corrupt.png"}) {
        SCOPED_TRACE(name);
        eng::Sprite* a = eng::Sprite::create(name);
        eng::Sprite* b = eng::Sprite::create(name);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->getTexture()->isPlaceholder());
        EXPECT_GT(a->getContentSize().width, 0);
        EXPECT_EQ(a->imageFile(), name);
        EXPECT_EQ(b->getTexture(), a->getTexture());
        EXPECT_EQ(errorLinesNaming(name), 1u);
    }
    EXPECT_TRUE(log.contains("missing file \"absent.png\""));
}

TEST_F(SpriteTest, NamesThatClimbOutOfTheSearchPathAreNotFound) {
    images.addImage("inside.png", 2, 2);
    EXPECT_NE(eng::AssetFiles::instance().fullPathFor("inside.png"), "");
    for (const char* name : {"../inside.png", "/etc/passwd", "a/../../inside.png", ""})
        EXPECT_EQ(eng::AssetFiles::instance().fullPathFor(name), "") << name;
}

TEST_F(SpriteTest, DecodePngRejectsGarbageAndDecodesPixels) {
    images.addImage("red.png", 3, 2, 255, 0, 0, 128);
    const auto bytes = eng::AssetFiles::instance().read("red.png");
    ASSERT_TRUE(bytes);
    const auto image = eng::decodePng(*bytes);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    EXPECT_EQ(image->rgba[0], 255);
    EXPECT_EQ(image->rgba[3], 128);
    const std::uint8_t junk[] = {1, 2, 3};
    EXPECT_FALSE(eng::decodePng(junk));
}

}  // namespace
