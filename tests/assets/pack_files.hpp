// Test helpers: reading pack files and the sizes of pack images.
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace pack_test {

inline std::string packPath(const std::string& name) { return std::string(MAKEOVER_PACK_DIR) + "/" + name; }

inline std::optional<std::vector<std::uint8_t>> readPackFile(const std::string& name) {
    std::ifstream in(packPath(name), std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct ImageSize {
    int width = 0, height = 0;
};

// The width and height from a PNG's IHDR chunk; nullopt when the file is
// missing or does not start like a PNG.
inline std::optional<ImageSize> packImageSize(const std::string& name) {
    std::ifstream in(packPath(name), std::ios::binary);
    std::uint8_t head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (int i = 0; i < 8; ++i)
        if (head[i] != kSignature[i]) return std::nullopt;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return std::nullopt;
    auto be32 = [&](int at) {
        return static_cast<int>((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]);
    };
    return ImageSize{be32(16), be32(20)};
}

}  // namespace pack_test
