// Decoded images and the texture cache that loads each image file once.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/ref.hpp"

namespace eng {

// Straight (not premultiplied) RGBA, 8 bits a channel, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Decodes a PNG held in memory; nullopt when it is not a valid PNG or is
// larger than kMaxImagePixels.
std::optional<Image> decodePng(std::span<const std::uint8_t> bytes);
inline constexpr std::int64_t kMaxImagePixels = 16 * 1024 * 1024;

class Texture : public Ref {
public:
    Texture(std::string name, Image image, bool placeholder);

    const std::string& name() const { return name_; }
    int width() const { return image_.width; }
    int height() const { return image_.height; }
    const Image& image() const { return image_; }
    bool isPlaceholder() const { return placeholder_; }
    // A unique, never reused number a renderer may key its own copies by.
    std::uint64_t id() const { return id_; }

private:
    std::string name_;
    Image image_;
    bool placeholder_;
    std::uint64_t id_;
};

class TextureCache {
public:
    static TextureCache& instance();

    // The texture of an image file, loaded through the asset search path on
    // first use. A missing, unreadable, corrupt or oversized file (over the
    // read cap or kMaxImagePixels) gives the placeholder texture and one
    // error line naming the file and why (once per file); never null.
    // `namedBy`, when given, says what named the file (`particle file
    // "x.plist"`); the error line names it too.
    Texture* addImage(const std::string& fileName, const std::string& namedBy = {});
    // A texture decoded from memory under a key (embedded particle images);
    // null when the bytes are not a valid PNG.
    Texture* addImageFromMemory(const std::string& key, std::span<const std::uint8_t> pngBytes);
    Texture* placeholder();

    std::size_t size() const { return textures_.size(); }
    void clear();

private:
    std::map<std::string, Texture*> textures_;
    Texture* placeholder_ = nullptr;
};

}  // namespace eng
