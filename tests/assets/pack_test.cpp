// The generated pack: every manifest file present, every image, particle
// file and sound readable by the engine, and the same bytes on every build.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>
#include <string>

#include "engine/log.hpp"
#include "engine/particles.hpp"
#include "engine/texture.hpp"
#include "manifest.hpp"
#include "pack.hpp"
#include "pack_files.hpp"

namespace {

using pack_test::readPackFile;
using stand_in::EntryKind;

// Loaded once and kept for the whole run. The result is dereferenced directly, so the manifest
// must be readable.
const stand_in::Manifest& manifest() {
    static const stand_in::Manifest loaded = *stand_in::readManifestFile(MAKEOVER_ASSET_MANIFEST);
    return loaded;
}

// The pointers refer to entries of the static manifest, which is const and lives until the program
// ends, so callers may keep them.
std::vector<const stand_in::ManifestEntry*> entriesOf(EntryKind kind) {
    std::vector<const stand_in::ManifestEntry*> out;
    for (const auto& e : manifest().entries)
        if (e.kind == kind) out.push_back(&e);
    return out;
}

TEST(AssetPack, ManifestParsesWithoutErrorsAndEveryFileIsInThePack) {
    ASSERT_TRUE(stand_in::readManifestFile(MAKEOVER_ASSET_MANIFEST).has_value());
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(manifest().errors.empty()) << manifest().errors.front();
    ASSERT_FALSE(manifest().entries.empty());
    // Collected so that the check works in both directions: each listed file exists and is not
    // empty, and each item in the folder is listed.
    std::set<std::string> listed;
    for (const auto& e : manifest().entries) {
        listed.insert(e.fileName);
        const auto bytes = readPackFile(e.fileName);
        EXPECT_TRUE(bytes && !bytes->empty()) << e.fileName;
    }
    // The iterator does not descend into subfolders, so a subfolder would itself be reported as
    // stray.
    for (const auto& item : std::filesystem::directory_iterator(MAKEOVER_PACK_DIR))
        EXPECT_TRUE(listed.count(item.path().filename().string())) << "stray file " << item.path();
}

TEST(AssetPack, EveryImageDecodesAtItsManifestSize) {
    for (const auto* e : entriesOf(EntryKind::Image)) {
        const auto bytes = readPackFile(e->fileName);
        ASSERT_TRUE(bytes) << e->fileName;
        const auto image = eng::decodePng(*bytes);
        ASSERT_TRUE(image) << e->fileName;
        EXPECT_EQ(image->width, e->width) << e->fileName;
        EXPECT_EQ(image->height, e->height) << e->fileName;
    }
}

TEST(AssetPack, BackgroundsFillTheDesignScreen) {
    for (const char* name : {"mainscreen_bg.png", "Level_bg.png", "makeup_bg.png", "dressup_bg.png", "spasection_bg.png"}) {
        const auto image = eng::decodePng(*readPackFile(name));
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->width, 768) << name;
        EXPECT_EQ(image->height, 1024) << name;
        // Index 3 is the fourth byte of the first pixel, its alpha in RGBA order.
        EXPECT_EQ(image->rgba[3], 255) << name << " is opaque";
    }
}

// The drifting stars and the systems that follow a finger or a held tool
// run until their node is parked; every other file is a short burst.
bool isEndless(const std::string& name) {
    static const std::set<std::string> endless{"Back_Stars.plist", "water_Shower.plist", "Drayr.plist", "Smoke.plist"};
    return endless.count(name) > 0;
}

TEST(AssetPack, EveryParticleFileParsesCleanlyAndHasItsShape) {
    const auto particles = entriesOf(EntryKind::Particle);
    ASSERT_FALSE(particles.empty());
    for (const auto* e : particles) {
        const auto bytes = readPackFile(e->fileName);
        ASSERT_TRUE(bytes) << e->fileName;
        // Declared inside the loop so that each file starts with an empty log and messages are
        // blamed on the right file.
        eng::RecordingLogSink log;
        eng::setLogSink(&log);
        const auto config =
            eng::parseParticleFile(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), e->fileName);
        // The sink is a local object, so it has to be unregistered before the ASSERT below can
        // leave the function and destroy it. The recorded lines stay readable afterwards.
        eng::setLogSink(nullptr);
        ASSERT_TRUE(config) << e->fileName;
        for (const auto& line : log.lines())
            EXPECT_LT(line.priority, eng::LogPriority::Warn) << e->fileName << ": " << line.text;
        EXPECT_GT(config->maxParticles, 0) << e->fileName;
        EXPECT_LE(config->maxParticles, 200) << e->fileName;
        EXPECT_GT(config->particleLifespan, 0) << e->fileName;
        if (isEndless(e->fileName)) {
            // A duration of -1 marks a system that does not stop by itself.
            EXPECT_EQ(config->duration, -1) << e->fileName;
        } else {
            EXPECT_GE(config->duration, 0.2f) << e->fileName;
            EXPECT_LE(config->duration, 0.5f) << e->fileName;
            EXPECT_LE(config->particleLifespan, 1.5f) << e->fileName;
        }
        const auto texture = eng::decodePng(config->textureImage);
        ASSERT_TRUE(texture) << e->fileName << " embeds a PNG texture";
        EXPECT_LE(texture->width, 64) << e->fileName;
    }
}

struct Mp3Scan {
    bool valid = false;
    int frames = 0;
    double seconds = 0;
    std::string problem;
};

