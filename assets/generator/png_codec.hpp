// PNG encoding with fixed settings (same pixels, same bytes) and decoding
// for the tools that read the pack back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "canvas.hpp"

namespace stand_in {

// Eight-bit RGBA, fixed compression level and filter, no time or text chunks.
std::vector<std::uint8_t> encodePng(const Canvas& canvas);
std::optional<Canvas> decodePngFile(const std::string& path);

}  // namespace stand_in
