// PNG output through libpng.
#include "png_writer.hpp"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace desktop {
namespace {

// libpng reports errors by longjmp; keep everything it unwinds past trivial.
bool encode(std::FILE* file, const Pixels& pixels, std::string& error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) {
        error = "libpng cannot start";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // setjmp returns 0 on this pass; a libpng call that fails further down jumps back here with a
    // non-zero value, so one branch cleans up for all of them. It has to run before the first call
    // that can fail. Without an info struct the || skips setjmp and the same cleanup runs.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "libpng failed to encode the image";
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.width), static_cast<png_uint_32>(pixels.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const std::size_t stride = static_cast<std::size_t>(pixels.width) * 4;
    for (int row = 0; row < pixels.height; ++row)
        png_write_row(png, pixels.rgba.data() + stride * static_cast<std::size_t>(row));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writePng(const std::string& path, const Pixels& pixels, std::string& error) {
    // encode steps through rgba with no bounds check, so the exact size is settled here: a 2 by 3
    // image needs 24 bytes. The signs are tested first, as a negative int would become a huge
    // size_t.
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4) {
        error = "no image to write";
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = std::string("cannot write '") + path + "': " + std::strerror(errno);
        return false;
    }
    const bool encoded = encode(file, pixels, error);
    // Closing flushes what stdio still buffers, so a full disk may show up first here. If encode
    // failed, its own message is kept.
    if (std::fclose(file) != 0 && encoded) {
        error = std::string("cannot write '") + path + "': " + std::strerror(errno);
        return false;
    }
    if (!encoded) error = std::string("cannot write '") + path + "': " + error;
    return encoded;
}

}  // namespace desktop
