#include "FigureRenderer.h"
#include "FoodFrames.h"
#include "Random.h"
#include "Rig.h"
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int corpseWidth = 127;
constexpr int corpseHeight = 63;

const Ink corpseInk{2.2f, 1.1f, 3.0f, {0.12f, 0.1f, 0.1f, 1}};

// A four-legged body lying on its left side, legs stretched toward the viewer,
// in dull grey-brown, with a cross for an eye.
Raster bodyFrame()
{
    const Material hide{rgb(136, 118, 102)};
    const Material belly{rgb(172, 156, 138)};
    const Material dark{rgb(100, 86, 76)};
    const Material paw{rgb(78, 68, 60)};
    Figure figure;
    // Facing right on screen; the rig's right side faces the viewer.
    const Rig rig(figure, 0);
    rig.shadow({0, 2, 0}, 50, 24, 0.4f);
    rig.blob({0, 0, 12}, {32, 14, 12}, hide);
    rig.blob({2, 6, 8}, {24, 8, 6}, belly);
    rig.blob({37, 1, 11}, {12, 11, 10}, hide);
    rig.blob({48, 2, 8}, {7.5f, 6, 5}, belly);
    rig.blob({31, -3, 20}, {6, 3, 4}, dark, -0.6f);
    // Stretched out: the forelegs reach forward, the hind legs back.
    for (const float along : {1.0f, -1.0f})
        for (const float spread : {-3.5f, 3.5f}) {
            const Local hip{20 * along + spread, 7, 8};
            const Local end{34 * along + 2.5f * spread, 21 - spread * along * 0.6f, 6};
            rig.limb(hip, end, 4, dark);
            rig.blob(end, {4.5f, 4.5f, 4}, paw);
        }
    rig.limb({-31, 2, 13}, {-45, 9, 5}, 3.5f, dark);

    const Framing framing = fitInto(boundsOf(figure), corpseWidth / 2.0f, 18, 88, 28);
    Raster frame = renderFigure(figure, corpseWidth, corpseHeight, framing, corpseInk);
    // The closed eye, on the side of the head toward the viewer.
    const PixelPoint eye = pixelAt(framing, rig.at({40, 7.5f, 16}));
    const float arm = 2.2f;
    const Rgba ink = corpseInk.colour;
    drawLine(frame, eye.x - arm, eye.y - arm, eye.x + arm, eye.y + arm, 1.3f, ink);
    drawLine(frame, eye.x - arm, eye.y + arm, eye.x + arm, eye.y - arm, 1.3f, ink);
    return frame;
}

// A pool of blood seen flat on the ground, with splashes around it: white,
// a little darker toward the middle, with soft edges. It is wider than the
// body, so that it shows on both sides of it.
Raster stainFrame()
{
    Raster frame(corpseWidth, corpseHeight);
    const float cx = corpseWidth / 2.0f;
    const float cy = 51;
    const float rx = 48;
    const float ry = 9;
    Random random(131);
    const float waves[3] = {random.range(0, 6.3f), random.range(0, 6.3f), random.range(0, 6.3f)};
    for (int y = 0; y < corpseHeight; ++y)
        for (int x = 0; x < corpseWidth; ++x) {
            const float dx = (x + 0.5f - cx) / rx;
            const float dy = (y + 0.5f - cy) / ry;
            const float angle = std::atan2(dy, dx);
            const float edge = 1 + 0.14f * std::sin(3 * angle + waves[0]) + 0.09f * std::sin(5 * angle + waves[1]) +
                               0.06f * std::sin(9 * angle + waves[2]);
            const float d = std::sqrt(dx * dx + dy * dy) / edge;
            if (d >= 1)
                continue;
            const float soft = std::clamp((1 - d) / 0.22f, 0.0f, 1.0f);
            frame.blend(x, y, scaled(rgb(255, 255, 255), 0.9f + 0.1f * d), 0.92f * soft);
        }
    for (int i = 0; i < 14; ++i) {
        const float angle = random.range(0, 6.2832f);
        const float reach = random.range(1.05f, 1.45f);
        const float size = random.range(1.2f, 3.2f);
        // Kept off the frame's edges, where the stain must fade out.
        const float margin = size + 2;
        const float x = std::clamp(cx + std::cos(angle) * rx * reach, margin, corpseWidth - margin);
        const float y = std::clamp(cy + std::sin(angle) * ry * reach * 1.3f, margin, corpseHeight - margin);
        fillEllipse(frame, x, y, size, size * 0.55f, withAlpha(rgb(255, 255, 255), 0.85f));
    }
    return frame;
}

} // namespace

FrameGrid corpseGrid()
{
    return {corpseWidth, corpseHeight, 2, 1};
}

Raster corpseFrame(int, int column)
{
    return column == 0 ? bodyFrame() : stainFrame();
}
