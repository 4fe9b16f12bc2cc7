// libpng glue for the stand-in pack; every setting that could vary is pinned.
#include "png_codec.hpp"

#include <png.h>

#include <cstdio>
#include <memory>

namespace stand_in {
namespace {

// Converts between a Canvas and PNG data through libpng. Encoding collects the output in a byte
// vector through appendBytes, which finds that vector in libpng's I/O pointer; decoding reads a
// file and converts its pixels to 8-bit RGBA. libpng reports errors by jumping back to the setjmp
// point, so both functions free the libpng structs there and return an empty result.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Passed explicitly because libpng's default flush would treat the I/O pointer as a FILE, while
// here it points to a vector.
void flushNothing(png_structp) {}

}  // namespace

std::vector<std::uint8_t> encodePng(const Canvas& canvas) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return {};
    png_infop info = png_create_info_struct(png);
    // Entered when the info struct could not be made, and again whenever a later libpng call
    // fails. Any bytes already collected in out are dropped.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, appendBytes, flushNothing);
    png_set_compression_level(png, 9);
    png_set_compression_strategy(png, 0);  // Z_DEFAULT_STRATEGY
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.width()), static_cast<png_uint_32>(canvas.height()), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    const auto& pixels = canvas.rgba();
    // Canvas rows are packed RGBA with no padding, the layout declared in the header, so they can
    // go to libpng without conversion.
    const std::size_t stride = static_cast<std::size_t>(canvas.width()) * 4;
    for (int y = 0; y < canvas.height(); ++y)
        png_write_row(png, const_cast<png_bytep>(pixels.data() + stride * y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::optional<Canvas> decodePngFile(const std::string& path) {
    // Closes the file on each return path, including the one taken after a decoding error.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return std::nullopt;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return std::nullopt;
    png_infop info = png_create_info_struct(png);
    // Declared before setjmp so that a decoding error still destroys them.
    std::optional<Canvas> result;
    std::vector<std::uint8_t> row;
    std::vector<png_bytep> rows;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    // Palettes, low bit depths and transparency chunks are expanded, 16-bit samples cut to 8, and
    // grey turned into RGB. These requests must come before png_read_update_info, because the
    // stride below relies on four bytes per pixel.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Adds an opaque alpha only where the image has none; existing transparency is kept.
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const int width = static_cast<int>(png_get_image_width(png, info));
    const int height = static_cast<int>(png_get_image_height(png, info));
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    row.resize(stride * height);
    rows.resize(static_cast<std::size_t>(height));
    // The buffer has its final size by now. Resizing it later could move it and leave these row
    // pointers dangling.
    for (int y = 0; y < height; ++y) rows[y] = row.data() + stride * y;
    png_read_image(png, rows.data());
    result.emplace(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = rows[y] + x * 4;
            result->setPixel(x, y, {p[0], p[1], p[2], p[3]});
        }
    png_destroy_read_struct(&png, &info, nullptr);
    return result;
}

}  // namespace stand_in
