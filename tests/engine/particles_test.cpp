// Particle systems: reading particle files, bad files, emission, motion in
// world space, drawing and the cost of finished systems.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "engine/director.hpp"
#include "engine/files.hpp"
#include "engine/layer.hpp"
#include "engine/log.hpp"
#include "engine/particles.hpp"
#include "engine/render.hpp"
#include "engine/texture.hpp"
#include "support/temp_images.hpp"

namespace {

using eng::BlendFunc;
using eng::Color4F;
using eng::LogPriority;
using eng::ParticleConfig;
using eng::ParticleQuad;
using eng::ParticleSystem;
using eng::Vec2;

// One step of a 60 Hz loop, in seconds. The frame counts in these tests turn into times through
// it: 30 frames are half a second.
constexpr float kFrame = 1.0f / 60;
const std::string kFixtures = MAKEOVER_SOURCE_DIR "/tests/fixtures/particles";

// Reads in binary so that the parser gets the exact bytes. A fixture that cannot be opened yields
// an empty string, which the parser then reports as malformed XML.
std::string fixtureText(const std::string& name) {
    std::ifstream in(kFixtures + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Wrats the entries in the smallest valid property list, so a case shows just the keys it is
// about. An empty body gives a list with an empty dict.
std::string plist(const std::string& body) { return "<plist version=\"1.0\"><dict>" + body + "</dict></plist>"; }

// Keeps what the systems draw.
class RecordingRenderer : public eng::Renderer {
public:
    struct Batch {
        // Kept as a pointer so that tests can compare identity with system->texture(). It is not
        // owned, so a batch must not be used after its texture is gone.
        const eng::Texture* texture;
        std::vector<ParticleQuad> quads;
        BlendFunc blend;
    };
    void beginFrame(eng::Size) override {}
    void drawTexture(const eng::Texture&, const eng::AffineTransform&, eng::Size, std::uint8_t) override {}
    void drawParticles(const eng::Texture& texture, const ParticleQuad* quads, std::size_t count,
                       BlendFunc blend) override {
        // Copies the quads, because the array belongs to the caller and need not outlast this
        // call.
        batches.push_back({&texture, std::vector<ParticleQuad>(quads, quads + count), blend});
    }
    void fillScreen(eng::Color4B) override {}
    void endFrame() override {}
    std::vector<Batch> batches;
};

class ParticlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink goes in first so that later steps are captured too. Clearing the file cache
        // makes each test meet its files afresh: a problem is logged on the first load and not
        // again, so a warm cache would hide expected lines. The fixed seed makes tests that use
        // variances repeatable.
        eng::setLogSink(&log_);
        eng::AssetFiles::instance().setSearchPaths({kFixtures});
        eng::clearParticleFileCache();
        ParticleSystem::seedRandom(7);
    }
    void TearDown() override {
        // Systems are released before the caches they drew from are cleared. The sink is taken out
        // last, since log_ dies with the fixture and must not be written to after that.
        eng::AutoreleasePool::instance().drain();
        eng::Director::reset();
        eng::clearParticleFileCache();
        eng::TextureCache::instance().clear();
        eng::AssetFiles::instance().setSearchPaths({});
        eng::setLogSink(nullptr);
    }

    // What one draw of the system hands the renderer (empty: no call).
    std::vector<RecordingRenderer::Batch> drawn(ParticleSystem* system) {
        // Visits the system as if it were the root, so parents it may have are left out of the
        // transform passed down. Drawing does not advance time, so a test may call this repeatedly
        // between steps.
        RecordingRenderer renderer;
        system->visit(renderer, eng::AffineTransform::identity());
        return renderer.batches;
    }

    static void step(ParticleSystem* system, int frames) {
        for (int i = 0; i < frames; ++i) system->update(kFrame);
    }

    // A system that has just emitted exactly one particle, at age 0: at a rate
    // of maxParticles / lifespan, one step of a whole lifespan owes one.
    static ParticleSystem* singleParticle(ParticleConfig config, Vec2 position = {200, 300}) {
        // The particle has taken no part in the step that bore it, so its age is exactly 0 and
        // motion can be counted from here. With a lifespan of 5 the rate is 0.2 a second, and one
        // step of 5 s owes 5 × 0.2 = 1. The config must have a lifespan above 0.
        config.maxParticles = 1;
        ParticleSystem* system = ParticleSystem::createWithConfig(std::move(config), "single");
        // Set before the update, because a particle takes its birthplace from the node at the
        // moment of emission.
        system->setPosition(position);
        // The config was moved from above, so the lifespan is read back from the system.
        system->update(system->config().particleLifespan);
        EXPECT_EQ(system->liveParticleCount(), 1u);
        return system;
    }

    ParticleQuad onlyQuad(ParticleSystem* system) {
        const auto batches = drawn(system);
        EXPECT_EQ(batches.size(), 1u);
        EXPECT_EQ(batches.empty() ? 0 : batches[0].quads.size(), 1u);
        // Falls back to a default quad, so a system that drew nothing fails the expectations above
        // instead of indexing an empty vector.
        return batches.empty() || batches[0].quads.empty() ? ParticleQuad{} : batches[0].quads[0];
    }

    eng::RecordingLogSink log_;
};

// One motionless particle of constant size 10 that lives one second. The untouched fields matter
// as well: variances default to 0, which makes births exact, and the default duration of -1 means
// emission has no end. Tests change just the fields they are about.
ParticleConfig plainConfig() {
    ParticleConfig c;
    c.maxParticles = 1;
    c.particleLifespan = 1;
    c.startParticleSize = c.finishParticleSize = 10;
    return c;
}

// --- reading files ---------------------------------------------------------------------------

TEST_F(ParticlesTest, GravityFileGivesEveryKeyItsValue) {
    const auto c = eng::parseParticleFile(fixtureText("gravity.plist"), "gravity.plist");
    ASSERT_TRUE(c);
    // Exact comparison works throughout because the fixture's fractions, such as 1.25 and 0.0625,
    // are sums of powers of two and survive the conversion to float unchanged.
    EXPECT_EQ(c->maxParticles, 120);
    EXPECT_EQ(c->duration, -1);
    EXPECT_EQ(c->emitterType, 0);
    EXPECT_EQ(c->angle, 90);
    EXPECT_EQ(c->angleVariance, 10);
    EXPECT_EQ(c->speed, 150);
    EXPECT_EQ(c->speedVariance, 20);
    EXPECT_EQ(c->gravity, Vec2(5, -98));
    EXPECT_EQ(c->radialAcceleration, 3);
    EXPECT_EQ(c->radialAccelVariance, 1.5f);
    EXPECT_EQ(c->tangentialAcceleration, -4);
    EXPECT_EQ(c->tangentialAccelVariance, 2.5f);
    EXPECT_EQ(c->particleLifespan, 1.25f);
    EXPECT_EQ(c->particleLifespanVariance, 0.25f);
    EXPECT_EQ(c->startParticleSize, 32);
    EXPECT_EQ(c->startParticleSizeVariance, 6);
    EXPECT_EQ(c->finishParticleSize, 8);
    EXPECT_EQ(c->finishParticleSizeVariance, 2);
    EXPECT_EQ(c->rotationStart, 15);
    EXPECT_EQ(c->rotationStartVariance, 7);
    EXPECT_EQ(c->rotationEnd, 270);
    EXPECT_EQ(c->rotationEndVariance, 9);
    EXPECT_EQ(c->sourcePositionVariance, Vec2(40, 12));
    // Pairs each parsed colour with its expected value, so the four channels are compared in one
    // place. The channels are checked separately, so a failure shows which one differs.
    const Color4F colours[][2] = {{c->startColor, {1, 0.75f, 0.5f, 1}},
                                  {c->startColorVariance, {0.125f, 0.0625f, 0.25f, 0}},
                                  {c->finishColor, {0.25f, 0.5f, 1, 0}},
                                  {c->finishColorVariance, {0, 0.375f, 0, 0.5f}}};
    for (const auto& [got, want] : colours) {
        EXPECT_EQ(got.r, want.r);
        EXPECT_EQ(got.g, want.g);
        EXPECT_EQ(got.b, want.b);
        EXPECT_EQ(got.a, want.a);
    }
    EXPECT_EQ(c->blend, eng::kBlendAdditive);
    EXPECT_EQ(c->textureFileName, "spark.png");
    // The texture comes by name in this file, so no embedded image may be reported.
    EXPECT_TRUE(c->textureImage.empty());
    // A clean parse is silent. Without this check, a key that was mended to the value expected
    // above would go unnoticed.
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(ParticlesTest, RadiusFileGivesItsRadiiAndSpin) {
    const auto c = eng::parseParticleFile(fixtureText("radius.plist"), "radius.plist");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->emitterType, 1);
    EXPECT_EQ(c->maxParticles, 50);
    EXPECT_EQ(c->duration, 2.5f);
    EXPECT_EQ(c->angleVariance, 360);
    EXPECT_EQ(c->maxRadius, 100);
    EXPECT_EQ(c->maxRadiusVariance, 10);
    EXPECT_EQ(c->minRadius, 20);
    EXPECT_EQ(c->minRadiusVariance, 5);
    EXPECT_EQ(c->rotatePerSecond, 180);
    EXPECT_EQ(c->rotatePerSecondVariance, 30);
    EXPECT_EQ(c->blend, eng::kBlendPremultiplied);
    // With neither a name nor an image, the system falls back to the built-in dot, which the
    // texture test below relies on.
    EXPECT_TRUE(c->textureFileName.empty());
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(ParticlesTest, MessyFileIgnoresExtrasAndKeepsDefaultsForEmptyValues) {
    const auto c = eng::parseParticleFile(fixtureText("messy.plist"), "messy.plist");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->maxParticles, 64);       // a number written as a string
    EXPECT_EQ(c->particleLifespan, 0.5f);
    EXPECT_EQ(c->speed, 0);               // <real></real>
    EXPECT_EQ(c->duration, -1);           // <real/>
    EXPECT_EQ(c->emitterType, 0);         // <false/>
    EXPECT_EQ(c->angle, 45);              // "+45"
    EXPECT_EQ(c->startParticleSize, 10);  // "1e1"
    EXPECT_EQ(c->blend, eng::kBlendAlpha);
    EXPECT_TRUE(log_.lines().empty());
}

// One line each, naming the file: a warning where a value was mended, an
// error where the text is not usable at all.
TEST_F(ParticlesTest, ProblemsInTheTextGiveOneLineEach) {
    struct Case {
        const char* name;
        std::string text;
        // Independent of the priority: a refused texture name is logged as an error, yet the rest
        // of the file stays usable.
        bool usable;
        LogPriority priority;
        // A fragment of the expected message, not the whole of it.
        const char* says;
    };
    // The cases follow the text inwards: XML, then property list structure, then single values,
    // then the embedded image. The two bad images stop at different stages, one at the base64 and
    // the other at the decompression behind it. In the last case the string alone is as long as
    // the limit, so the tags around it push the text over.
    const Case cases[] = {
        {"empty text", "", false, LogPriority::Error, "not well-formed XML"},
        {"not xml", "maxParticles = 10", false, LogPriority::Error, "not well-formed XML"},
        {"unclosed dict", "<plist><dict><key>speed</key><real>1</real>", false, LogPriority::Error,
         "not well-formed XML"},
        {"two roots", plist("") + "<plist/>", false, LogPriority::Error, "not a property list"},
        {"array at the top", "<plist><array/></plist>", false, LogPriority::Error, "not a property list"},
        {"value without a key", plist("<real>1</real>"), false, LogPriority::Error, "<real> where a <key>"},
        {"key at the end", plist("<key>speed</key>"), false, LogPriority::Error, "key \"speed\" has no value"},
        {"key before a key", plist("<key>speed</key><key>angle</key><real>1</real>"), false, LogPriority::Error,
         "key \"speed\" has no value"},
        {"unknown element as value", plist("<key>speed</key><number>1</number>"), false, LogPriority::Error,
         "has no value"},
        {"text in the dict", plist("stray<key>speed</key><real>1</real>"), false, LogPriority::Error,
         "text where a <key>"},
        {"negative count", plist("<key>maxParticles</key><integer>-5</integer>"), true, LogPriority::Warn,
         "\"maxParticles\": -5 is out of range, clamped to 0"},
        {"negative lifespan", plist("<key>particleLifespan</key><real>-1</real>"), true, LogPriority::Warn,
         "\"particleLifespan\": -1 is out of range, clamped to 0"},
        {"negative size", plist("<key>finishParticleSize</key><real>-2</real>"), true, LogPriority::Warn,
         "\"finishParticleSize\": -2 is out of range"},
        {"colour above one", plist("<key>startColorRed</key><real>2</real>"), true, LogPriority::Warn,
         "\"startColorRed\": 2 is out of range, clamped to 1"},
        {"huge speed", plist("<key>speed</key><real>1e30</real>"), true, LogPriority::Warn,
         "\"speed\": 1e+30 is out of range, clamped to 1e+06"},
        {"infinite speed", plist("<key>speed</key><real>inf</real>"), true, LogPriority::Warn,
         "\"speed\": not a finite number"},
        {"number beyond double", plist("<key>speed</key><real>1e999</real>"), true, LogPriority::Warn,
         "\"speed\": not a finite number"},
        {"words for a number", plist("<key>angle</key><real>ninety</real>"), true, LogPriority::Warn,
         "\"angle\": not a finite number"},
        {"array for a number", plist("<key>angle</key><array/>"), true, LogPriority::Warn, "\"angle\": not a number"},
        {"unknown emitter type", plist("<key>emitterType</key><integer>3</integer>"), true, LogPriority::Warn,
         "\"emitterType\": not a known value"},
        {"unknown blend factor", plist("<key>blendFuncSource</key><integer>12345</integer>"), true,
         LogPriority::Warn, "\"blendFuncSource\": not a GL blend factor"},
        {"texture in a folder", plist("<key>textureFileName</key><string>art/spark.png</string>"), true,
         LogPriority::Error, "\"art/spark.png\" is not a bare file name"},
        {"texture by absolute path", plist("<key>textureFileName</key><string>/etc/spark.png</string>"), true,
         LogPriority::Error, "is not a bare file name"},
        {"texture name as a number", plist("<key>textureFileName</key><integer>4</integer>"), true,
         LogPriority::Warn, "\"textureFileName\": not a string"},
        {"image not compressed", plist("<key>textureImageData</key><string>aGVsbG8gd29ybGQ=</string>"), false,
         LogPriority::Error, "not complete gzip or zlib data"},
        {"image after the padding", plist("<key>textureImageData</key><string>eJw=eJw=</string>"), false,
         LogPriority::Error, "not valid base64"},
        {"text too large", plist("<key>configName</key><string>" + std::string(eng::kMaxParticleFileBytes, 'x') +
                                 "</string>"),
         false, LogPriority::Error, "larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lines from the previous case would break the count of exactly one.
        log_.clear();
        EXPECT_EQ(eng::parseParticleFile(c.text, "case.plist").has_value(), c.usable);
        // Fatal, because the checks below index the first line.
        ASSERT_EQ(log_.lines().size(), 1u);
        EXPECT_EQ(log_.lines()[0].priority, c.priority);
        // The name is looked for with its quotes, as the messages print it.
        EXPECT_NE(log_.lines()[0].text.find("\"case.plist\""), std::string::npos) << log_.lines()[0].text;
        EXPECT_NE(log_.lines()[0].text.find(c.says), std::string::npos) << log_.lines()[0].text;
    }
}

TEST_F(ParticlesTest, ClampedAndRefusedValuesAreMended) {
    // Four separate faults in one text, to show that mending one value does not stop the parse or
    // swallow the later reports. Values out of range go to the nearest limit (-5 to 0, 2 to 1),
    // while values that cannot be used at all (type 3, nan) leave the default.
    auto c = eng::parseParticleFile(plist("<key>maxParticles</key><integer>-5</integer>"
                                          "<key>startColorRed</key><real>2</real>"
                                          "<key>emitterType</key><integer>3</integer>"
                                          "<key>speed</key><real>nan</real>"),
                                    "x");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->maxParticles, 0);
    EXPECT_EQ(c->startColor.r, 1);
    EXPECT_EQ(c->emitterType, 0);
    EXPECT_EQ(c->speed, 0);
    // Counted before the next parse, which logs a line of its own.
    EXPECT_EQ(log_.lines().size(), 4u);

    c = eng::parseParticleFile(plist("<key>textureFileName</key><string>../spark.png</string>"), "x");
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->textureFileName.empty());
    // The flag separates a refused name from an absent one, since both leave the name empty. A
    // system with a refused name shows the placeholder, and one that names no texture gets the
    // built-in dot.
    EXPECT_TRUE(c->textureFileNameRefused);
}