// Walks the MPEG audio layer III frames after an optional ID3v2 tag; every
// byte up to an optional ID3v1 tag must belong to a frame.
Mp3Scan scanMp3(const std::vector<std::uint8_t>& b) {
    static constexpr std::array<int, 16> kBitrateV1{0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static constexpr std::array<int, 16> kBitrateV2{0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};
    // Has no entry for rate index 3, which the header check rejects before the lookup.
    static constexpr std::array<int, 3> kRateV1{44100, 48000, 32000};
    Mp3Scan scan;
    std::size_t at = 0;
    // The tag has a 10-byte header whose last four bytes hold the size, 7 bits in each. Size bytes
    // 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the frames start at byte 267.
    if (b.size() >= 10 && b[0] == 'I' && b[1] == 'D' && b[2] == '3')
        at = 10 + ((b[6] & 0x7F) << 21 | (b[7] & 0x7F) << 14 | (b[8] & 0x7F) << 7 | (b[9] & 0x7F));
    std::size_t end = b.size();
    // An ID3v1 tag is the last 128 bytes and starts with TAG; leaving it in would look like a
    // missing frame sync.
    if (end >= 128 && b[end - 128] == 'T' && b[end - 127] == 'A' && b[end - 126] == 'G') end -= 128;
    while (at + 4 <= end) {
        if (b[at] != 0xFF || (b[at + 1] & 0xE0) != 0xE0) {
            scan.problem = "no frame sync at byte " + std::to_string(at);
            return scan;
        }
        const int version = (b[at + 1] >> 3) & 3;  // 3: MPEG-1, 2: MPEG-2, 0: MPEG-2.5
        const int layer = (b[at + 1] >> 1) & 3;    // 1: layer III
        const int bitrateIndex = b[at + 2] >> 4, rateIndex = (b[at + 2] >> 2) & 3, padding = (b[at + 2] >> 1) & 1;
        // Bitrate indices 0 and 15 have the value 0 in the tables. Rejecting them also keeps the
        // walk moving, since a frame of length 0 would never advance it.
        if (version == 1 || layer != 1 || rateIndex == 3 || bitrateIndex == 0 || bitrateIndex == 15) {
            scan.problem = "bad frame header at byte " + std::to_string(at);
            return scan;
        }
        const bool v1 = version == 3;
        // MPEG-2 uses half the MPEG-1 rate and MPEG-2.5 a quarter: 44100, 22050, 11025.
        const int rate = kRateV1[rateIndex] >> (v1 ? 0 : version == 2 ? 1 : 2);
        const int bitrate = (v1 ? kBitrateV1 : kBitrateV2)[bitrateIndex] * 1000;
        // The division must round down, with the padding byte added after it. At 128 kbit/s and
        // 44100 Hz the frame is 144 * 128000 / 44100 = 417 bytes, or 418 with padding.
        at += static_cast<std::size_t>((v1 ? 144 : 72) * bitrate / rate + padding);
        ++scan.frames;
        // An MPEG-1 frame holds 1152 samples, about 0.026 s at 44100 Hz, and the lower versions
        // hold 576.
        scan.seconds += (v1 ? 1152.0 : 576.0) / rate;
    }
    // The walk must land exactly on the end. A cut last frame steps past it, one to three
    // left-over bytes stop short of it, and empty input fails for having no frames.
    scan.valid = at == end && scan.frames > 0;
    if (!scan.valid && scan.problem.empty()) scan.problem = "truncated last frame";
    return scan;
}

TEST(AssetPack, EverySoundIsShortValidMp3AndTheMusicRunsSomeSeconds) {
    const auto sounds = entriesOf(EntryKind::Sound);
    ASSERT_FALSE(sounds.empty());
    for (const auto* e : sounds) {
        const auto bytes = readPackFile(e->fileName);
        ASSERT_TRUE(bytes) << e->fileName;
        const Mp3Scan scan = scanMp3(*bytes);
        EXPECT_TRUE(scan.valid) << e->fileName << ": " << scan.problem;
        if (e->fileName == "BG.mp3") {
            EXPECT_GE(scan.seconds, 2.0);
            EXPECT_LE(scan.seconds, 20.0);
        } else {
            EXPECT_LE(scan.seconds, 1.1) << e->fileName;
        }
    }
}

TEST(AssetPack, Mp3ScanRejectsDamagedFiles) {
    auto good = *readPackFile("Button.mp3");
    // Without a valid starting point the rejections below would prove nothing about the damage.
    ASSERT_TRUE(scanMp3(good).valid);
    auto truncated = good;
    // With seven bytes gone the walk can no longer land on the end.
    truncated.resize(truncated.size() - 7);
    EXPECT_FALSE(scanMp3(truncated).valid);
    auto noSync = good;
    // The extra byte is neither a tag nor a sync, so the scan stops at byte 0.
    noSync.insert(noSync.begin(), 0x00);
    EXPECT_FALSE(scanMp3(noSync).valid);
    EXPECT_FALSE(scanMp3({'R', 'I', 'F', 'F', 0, 0, 0, 0}).valid);
}

// The pack was written by the build's generator run; drawing every entry
// again in this process must give the very same bytes.
TEST(AssetPack, RebuildingGivesTheSameBytesAsThePack) {
    for (const auto& e : manifest().entries) {
        std::string error;
        // Runs the generator in this process. Output that depended on the time or on unseeded
        // random numbers would differ from the pack here.
        const auto again = stand_in::makeEntryBytes(e, MAKEOVER_ASSET_SOUNDS, error);
        ASSERT_TRUE(again) << e.fileName << ": " << error;
        EXPECT_EQ(*again, *readPackFile(e.fileName)) << e.fileName;
    }
}

}  // namespace
