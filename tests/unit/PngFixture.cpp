#include "PngFixture.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <sys/stat.h>

namespace {

void makeParents(const std::string& path)
{
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0755);
}

// libpng reports errors by longjmp: nothing with a destructor lives in this frame.
bool encode(FILE* file, int width, int height, const Rgba* pixels)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int row = 0; row < height; ++row)
        png_write_row(png, reinterpret_cast<png_const_bytep>(pixels + row * width));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

bool writePng(const std::string& path, int width, int height, const std::vector<Rgba>& pixels)
{
    static_assert(sizeof(Rgba) == 4, "pixels are written as packed RGBA bytes");
    EXPECT_EQ(pixels.size(), static_cast<size_t>(width * height)) << path;
    if (pixels.size() != static_cast<size_t>(width * height))
        return false;
    makeParents(path);
    FILE* file = std::fopen(path.c_str(), "wb");
    EXPECT_NE(file, nullptr) << path;
    if (!file)
        return false;
    const bool written = encode(file, width, height, pixels.data());
    EXPECT_EQ(std::fclose(file), 0) << path;
    EXPECT_TRUE(written) << path;
    return written;
}
