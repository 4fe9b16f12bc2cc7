// Sprites and the texture cache: sizes from images, re-texturing, and
// missing or corrupt files.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/director.hpp"
#include "engine/files.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "engine/texture.hpp"
#include "support/temp_images.hpp"

namespace {

// Loads small images by name through the asset search path and checks the resulting sprites,
// cached textures and error lines. Each test writes its files to a temporary folder, which is
// searched along with the fixture images, while a recording sink captures the log. The texture
// cache, search path and log sink are global, so the fixture sets them up and puts them back
// around every test.
class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setLogSink(&log);
        eng::AssetFiles::instance().setSearchPaths({images.path(), MAKEOVER_SOURCE_DIR "/tests/fixtures/images"});
    }
    void TearDown() override {
        // Sprites here are never retained, so draining frees them while the texture cache still
        // stands.
        eng::AutoreleasePool::instance().drain();
        eng::Director::reset();
        // Failed names are cached too; without this, a later test using the same name would get
        // the old texture and no error line.
        eng::TextureCache::instance().clear();
        eng::AssetFiles::instance().setSearchPaths({});
        // The sink is a member of this fixture, so the global pointer must let go of it before the
        // fixture is destroyed.
        eng::setLogSink(nullptr);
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

    // Values away from the usual defaults, so a setTexture that reset any of them would show.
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
    // Two failed loads would also share one texture, so equal pointers alone do not prove that the
    // image was read.
    EXPECT_FALSE(first->isPlaceholder());
}

TEST_F(SpriteTest, MissingCorruptOrOversizedImagesGiveThePlaceholderAndOneErrorLineSayingWhy) {
    // Begins with the full PNG signature, so checking the signature alone would accept it.
    images.addRawFile("corrupt.png", "\x89PNG\r\n\x1a\nnot really");
    // One byte over the 64 MiB read cap, sparse so it costs no disk.
    images.addRawFile("heavy.png", "");
    std::filesystem::resize_file(images.path() + "/heavy.png", (64u << 20) + 1);
    struct Case {
        const char* name;
        const char* lineStart;
    };
    // The last case is one column over the pixel cap: 4097 x 4096 is 16781312, while 4096 x 4096
    // is exactly 16777216.
    const Case cases[] = {
        {"absent.png", "missing file \"absent.png\": no such image in the asset search path"},
        {"corrupt.png", "bad image file \"corrupt.png\": not a readable PNG"},
        {"heavy.png", "image file too large \"heavy.png\": 67108865 bytes, over the read cap of 67108864 bytes"},
        // A valid PNG of 4097 x 4096 pixels, a few kilobytes of 1-bit black.
        {"black_4097x4096.png",
         "image file too large \"black_4097x4096.png\": 4097 x 4096 pixels, over the cap of 16777216 pixels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        eng::Sprite* a = eng::Sprite::create(c.name);
        // The second sprite must reuse the first one's placeholder without reporting the file
        // again, hence the single log line below.
        eng::Sprite* b = eng::Sprite::create(c.name);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->getTexture()->isPlaceholder());
        EXPECT_GT(a->getContentSize().width, 0);
        EXPECT_EQ(a->imageFile(), c.name);
        EXPECT_EQ(b->getTexture(), a->getTexture());
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].priority, eng::LogPriority::Error);
        // Compares only the start, so a line may go on with further detail.
        EXPECT_EQ(log.lines()[0].text.substr(0, std::string(c.lineStart).size()), c.lineStart);
    }
}

TEST_F(SpriteTest, NamesThatClimbOutOfTheSearchPathAreNotFound) {
    images.addImage("inside.png", 2, 2);
    // Shows that the folder is being searched, so the empty results below come from the names
    // themselves.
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
    // Pixels are four bytes each, red first and alpha last. Red stays 255 beside an alpha of 128,
    // so colour is not premultiplied; that would give 128.
    EXPECT_EQ(image->rgba[0], 255);
    EXPECT_EQ(image->rgba[3], 128);
    const std::uint8_t junk[] = {1, 2, 3};
    EXPECT_FALSE(eng::decodePng(junk));
}

}  // namespace