// Files that are not usable give one error line and a system that emits
// nothing; mended ones give one warning and still run. A second system of the
// same file complains no more.
TEST_F(ParticlesTest, BadFilesGiveOneLineAndAnInertSystem) {
    struct Case {
        const char* file;
        LogPriority priority;
        const char* says;
        // Whether the system must stay without particles. The texture path case is an error but
        // not inert, because losing the image does not stop emission.
        bool inert;
    };
    // A name that climbs out of the search path is reported just like a file that does not exist.
    // A broken embedded image makes the system inert, unlike a broken image in a file of its own.
    const Case cases[] = {
        {"truncated.plist", LogPriority::Error, "not well-formed XML", true},
        {"key_without_value.plist", LogPriority::Error, "key \"particleLifespan\" has no value", true},
        {"not_a_plist.plist", LogPriority::Error, "not a property list", true},
        {"base64_garbage.plist", LogPriority::Error, "textureImageData is not valid base64", true},
        {"gzip_bomb.plist", LogPriority::Error, "textureImageData inflates past 4194304 bytes", true},
        {"bad_embedded_png.plist", LogPriority::Error, "the image in textureImageData does not decode", true},
        {"no_such_file.plist", LogPriority::Error, "missing file \"no_such_file.plist\"", true},
        {"../gravity.plist", LogPriority::Error, "missing file \"../gravity.plist\"", true},
        {"huge_max_particles.plist", LogPriority::Warn, "\"maxParticles\": 5e+06 is out of range, clamped to 10000",
         false},
        {"nan_speed.plist", LogPriority::Warn, "\"speed\": not a finite number", false},
        {"path_texture.plist", LogPriority::Error, "\"../secret/spark.png\" is not a bare file name", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        log_.clear();
        ParticleSystem* first = ParticleSystem::create(c.file);
        // Made before the log is checked, so the single line covers both systems and a repeated
        // complaint would show up as a second one.
        ParticleSystem* second = ParticleSystem::create(c.file);
        // Even an unusable file yields an object, so callers need no null check for bad content.
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        ASSERT_EQ(log_.lines().size(), 1u);
        EXPECT_EQ(log_.lines()[0].priority, c.priority);
        EXPECT_NE(log_.lines()[0].text.find(c.file), std::string::npos) << log_.lines()[0].text;
        EXPECT_NE(log_.lines()[0].text.find(c.says), std::string::npos) << log_.lines()[0].text;
        EXPECT_EQ(first->plistFile(), c.file);
        for (ParticleSystem* system : {first, second}) {
            EXPECT_EQ(system->isInert(), c.inert);
            step(system, 30);
            // Checks both directions at once: inert systems have no particles after half a second,
            // and the mended ones have some.
            EXPECT_EQ(system->liveParticleCount() == 0, c.inert);
            EXPECT_EQ(drawn(system).empty(), c.inert);
        }
    }
    // The file asks for five million particles and gets the limit of 10000. Two seconds of steps
    // then show that the live count respects the clamped value, not just that the config stores
    // it.
    ParticleSystem* clamped = ParticleSystem::create("huge_max_particles.plist");
    EXPECT_EQ(clamped->config().maxParticles, eng::kMaxParticles);
    step(clamped, 120);
    EXPECT_LE(clamped->liveParticleCount(), 10000u);
    EXPECT_TRUE(ParticleSystem::create("path_texture.plist")->texture()->isPlaceholder());
}

TEST_F(ParticlesTest, EmbeddedImagesDecodeFromZlibAndGzip) {
    for (const char* file : {"embedded_zlib.plist", "embedded_gzip.plist"}) {
        SCOPED_TRACE(file);
        ParticleSystem* system = ParticleSystem::create(file);
        ASSERT_FALSE(system->isInert());
        const eng::Texture* texture = system->texture();
        ASSERT_NE(texture, nullptr);
        EXPECT_FALSE(texture->isPlaceholder());
        ASSERT_EQ(texture->width(), 3);
        ASSERT_EQ(texture->height(), 2);
        // Top-left red, bottom-right half-transparent grey.
        const auto& rgba = texture->image().rgba;
        // Widened to int so that a failure prints numbers rather than characters.
        EXPECT_EQ((std::vector<int>{rgba[0], rgba[1], rgba[2], rgba[3]}), (std::vector<int>{255, 0, 0, 255}));
        // The last pixel of a 3 × 2 image, at byte (1 × 3 + 2) × 4 = 20. Checking both ends of the
        // buffer catches flipped rows or a wrong stride.
        EXPECT_EQ((std::vector<int>{rgba[20], rgba[21], rgba[22], rgba[23]}),
                  (std::vector<int>{128, 128, 128, 128}));
    }
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(ParticlesTest, TexturesComeFromTheNamedFileOrTheBuiltInDot) {
    ParticleSystem* named = ParticleSystem::create("gravity.plist");
    EXPECT_EQ(named->texture()->name(), "spark.png");
    EXPECT_FALSE(named->texture()->isPlaceholder());
    ParticleSystem* unnamed = ParticleSystem::create("radius.plist");
    // The built-in dot is a proper texture and must not count as a placeholder, which stands for
    // an image that was asked for and could not be had.
    EXPECT_FALSE(unnamed->texture()->isPlaceholder());
    EXPECT_NE(unnamed->texture(), named->texture());
    ParticleConfig missingImage = plainConfig();
    // This config never went through the parser, so the missing image is found when the system is
    // created.
    missingImage.textureFileName = "no_such_image.png";
    EXPECT_TRUE(ParticleSystem::createWithConfig(missingImage, "m")->texture()->isPlaceholder());
    EXPECT_TRUE(log_.contains("missing file \"no_such_image.png\""));
}

// An image a particle file names but that cannot be used is reported once,
// naming the particle file that asks for it as well as the image.
TEST_F(ParticlesTest, AnUnusableTextureNamesTheParticleFileThatAsksForIt) {
    eng::testing::TempImageFolder folder;
    // Replaces the fixture folder instead of adding to it, so every name resolves inside the
    // temporary folder or not at all.
    eng::AssetFiles::instance().setSearchPaths({folder.path()});
    // Builds a complete, usable particle file around the given doctype and texture name, so the
    // image is the one thing that can go wrong.
    const auto particleFile = [](const std::string& doctype, const std::string& textureFileName) {
        return "<?xml version=\"1.0\"?>" + doctype + "<plist version=\"1.0\"><dict>"
               "<key>maxParticles</key><integer>10</integer><key>particleLifespan</key><real>1</real>"
               "<key>textureFileName</key><string>" + textureFileName + "</string></dict></plist>";
    };
    // Entities are never expanded, so the name stays as the file wrote it.
    folder.addRawFile("lol.plist", particleFile("<!DOCTYPE plist [<!ENTITY lol \"lol\"><!ENTITY lol2 \"&lol;&lol;\">"
                                                "<!ENTITY lol3 \"&lol2;&lol2;\">]>",
                                                "&lol3;"));
    // The particle file itself is sound and names an image that exists, which separates this case
    // from the missing file above.
    folder.addRawFile("torn.plist", particleFile("", "torn.png"));
    // Starts with the PNG signature and then breaks off, so a check of the first bytes alone would
    // accept it and only real decoding fails.
    folder.addRawFile("torn.png", "\x89PNG\r\n\x1a\ntorn off");
    struct Case {
        const char* file;
        const char* line;
    };
    const Case cases[] = {
        {"lol.plist",
         "missing file \"&lol3;\": no such image in the asset search path, named by particle file \"lol.plist\""},
        {"torn.plist", "bad image file \"torn.png\": not a readable PNG, named by particle file \"torn.plist\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        log_.clear();
        // Two systems share one file, and the single log line below must cover both.
        for (int copy = 0; copy < 2; ++copy) {
            ParticleSystem* system = ParticleSystem::create(c.file);
            // A bad external image costs just the image: the system keeps emitting with the
            // placeholder.
            EXPECT_FALSE(system->isInert());
            EXPECT_TRUE(system->texture()->isPlaceholder());
        }
        ASSERT_EQ(log_.lines().size(), 1u);
        EXPECT_EQ(log_.lines()[0].priority, LogPriority::Error);
        // Compares the whole line, so an expanded entity would show: `&lol3;` stands for four
        // copies of `lol`, and the expected text holds the unexpanded name.
        EXPECT_EQ(log_.lines()[0].text, c.line);
    }
}

// The game's own particle files, as the asset pack has them.
TEST_F(ParticlesTest, TheGamesParticleFilesLoadWithoutComplaint) {
    // Needs the asset pack to be built beforehand. Without it the first file comes back inert, and
    // the assertion below ends the test with a hint.
    eng::AssetFiles::instance().setSearchPaths({MAKEOVER_PACK_DIR});
    for (const char* file : {"Back_Stars.plist", "Clean Stars.plist", "water_Shower.plist", "Drayr.plist",
                             "Smoke.plist", "star_earring.plist", "star_blue.plist", "dress_change_part.plist",
                             "Hair_partical.plist", "Hair_Plist.plist", "Lips_Plist.plist", "Bindi_Plist.plist",
                             "EyeShadow_Plist.plist"}) {
        SCOPED_TRACE(file);
        ParticleSystem* system = ParticleSystem::create(file);
        ASSERT_FALSE(system->isInert()) << "built the asset_pack target?";
        EXPECT_GT(system->config().maxParticles, 0);
        EXPECT_FALSE(system->texture()->isPlaceholder());
        // Half a second must be enough for each of these files to emit something.
        step(system, 30);
        EXPECT_GT(system->liveParticleCount(), 0u);
    }
    // Turns each logged line into a failure of its own, so one run lists every complaint and not
    // just the first.
    for (const auto& line : log_.lines()) ADD_FAILURE() << line.text;
}

// --- motion -------------------------------------------------------------------------------------

// With every variance 0, semi-implicit Euler steps of v += g·dt, p += v·dt
// give, after n frames, p = p0 + n·v0·dt + g·dt²·n(n+1)/2.
TEST_F(ParticlesTest, GravityParticleFollowsItsTrajectory) {
    // At 100 units a second and 30° the start velocity is (86.6, 50). After one frame x is 200 +
    // 86.6/60 + 10/3600 ≈ 201.446 and y is 300 + 50/60 - 50/3600 ≈ 300.819. The lifespan of 5 s
    // leaves the particle well alive at the last check, 2 s after birth.
    ParticleConfig c = plainConfig();
    c.speed = 100;
    c.angle = 30;
    c.gravity = {10, -50};
    c.particleLifespan = 5;
    ParticleSystem* system = singleParticle(c);
    // Still exactly at the emitter: the long step that bore the particle must not have moved it.
    EXPECT_NEAR(onlyQuad(system).center.x, 200, 1e-4);
    EXPECT_NEAR(onlyQuad(system).center.y, 300, 1e-4);
    const float vx = 100 * std::cos(30 * std::numbers::pi / 180), vy = 100 * std::sin(30 * std::numbers::pi / 180);
    int done = 0;
    // Frame counts since birth, not increments, so each round steps the difference: 1, 9, 50 and
    // 60 frames.
    for (const int n : {1, 10, 60, 120}) {
        step(system, n - done);
        done = n;
        // The drift uses n(n + 1)/2 and not n²/2 because velocity is updated before position.
        // Explicit Euler, which moves first, would give n(n - 1)/2 and miss the tolerance in the
        // longer runs.
        const double t = n * kFrame, drift = kFrame * kFrame * n * (n + 1) / 2;
        SCOPED_TRACE(n);
        EXPECT_NEAR(onlyQuad(system).center.x, 200 + vx * t + 10 * drift, 2e-3);
        EXPECT_NEAR(onlyQuad(system).center.y, 300 + vy * t - 50 * drift, 2e-3);
    }
}

TEST_F(ParticlesTest, RadialAndTangentialAccelerationsPushAlongAndAcross) {
    // Born at rest somewhere along the x axis from the emitter: radial
    // acceleration pushes it away (or back), tangential acceleration across,
    // counter-clockwise.
    ParticleConfig c = plainConfig();
    // Spread along x alone puts the birthplace on the axis, to either side of the emitter. Without
    // an offset there would be no radial direction to test.
    c.sourcePositionVariance = {10, 0};
    struct Case {
        float radial, tangential;
    };
    for (const Case& k : {Case{40, 0}, Case{-40, 0}, Case{0, 40}, Case{30, -20}}) {
        // Folds both numbers into one label: 30 and -20 give 2980.
        SCOPED_TRACE(k.radial * 100 + k.tangential);
        c.radialAcceleration = k.radial;
        c.tangentialAcceleration = k.tangential;
        ParticleSystem* system = singleParticle(c, {0, 0});
        const Vec2 born = onlyQuad(system).center;
        // Guards the division below: too close to the emitter, the direction would be mostly
        // rounding error.
        ASSERT_GT(born.length(), 0.01f);
        // Turning (x, y) into (-y, x) is a quarter turn counter-clockwise, so a positive
        // tangential value pushes that way.
        const Vec2 away = born * (1 / born.length()), across{-away.y, away.x};
        step(system, 1);
        // One step from rest: v = a·dt, p += v·dt.
        const Vec2 expected = (away * k.radial + across * k.tangential) * (kFrame * kFrame);
        const Vec2 moved = onlyQuad(system).center - born;
        EXPECT_NEAR(moved.x, expected.x, 1e-5);
        EXPECT_NEAR(moved.y, expected.y, 1e-5);
    }
}

TEST_F(ParticlesTest, RadiusParticleClosesInFromMaxToMinRadius) {
    // In this mode the particle's place is a radius and an angle around the emitter, and both
    // change linearly. The radius loses 80 over the 1 s life and the angle gains 90° a second.
    // After 15 frames, 0.25 s, that is 100 - 20 = 80 and 90 + 22.5 = 112.5.
    ParticleConfig c = plainConfig();
    c.emitterType = 1;
    c.maxRadius = 100;
    c.minRadius = 20;
    c.angle = 90;
    c.rotatePerSecond = 90;
    c.particleLifespan = 1;
    ParticleSystem* system = singleParticle(c, {0, 0});
    struct Case {
        int frames;            // since birth
        float radius, angle;   // degrees
    };
    int done = 0;
    // The angles stay below 180°, where atan2 would jump to negative values.
    for (const Case& k : {Case{0, 100, 90}, Case{15, 80, 112.5f}, Case{30, 60, 135}, Case{54, 28, 171}}) {
        SCOPED_TRACE(k.frames);
        step(system, k.frames - done);
        done = k.frames;
        const Vec2 at = onlyQuad(system).center;
        EXPECT_NEAR(at.length(), k.radius, 1e-3);
        EXPECT_NEAR(std::atan2(at.y, at.x) * 180 / std::numbers::pi, k.angle, 1e-3);
    }
    // Brings the total to 61 frames, just past the lifespan. The count of 0 also shows that no
    // successor is born yet, although 61 frames at one a second would owe one: time spent with the
    // single place taken does not build up a debt.
    step(system, 7);
    EXPECT_EQ(system->liveParticleCount(), 0u);
}

TEST_F(ParticlesTest, SizeColourAndSpinInterpolateOverTheLife) {
    ParticleConfig c = plainConfig();
    c.startParticleSize = 10;
    c.finishParticleSize = 30;
    c.rotationStart = 0;
    c.rotationEnd = 90;
    c.startColor = {1, 0, 0, 1};
    c.finishColor = {0, 0, 1, 0};
    c.particleLifespan = 1;
    ParticleSystem* system = singleParticle(c);
    ParticleQuad q = onlyQuad(system);
    EXPECT_NEAR(q.size, 10, 1e-4);
    EXPECT_NEAR(q.color.r, 1, 1e-4);
    // Half the lifespan, so every interpolated value must sit midway between its start and finish.
    step(system, 30);
    q = onlyQuad(system);
    EXPECT_NEAR(q.size, 20, 1e-4);
    EXPECT_NEAR(q.rotation, 45, 1e-3);
    EXPECT_NEAR(q.color.r, 0.5f, 1e-4);
    EXPECT_NEAR(q.color.g, 0, 1e-4);
    EXPECT_NEAR(q.color.b, 0.5f, 1e-4);
    EXPECT_NEAR(q.color.a, 0.5f, 1e-4);
    // The node's opacity fades the particles' alpha.
    system->setOpacity(51);
    // 51 of 255 is 0.2, and the particle's own alpha is 0.5 by now, so the product is 0.1. The
    // fade applies at drawing time, with no step in between.
    EXPECT_NEAR(onlyQuad(system).color.a, 0.1f, 1e-3);
}

TEST_F(ParticlesTest, VariancesSpreadParticlesWithinTheirRanges) {
    ParticleConfig c = plainConfig();
    c.maxParticles = 500;
    // Matches the single update below: 500 particles over 10 s are 50 a second, and one step of 10
    // s owes the full 500.
    c.particleLifespan = 10;
    c.sourcePositionVariance = {40, 10};
    c.startParticleSize = 20;
    c.startParticleSizeVariance = 5;
    c.startColor = {0.5f, 0.5f, 0.5f, 1};
    c.startColorVariance = {0.25f, 0, 0, 0};
    ParticleSystem* system = ParticleSystem::createWithConfig(c, "spread");
    system->update(10);   // a lifespan: all 500 at once
    ASSERT_EQ(system->liveParticleCount(), 500u);
    const auto quads = drawn(system)[0].quads;
    // The starting values lie far outside the possible ranges, so the first particle replaces
    // them.
    float minX = 1e9, maxX = -1e9, minSize = 1e9, maxSize = -1e9;
    for (const ParticleQuad& q : quads) {
        // The system sits at the origin, so the distance from 0 is the offset drawn from the
        // variance.
        EXPECT_LE(std::fabs(q.center.x), 40.0f);
        EXPECT_LE(std::fabs(q.center.y), 10.0f);
        EXPECT_GE(q.color.r, 0.25f);
        EXPECT_LE(q.color.r, 0.75f);
        minX = std::fmin(minX, q.center.x), maxX = std::fmax(maxX, q.center.x);
        minSize = std::fmin(minSize, q.size), maxSize = std::fmax(maxSize, q.size);
    }
    // Uniform in [-1, 1] × variance: both ends are reached.
    EXPECT_LT(minX, -35);
    // The outer 5 units hold 5/80 of a uniform spread, about 31 of 500 particles, so a sample
    // without one there would point to a narrower or bunched distribution. The fixed seed keeps
    // the outcome the same from run to run.
    EXPECT_GT(maxX, 35);
    EXPECT_LT(minSize, 16);
    EXPECT_GT(maxSize, 24);
    // The hard limits, 20 ± 5, checked on the extremes and therefore true of each particle.
    EXPECT_GE(minSize, 15);
    EXPECT_LE(maxSize, 25);
}

TEST_F(ParticlesTest, SeededRandomGivesTheSameParticles) {
    ParticleSystem* a = ParticleSystem::create("gravity.plist");
    ParticleSystem* b = ParticleSystem::create("gravity.plist");
    // The generator is shared by all systems, so it is seeded again right before each run, and a
    // finishes its 40 frames before b starts. Stepping the two in turn would split one sequence
    // between them. Both systems are created beforehand, so creation cannot use up numbers within
    // a run.
    ParticleSystem::seedRandom(99);
    step(a, 40);
    ParticleSystem::seedRandom(99);
    step(b, 40);
    const auto qa = drawn(a)[0].quads, qb = drawn(b)[0].quads;
    // Fatal, since the loop indexes both lists by the size of the first.
    ASSERT_EQ(qa.size(), qb.size());
    for (std::size_t i = 0; i < qa.size(); ++i) {
        EXPECT_EQ(qa[i].center, qb[i].center);
        EXPECT_EQ(qa[i].size, qb[i].size);
    }
}

// --- world space and the node's transform --------------------------------------------------

TEST_F(ParticlesTest, MovingTheEmitterLeavesEarlierParticlesWhereTheyWereBorn) {
    ParticleConfig c = plainConfig();
    c.maxParticles = 2;
    // Two particles over 2 s make one a second, so each update of 1 s bears exactly one. The first
    // is 1 s old at the check and still alive.
    c.particleLifespan = 2;
    ParticleSystem* system = ParticleSystem::createWithConfig(c, "still");
    system->setPosition(100, 100);
    system->update(1);   // one owed: born at (100, 100)
    system->setPosition(500, 700);
    system->update(1);   // the second, born at (500, 700)
    const auto quads = drawn(system)[0].quads;
    ASSERT_EQ(quads.size(), 2u);
    // Speed is 0, so any shift here would come from the moved emitter. The quads are in order of
    // birth.
    EXPECT_EQ(quads[0].center, Vec2(100, 100));
    EXPECT_EQ(quads[1].center, Vec2(500, 700));
}

TEST_F(ParticlesTest, ParentTransformPlacesParticlesInTheWorld) {
    eng::Node* parent = eng::Node::create();
    parent->setPosition(1000, 50);
    ParticleSystem* system = ParticleSystem::createWithConfig(plainConfig(), "child");
    system->setPosition(10, 20);
    // Attached before the update, because the birthplace is worked out through the parents at
    // emission.
    parent->addChild(system);
    system->update(1);
    RecordingRenderer renderer;
    // Visiting from the parent passes its transform down to the system. It must not be applied a
    // second time to particles already placed in the world: the result is (1000 + 10, 50 + 20),
    // not (2010, 120).
    parent->visit(renderer, eng::AffineTransform::identity());
    ASSERT_EQ(renderer.batches.size(), 1u);
    EXPECT_EQ(renderer.batches[0].quads[0].center, Vec2(1010, 70));
}

TEST_F(ParticlesTest, NodeScaleScalesSpreadSpeedAndSize) {
    ParticleConfig c = plainConfig();
    c.speed = 100;
    c.angle = 45;
    c.particleLifespan = 2;
    struct Case {
        float scaleX, scaleY;
        // Quads are square and have one size, so uneven scales are reduced to their geometric
        // mean: 2 and 0.5 cancel out to 10.
        float size;   // 10 × sqrt(scaleX × scaleY)
    };
    const Case cases[] = {{1, 1, 10}, {1.7f, 1.7f, 17}, {2, 0.5f, 10}, {0.75f, 1, 10 * std::sqrt(0.75f)}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.scaleX);
        ParticleSystem* system = ParticleSystem::createWithConfig(c, "scaled");
        system->setScaleX(k.scaleX);
        system->setScaleY(k.scaleY);
        // One step of the whole lifespan bears the single particle at age 0. The scale is already
        // set, so it applies to the birth velocity.
        system->update(2);
        step(system, 30);
        const ParticleQuad q = onlyQuad(system);
        // Half a second at 100 units a second along 45° is about 35.36 per axis. A scale of (2,
        // 0.5) then gives about 70.7 and 17.7, so the direction of travel changes along with the
        // distance.
        const float travelled = 100 * 0.5f * std::sqrt(0.5f);   // per axis, unscaled
        EXPECT_NEAR(q.center.x, k.scaleX * travelled, 1e-3);
        EXPECT_NEAR(q.center.y, k.scaleY * travelled, 1e-3);
        EXPECT_NEAR(q.size, k.size, 1e-4);
    }
}

// --- emission over time ------------------------------------------------------------------------

TEST_F(ParticlesTest, EndlessSystemHoldsAboutRateTimesLifespan) {
    ParticleConfig c = plainConfig();
    c.maxParticles = 100;
    c.particleLifespan = 1;
    c.particleLifespanVariance = 0.2f;
    ParticleSystem* system = ParticleSystem::createWithConfig(c, "endless");
    step(system, 3);
    EXPECT_EQ(system->liveParticleCount(), 5u);   // 100 a second: 5 in 3 frames
    // Completes two seconds, longer than the longest life of 1.2 s, so the first particles are
    // gone and the population has settled.
    step(system, 117);
    for (int frame = 0; frame < 600; ++frame) {
        system->update(kFrame);
        ASSERT_GE(system->liveParticleCount(), 85u) << frame;
        // Lives of 0.8 to 1.2 s average 1 s, so the balance lies near 100, where the limit cuts
        // off the upper swings. The floor of 85 leaves room for the dips that follow a run of
        // short lives.
        ASSERT_LE(system->liveParticleCount(), 100u) << frame;
    }
    EXPECT_TRUE(system->isActive());
    EXPECT_FALSE(system->isFinished());
}

TEST_F(ParticlesTest, FiniteSystemStopsEmittingAndEmpties) {
    ParticleConfig c = plainConfig();
    c.maxParticles = 60;
    c.particleLifespan = 0.5f;
    c.duration = 0.25f;
    ParticleSystem* system = ParticleSystem::createWithConfig(c, "burst");
    // After the last of these frames the emitter is inactive, though its particles live on. The
    // tolerance of one allows for rounding where the duration ends.
    step(system, 15);   // 0.25 s at 120 a second: 30 born
    EXPECT_FALSE(system->isActive());
    EXPECT_NEAR(static_cast<double>(system->liveParticleCount()), 30, 1);
    // Frame 44: the first particles died around frame 31, but those born last, near frame 15, live
    // until about frame 45.
    step(system, 29);
    EXPECT_GT(system->liveParticleCount(), 0u);
    step(system, 2);
    EXPECT_EQ(system->liveParticleCount(), 0u);
    // Finished takes both conditions: emission has ended and no particle is left. Being inactive
    // alone is not enough.
    EXPECT_TRUE(system->isFinished());
    EXPECT_TRUE(drawn(system).empty());
    // Restarts the clock of a finished system. One frame at 120 a second then owes 2 particles,
    // with nothing carried over from the first burst.
    system->resetSystem();
    step(system, 1);
    EXPECT_EQ(system->liveParticleCount(), 2u);
}

TEST_F(ParticlesTest, HiddenSystemKeepsEmittingAndDrawsNothing) {
    ParticleSystem* system = ParticleSystem::create("gravity.plist");
    // Visibility affects the visit but not the update, so a system that is shown again appears in
    // full flow instead of starting from nothing.
    system->setVisible(false);
    step(system, 30);
    EXPECT_GT(system->liveParticleCount(), 0u);
    EXPECT_TRUE(drawn(system).empty());
    system->setVisible(true);
    const auto batches = drawn(system);
    ASSERT_EQ(batches.size(), 1u);
    EXPECT_EQ(batches[0].quads.size(), system->liveParticleCount());
}

TEST_F(ParticlesTest, EachBlendPairReachesTheRenderer) {
    struct Case {
        int source, destination;
        BlendFunc expected;
    };
    // The pairs go through the parser as numbers and come out of the draw call as blend functions,
    // so the whole path is covered and not just the parsing.
    for (const Case& k : {Case{770, 771, eng::kBlendAlpha}, Case{770, 1, eng::kBlendAdditive},
                          Case{1, 771, eng::kBlendPremultiplied}}) {
        // A label made of both numbers: 770 and 771 give 7700771.
        SCOPED_TRACE(k.source * 10000 + k.destination);
        auto c = eng::parseParticleFile(
            plist("<key>maxParticles</key><integer>60</integer><key>particleLifespan</key><real>1</real>"
                  "<key>blendFuncSource</key><integer>" + std::to_string(k.source) +
                  "</integer><key>blendFuncDestination</key><integer>" + std::to_string(k.destination) +
                  "</integer>"),
            "blend");
        ASSERT_TRUE(c);
        ParticleSystem* system = ParticleSystem::createWithConfig(*c, "blend");
        // At 60 a second five frames bear about five particles, and without a live one there would
        // be no batch to inspect.
        step(system, 5);
        const auto batches = drawn(system);
        ASSERT_EQ(batches.size(), 1u);
        EXPECT_EQ(batches[0].blend, k.expected);
        // Compared by address: the renderer must get the system's own texture, not an equal one.
        EXPECT_EQ(batches[0].texture, system->texture());
    }
}

// --- in the running scene -----------------------------------------------------------------------

class RunningParticlesTest : public ParticlesTest {
protected:
    void SetUp() override {
        // The base fixture comes first, so the log sink, search path and seed are in place before
        // the scene starts. The one loop here lets the scene become the running one, so nodes
        // added by a test join a live scene.
        ParticlesTest::SetUp();
        scene_ = eng::Scene::create();
        eng::Director::instance().runWithScene(scene_);
        eng::Director::instance().mainLoop();
    }
    static void frames(int n) {
        // Unlike step(), this drives systems through the director, so whether a system is updated
        // at all is part of what is tested.
        for (int i = 0; i < n; ++i) eng::Director::instance().mainLoop();
    }
    // Not owned by the fixture.
    eng::Scene* scene_ = nullptr;
};

TEST_F(RunningParticlesTest, EmissionStartsWhenTheSystemJoinsTheScene) {
    ParticleSystem* system = ParticleSystem::create("gravity.plist");
    // The system has no parent yet, so this reference keeps it alive through the main loop,
    // whatever the autorelease pool does in the meantime.
    system->retain();
    frames(10);
    EXPECT_EQ(system->liveParticleCount(), 0u);
    scene_->addChild(system, 100);
    // The scene holds its own reference by now, so the extra one can go.
    system->release();
    frames(10);
    EXPECT_GT(system->liveParticleCount(), 0u);
    // Must stay the last use of the pointer, because the scene may have held the last reference.
    scene_->removeChild(system);
}

TEST_F(RunningParticlesTest, FinishedBurstStaysInTheSceneWithNoParticles) {
    ParticleConfig c = plainConfig();
    c.maxParticles = 30;
    // 30 particles over 0.25 s are 120 a second for 0.1 s. The last of them dies about 0.35 s
    // after the start, well within the 60 frames below if they run at 60 Hz.
    c.particleLifespan = 0.25f;
    c.duration = 0.1f;
    ParticleSystem* burst = ParticleSystem::createWithConfig(c, "burst");
    scene_->addChild(burst, 100);
    frames(3);
    EXPECT_GT(burst->liveParticleCount(), 0u);
    frames(60);
    EXPECT_TRUE(burst->isFinished());
    EXPECT_EQ(burst->liveParticleCount(), 0u);
    // A finished system does not remove itself, so the pointer stays good and whoever added it
    // decides when it leaves.
    ASSERT_EQ(scene_->getChildren().size(), 1u);
    EXPECT_EQ(scene_->getChildren()[0], burst);
    EXPECT_TRUE(drawn(burst).empty());
    // Restarting it brings it back to the frame loop.
    burst->resetSystem();
    frames(2);
    EXPECT_GT(burst->liveParticleCount(), 0u);
}

TEST_F(RunningParticlesTest, InertSystemStaysQuietInTheScene) {
    ParticleSystem* inert = ParticleSystem::create("truncated.plist");
    scene_->addChild(inert);
    frames(30);
    EXPECT_EQ(inert->liveParticleCount(), 0u);
    // A system that cannot emit counts as finished from the start, so code waiting for the end
    // does not wait for ever.
    EXPECT_TRUE(inert->isFinished());
    // The one line comes from loading the file. Thirty frames of updating and drawing must add
    // nothing to it.
    EXPECT_EQ(log_.lines().size(), 1u);
}

}  // namespace
