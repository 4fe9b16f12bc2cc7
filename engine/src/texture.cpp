// PNG decoding and the texture cache.
#include "engine/texture.hpp"

#include <png.h>

#include <atomic>
#include <cinttypes>

#include "engine/files.hpp"
#include "engine/log.hpp"

namespace eng {
namespace {

// Reads the header alone into `png`; false (nothing to free) when the bytes
// are not a PNG. On true the caller frees `png` or finishes the read.
bool beginPng(std::span<const std::uint8_t> bytes, png_image& png) {
    // The signature check reads eight bytes, so shorter input is turned away before it.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return false;
    png = {};
    png.version = PNG_IMAGE_VERSION;
    return png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) != 0;
}

// Widened to 64 bits before multiplying: in 32 bits, 65536 x 65536 would wrap to 0 and pass the
// cap.
bool overPixelCap(const png_image& png) { return static_cast<std::int64_t>(png.width) * png.height > kMaxImagePixels; }

}  // namespace

std::optional<Image> decodePng(std::span<const std::uint8_t> bytes) {
    png_image png;
    if (!beginPng(bytes, png)) return std::nullopt;
    // Decided from the header alone, before any memory is set aside for pixels. The read has begun
    // by now, so leaving here has to free it.
    if (png.width == 0 || png.height == 0 || overPixelCap(png)) {
        png_image_free(&png);
        return std::nullopt;
    }
    // Has libpng convert whatever the file holds to four 8-bit channels. PNG_IMAGE_SIZE depends on
    // the format, so this comes before the resize; a 2 x 3 image then takes 24 bytes.
    png.format = PNG_FORMAT_RGBA;
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.rgba.resize(PNG_IMAGE_SIZE(png));
    // A row stride of 0 means tightly packed rows, which is what the buffer was sized for.
    if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

namespace {

// The first id is 1, and the atomic counter keeps ids distinct when textures are made on several
// threads.
std::uint64_t nextTextureId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

// Why an image file's bytes did not decode: a sound PNG with too many
// pixels is told apart from a broken one.
void reportUndecodable(const std::string& fileName, std::span<const std::uint8_t> bytes, const char* namedBy) {
    // The header is parsed again because decodePng says only that it failed, not why. A PNG with a
    // sound header but broken pixel data ends at the general message below.
    png_image png;
    if (beginPng(bytes, png)) {
        const bool tooLarge = overPixelCap(png);
        const png_uint_32 width = png.width, height = png.height;
        png_image_free(&png);
        if (tooLarge) {
            logError("image file too large \"%s\": %" PRIu32 " x %" PRIu32 " pixels, over the cap of %" PRId64
                     " pixels%s",
                     fileName.c_str(), width, height, kMaxImagePixels, namedBy);
            return;
        }
    }
    logError("bad image file \"%s\": not a readable PNG%s", fileName.c_str(), namedBy);
}

// A small magenta-and-black checker: visible on any background.
Image placeholderImage() {
    constexpr int kSide = 16;
    Image image{kSide, kSide, std::vector<std::uint8_t>(kSide * kSide * 4)};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Cells are 4 pixels on a side: (0, 0) sums to 0 and is magenta, (4, 0) sums to 1 and
            // is black, (4, 4) sums to 2 and is magenta again.
            const bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
            std::uint8_t* p = &image.rgba[(y * kSide + x) * 4];
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    return image;
}

}  // namespace

Texture::Texture(std::string name, Image image, bool placeholder)
    : name_(std::move(name)), image_(std::move(image)), placeholder_(placeholder), id_(nextTextureId()) {}

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

// Made on first use and owned by the cache; a caller that keeps the pointer must retain it. After
// clear, the next call makes a new one.
Texture* TextureCache::placeholder() {
    if (!placeholder_) placeholder_ = new Texture("<placeholder>", placeholderImage(), true);
    return placeholder_;
}

Texture* TextureCache::addImage(const std::string& fileName, const std::string& namedBy) {
    // A name is loaded once: until clear, later calls get the same texture, or the same
    // placeholder, without going back to the files.
    if (auto found = textures_.find(fileName); found != textures_.end()) return found->second;

    const std::string namedByClause = namedBy.empty() ? "" : ", named by " + namedBy;
    // Points into namedByClause, which therefore has to outlive every log call below.
    const char* const by = namedByClause.c_str();
    Texture* texture = nullptr;
    const AssetFile file = AssetFiles::instance().load(fileName);
    switch (file.status) {
        case AssetFile::Status::Missing:
            logError("missing file \"%s\": no such image in the asset search path%s", fileName.c_str(), by);
            break;
        case AssetFile::Status::TooLarge:
            logError("image file too large \"%s\": %ju bytes, over the read cap of %zu bytes%s", fileName.c_str(),
                     file.size, kMaxAssetFileBytes, by);
            break;
        case AssetFile::Status::Unreadable:
            logError("unreadable image file \"%s\": it is in the asset search path but cannot be read%s",
                     fileName.c_str(), by);
            break;
        case AssetFile::Status::Read:
            if (auto image = decodePng(file.bytes))
                texture = new Texture(fileName, std::move(*image), false);
            else
                reportUndecodable(fileName, file.bytes, by);
            break;
    }
    if (!texture) {
        // Remember the failure under the name, so the error is written once.
        texture = placeholder();
        // The map entry needs a reference of its own beside the one placeholder_ holds, since
        // clear releases both. Two failed names make three references, and clear gives back three.
        texture->retain();
    }
    textures_.emplace(fileName, texture);
    return texture;
}

// Unlike addImage, a failed decode is neither logged nor remembered: the caller gets null and may
// try the key again. If the key is already present, the new bytes are ignored. Keys share one map
// with file names, so an image added here under a file's name is what addImage then returns for
// it.
Texture* TextureCache::addImageFromMemory(const std::string& key, std::span<const std::uint8_t> pngBytes) {
    if (auto found = textures_.find(key); found != textures_.end()) return found->second;
    auto image = decodePng(pngBytes);
    if (!image) return nullptr;
    Texture* texture = new Texture(key, std::move(*image), false);
    textures_.emplace(key, texture);
    return texture;
}

void TextureCache::clear() {
    // Gives back only the cache's own references: a texture that a sprite has retained lives on,
    // and asking for its name again loads a separate one.
    for (auto& [name, texture] : textures_) texture->release();
    textures_.clear();
    if (placeholder_) {
        placeholder_->release();
        placeholder_ = nullptr;
    }
}

}  // namespace eng
