// Writes small solid-colour PNGs into a fresh temporary folder, so tests can
// give sprites images of exact sizes without committed files.
#pragma once

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>
#include <cstdio>

namespace eng::testing {

class TempImageFolder {
public:
    TempImageFolder() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("makeover-images-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(path_);
    }
    ~TempImageFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempImageFolder(const TempImageFolder&) = delete;
    TempImageFolder& operator=(const TempImageFolder&) = delete;

    const std::string path() const { return path_.string(); }

    // A width × height PNG of one colour; returns its bare name.
    std::string addImage(const std::string& name, int width, int height, std::uint8_t r = 200, std::uint8_t g = 80,
                         std::uint8_t b = 40, std::uint8_t a = 255) {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
        for (std::size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = r;
            pixels[i + 1] = g;
            pixels[i + 2] = b;
            pixels[i + 3] = a;
        }
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(width);
        image.height = static_cast<png_uint_32>(height);
        image.format = PNG_FORMAT_RGBA;
        png_image_write_to_file(&image, (path_ / name).c_str(), 0, pixels.data(), 0, nullptr);
        return name;
    }

    // A file with arbitrary bytes (a corrupt image, say).
    std::string addRawFile(const std::string& name, const std::string& bytes) {
        FILE* f = std::fopen((path_ / name).c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        return name;
    }

private:
    std::filesystem::path path_;
};

}  // namespace eng::testing
