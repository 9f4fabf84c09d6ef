#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdio>

// The screenshot files: the names of the series screenshot001.png to
// screenshot1000.png in the working folder, and PNG writing.

// True when something (a file, a folder, a link, even a dangling one) has the name.
bool fileExists(const char* path);

// The first free name of the series into a buffer of 50 characters; the
// empty text when all 1000 are taken.
void nextScreenshotName(char* buffer);

// Creates the file for writing only when nothing has the name yet; a link is
// never followed. None on failure, with the reason on standard error.
std::FILE* createNewFile(const char* path);

// Turns rows of rowBytes upside down in place; an odd middle row stays.
void flipRows(unsigned char* pixels, int rowBytes, int height);

// Sets the alpha of count RGBA pixels to 255.
void makeOpaque(unsigned char* pixels, std::size_t count);

// Writes the surface as a PNG image into file, which it closes. Returns 0 on
// success, -1 on failure, after a message on standard error and the removal
// of path, the partly written file. Safe to run on a thread of its own.
int writePng(const char* path, std::FILE* file, SDL_Surface* surface);
