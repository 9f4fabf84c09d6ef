#include "graphics/ImageSurface.h"

SDL_Surface* textureSurface(SDL_Surface* loaded)
{
#ifdef __EMSCRIPTEN__
    // The browser's loader already gives RGBA pixels, and its conversion
    // needs the 2D canvas that a page drawn with GL has not.
    return loaded;
#else
    SDL_Surface* converted = SDL_DisplayFormatAlpha(loaded);
    SDL_FreeSurface(loaded);
    return converted;
#endif
}
