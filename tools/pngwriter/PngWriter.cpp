/*
 * Checks the arguments, opens the file and streams the pixels through libpng one row at a time,
 * straight from the caller's buffer. The public function owns the open file and its removal on
 * disk, while the helper owns just the libpng structures and frees them on every way out. A file
 * that fails to encode or to close is removed rather than left half written.
 */
#include "PngWriter.h"

#include <png.h>

#include <cstdio>

namespace {

// libpng reports errors by longjmp back into this frame, so it holds nothing
// that needs a destructor.
bool encode(FILE* file, int width, int height, int channels, const unsigned char* pixels)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Must come before the calls below: an error in one of them returns here with a non-zero
    // value.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, channels == 4 ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Widened before multiplying, so row offsets are not computed in int: 20000 by 30000 RGBA is
    // 2.4 billion bytes.
    const size_t rowBytes = static_cast<size_t>(width) * channels;
    for (int y = 0; y < height; ++y)
        png_write_row(png, pixels + y * rowBytes);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool writePng(const std::string& path, int width, int height, int channels, const unsigned char* pixels)
{
    if (width <= 0 || height <= 0 || (channels != 3 && channels != 4) || !pixels) {
        std::fprintf(stderr, "No picture to write to %s\n", path.c_str());
        return false;
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "Could not open %s for writing.\n", path.c_str());
        return false;
    }
    const bool encoded = encode(file, width, height, channels, pixels);
    // Closing flushes buffered bytes, so a full disk may show up only here.
    const bool closed = std::fclose(file) == 0;
    if (!encoded || !closed) {
        std::remove(path.c_str());
        std::fprintf(stderr, "Writing %s failed.\n", path.c_str());
        return false;
    }
    return true;
}
