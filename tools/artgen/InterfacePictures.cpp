/*
 * Draws the interface's boxes from one signed distance to a rounded rectangle. paintRoundedBox
 * samples that distance in each pixel to get the shares of fill and rim, and the picture functions
 * choose only sizes, colours and opacity. The box starts at the picture's top-left corner, so a
 * picture may be larger than its box.
 */
#include "InterfacePictures.h"

#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace {

// Distance of a point outside a rounded rectangle from its edge; negative inside.
float roundedDistance(float px, float py, float width, float height, float radius)
{
    // How far the point lies past the straight part of each side, measured from the centre. In a
    // 200 by 20 box with radius 4, the point (200, 10) gives 100 - 96 = 4 here and 0 below, so the
    // result is 4 + 0 - 4 = 0: on the edge.
    const float qx = std::max(std::fabs(px - width / 2) - (width / 2 - radius), 0.0f);
    const float qy = std::max(std::fabs(py - height / 2) - (height / 2 - radius), 0.0f);
    const float outside = std::sqrt(qx * qx + qy * qy);
    // Without this term the whole inner core would measure -radius; with it the distance keeps
    // falling toward the middle.
    const float inside = std::min(std::max(std::fabs(px - width / 2) - (width / 2 - radius),
                                           std::fabs(py - height / 2) - (height / 2 - radius)),
                                  0.0f);
    return outside + inside - radius;
}

// Paints the rounded rectangle's fill and a rim of the given thickness.
void paintRoundedBox(Raster& picture, int width, int height, float radius, float rim, Rgba fill, Rgba rimColour)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float inBox = coverage(x, y, [&](float px, float py) {
                return roundedDistance(px, py, width, height, radius) <= 0;
            });
            const float inRim = coverage(x, y, [&](float px, float py) {
                const float d = roundedDistance(px, py, width, height, radius);
                return d <= 0 && d > -rim;
            });
            // The fill gets only the share the rim leaves, so a half-transparent fill does not
            // show through under the rim's inner edge.
            if (fill.a > 0)
                picture.blend(x, y, fill, inBox - inRim);
            picture.blend(x, y, rimColour, inRim);
        }
}

// A dark rounded panel with a light rim at the top left of the picture.
Raster darkPanel(int pictureWidth, int pictureHeight, int width, int height, float opacity)
{
    Raster picture(pictureWidth, pictureHeight);
    paintRoundedBox(picture, width, height, 8, 2, withAlpha(rgb(24, 28, 36), opacity), rgb(150, 160, 175));
    return picture;
}

} // namespace

Raster panelPicture()
{
    return darkPanel(256, 128, panelWidth, panelHeight, 0.85f);
}

Raster helpPanelPicture()
{
    return darkPanel(256, 256, helpPanelWidth, helpPanelHeight, 0.92f);
}

Raster findingsPanelPicture()
{
    return darkPanel(1024, 256, findingsPanelWidth, findingsPanelHeight, 0.92f);
}

Raster barFramePicture()
{
    Raster picture(256, 32);
    paintRoundedBox(picture, barFrameWidth, barFrameHeight, 4, 2, Rgba{}, rgb(200, 205, 215));
    return picture;
}
