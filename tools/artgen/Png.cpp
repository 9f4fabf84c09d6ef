#include "Png.h"

#include "core/Debug.h"

#include <png.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

unsigned char toByte(float channel)
{
    return static_cast<unsigned char>(std::lround(std::fmax(0.0f, std::fmin(1.0f, channel)) * 255));
}

// libpng reports errors by longjmp back to this frame, which therefore holds
// no C++ objects: the rows are prepared by the caller.
bool encode(FILE* file, png_bytep* rows, png_uint_32 width, png_uint_32 height)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool writePng(const Raster& raster, const std::string& path)
{
    const int width = raster.width();
    std::vector<unsigned char> bytes(static_cast<size_t>(width * raster.height() * 4));
    std::vector<png_bytep> rows(static_cast<size_t>(raster.height()));
    for (int y = 0; y < raster.height(); ++y) {
        rows[static_cast<size_t>(y)] = &bytes[static_cast<size_t>(y * width * 4)];
        for (int x = 0; x < width; ++x) {
            const Rgba& pixel = raster.at(x, y);
            unsigned char* out = rows[static_cast<size_t>(y)] + x * 4;
            // Fully transparent pixels are stored as transparent black.
            const bool clear = toByte(pixel.a) == 0;
            out[0] = clear ? 0 : toByte(pixel.r);
            out[1] = clear ? 0 : toByte(pixel.g);
            out[2] = clear ? 0 : toByte(pixel.b);
            out[3] = toByte(pixel.a);
        }
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        debug(1, "Could not open " + path + " for writing.\n");
        return false;
    }
    const bool encoded = encode(file, rows.data(), static_cast<png_uint_32>(width),
                                static_cast<png_uint_32>(raster.height()));
    const bool closed = std::fclose(file) == 0;
    if (!encoded || !closed) {
        debug(1, "Could not write " + path + ".\n");
        return false;
    }
    return true;
}

std::optional<Raster> readPng(const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        debug(1, "Could not read " + path + ": " + image.message + "\n");
        return std::nullopt;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) {
        debug(1, "Could not read " + path + ": " + image.message + "\n");
        png_image_free(&image);
        return std::nullopt;
    }
    Raster raster(static_cast<int>(image.width), static_cast<int>(image.height));
    const unsigned char* in = bytes.data();
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x, in += 4)
            raster.at(x, y) = {in[0] / 255.0f, in[1] / 255.0f, in[2] / 255.0f, in[3] / 255.0f};
    return raster;
}
