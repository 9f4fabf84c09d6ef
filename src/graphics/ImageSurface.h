#pragma once

#include <SDL.h>

// Takes a surface as the image loader gave it and gives the 32-bit surface
// with alpha that textures are made from, freeing the loaded one when it is
// not the same; none, with the loaded one freed, when it cannot be made.
SDL_Surface* textureSurface(SDL_Surface* loaded);
