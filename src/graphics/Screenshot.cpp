#include "graphics/Screenshot.h"

#include <png.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csetjmp>
#include <cstring>
#include <vector>

bool fileExists(const char* path)
{
    struct stat info;
    // lstat: a link counts as taken, so a name is never reached through one.
    return lstat(path, &info) == 0;
}

void nextScreenshotName(char* buffer)
{
    for (int n = 1; n <= 1000; ++n) {
        std::snprintf(buffer, 50, "screenshot%03d.png", n);
        if (!fileExists(buffer))
            return;
    }
    buffer[0] = '\0';
}

std::FILE* createNewFile(const char* path)
{
    // A name taken since the search, or a link put in its place, makes this
    // fail instead of overwriting or writing elsewhere.
    const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::perror("fopen error");
        return nullptr;
    }
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
        std::perror("fopen error");
        close(fd);
        unlink(path);
    }
    return file;
}

void flipRows(unsigned char* pixels, int rowBytes, int height)
{
    std::vector<unsigned char> spare(static_cast<std::size_t>(rowBytes));
    for (int i = 0; i < height / 2; ++i) {
        unsigned char* top = pixels + static_cast<std::size_t>(i) * rowBytes;
        unsigned char* bottom = pixels + static_cast<std::size_t>(height - 1 - i) * rowBytes;
        std::memcpy(spare.data(), top, spare.size());
        std::memcpy(top, bottom, spare.size());
        std::memcpy(bottom, spare.data(), spare.size());
    }
}

void makeOpaque(unsigned char* pixels, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        pixels[i * 4 + 3] = 255;
}

namespace {

void pngError(png_structp png, png_const_charp message)
{
    std::fprintf(stderr, "libpng: error: %s\n", message);
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp message)
{
    std::fprintf(stderr, "libpng: warning: %s\n", message);
}

int colourType(const SDL_Surface* surface)
{
    if (surface->format->palette)
        return PNG_COLOR_TYPE_PALETTE;
    return surface->format->Amask ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
}

// The libpng part. A libpng error comes back by longjmp to the setjmp here,
// so nothing between them owns an object with a destructor: the rows are
// made by the caller.
bool encode(std::FILE* file, SDL_Surface* surface, png_bytep* rows)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (!png) {
        std::printf("png_create_write_struct error!\n");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        std::printf("png_create_info_struct error!\n");
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface->w), static_cast<png_uint_32>(surface->h), 8,
                 colourType(surface), PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_set_packing(png);
    png_write_image(png, rows);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

int writePng(const char* path, std::FILE* file, SDL_Surface* surface)
{
    std::vector<png_bytep> rows(static_cast<std::size_t>(surface->h));
    for (int i = 0; i < surface->h; ++i)
        rows[static_cast<std::size_t>(i)] = static_cast<png_bytep>(surface->pixels) + i * surface->pitch;
    bool written = encode(file, surface, rows.data());
    // Data still buffered may fail only here (a full disk).
    if (std::fclose(file) != 0) {
        if (written)
            std::perror("fclose error");
        written = false;
    }
    if (written)
        return 0;
    std::remove(path);
    return -1;
}
