/*
 * Converts between Raster's float channels and 8-bit RGBA files. Writing packs the pixels row by
 * row and passes them to the writePng overload that takes bytes; reading uses libpng's simplified
 * interface, first the header, then the pixels.
 */
#include "Png.h"

#include "PngWriter.h"

#include "core/Debug.h"

#include <png.h>

#include <cmath>
#include <vector>

namespace {

unsigned char toByte(float channel)
{
    // Clamped first, because a value outside 0 to 255 would wrap in the cast; 0.5 becomes 127.5
    // and rounds to 128.
    return static_cast<unsigned char>(std::lround(std::fmax(0.0f, std::fmin(1.0f, channel)) * 255));
}

} // namespace

bool writePng(const Raster& raster, const std::string& path)
{
    const int width = raster.width();
    std::vector<unsigned char> bytes(static_cast<size_t>(width * raster.height() * 4));
    unsigned char* out = bytes.data();
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < width; ++x, out += 4) {
            const Rgba& pixel = raster.at(x, y);
            // Fully transparent pixels are stored as transparent black.
            const bool clear = toByte(pixel.a) == 0;
            // Judged by the rounded alpha, so an alpha of 0.001 also loses its colour.
            out[0] = clear ? 0 : toByte(pixel.r);
            out[1] = clear ? 0 : toByte(pixel.g);
            out[2] = clear ? 0 : toByte(pixel.b);
            out[3] = toByte(pixel.a);
        }
    return writePng(path, width, raster.height(), 4, bytes.data());
}

std::optional<Raster> readPng(const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        debug(1, "Could not read " + path + ": " + image.message + "\n");
        return std::nullopt;
    }
    // Set between the two calls, since the buffer size and the conversion both depend on it; other
    // PNG formats are thus read as four bytes per pixel.
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> bytes(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows from the top, as the loop below expects.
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
