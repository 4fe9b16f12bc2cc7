// Writes an RGBA image as a PNG file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace desktop {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;   // rows top to bottom, 4 bytes a pixel
};

// False with `error` saying why (cannot create the file, libpng failed).
bool writePng(const std::string& path, const Pixels& pixels, std::string& error);

}  // namespace desktop
