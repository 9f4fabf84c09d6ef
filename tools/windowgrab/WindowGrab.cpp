/*
 * Copies the on-screen part of a window into tightly packed RGB bytes, top row first. The
 * rectangle is clipped in window coordinates, fetched as one image, then converted pixel by pixel
 * through the channel masks. The output is touched only after the fetch succeeds, so a failure
 * leaves it unchanged.
 */
#include "WindowGrab.h"

#include "core/Debug.h"

#include <X11/Xutil.h>

#include <algorithm>

namespace {

// Scales the bits of one channel of a pixel to 0..255, whatever the visual's
// channel layout.
unsigned char channel(unsigned long pixel, unsigned long mask)
{
    // With an empty mask the loop below would find no set bit to stop at.
    if (!mask)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1))
        ++shift;
    const unsigned long maximum = mask >> shift;
    // Mask 0xF800 gives shift 11 and maximum 31, so a field value of 16 becomes 16 * 255 / 31 =
    // 131.
    return static_cast<unsigned char>(((pixel & mask) >> shift) * 255 / maximum);
}

} // namespace

bool grabWindow(Display* display, Window window, RgbImage* out)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
        debug(1, "The window is not shown.\n");
        return false;
    }
    // XGetImage refuses rectangles that reach outside the screen.
    int rootX = 0;
    int rootY = 0;
    Window child = None;
    XTranslateCoordinates(display, window, attributes.root, 0, 0, &rootX, &rootY, &child);
    // A 200 wide window at rootX -30 on a 1920 wide screen gives left 30 and width min(200, 1950)
    // - 30 = 170.
    const int left = std::max(0, -rootX);
    const int top = std::max(0, -rootY);
    const int width = std::min(attributes.width, WidthOfScreen(attributes.screen) - rootX) - left;
    const int height = std::min(attributes.height, HeightOfScreen(attributes.screen) - rootY) - top;
    if (width <= 0 || height <= 0) {
        debug(1, "The window lies outside the screen.\n");
        return false;
    }
    XImage* image = XGetImage(display, window, left, top, width, height, AllPlanes, ZPixmap);
    if (!image) {
        debug(1, "Reading the window failed.\n");
        return false;
    }
    out->width = width;
    out->height = height;
    out->pixels.resize(static_cast<size_t>(width) * height * 3);
    unsigned char* pixel = out->pixels.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned long value = XGetPixel(image, x, y);
            *pixel++ = channel(value, image->red_mask);
            *pixel++ = channel(value, image->green_mask);
            *pixel++ = channel(value, image->blue_mask);
        }
    }
    XDestroyImage(image);
    return true;
}
