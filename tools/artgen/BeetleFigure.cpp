#include "CreatureFigures.h"
#include "Legs.h"

#include <cmath>

namespace {

// A spot on the wing case: the point of the case's top above (forward,
// right), sunk a little so that only a dome of the spot shows.
void addSpot(const Rig& body, float forward, float right, const Material& material)
{
    const Local centre{-5, 0, 20};
    const Local radii{28, 21, 14};
    const float u = (forward - centre.forward) / radii.forward;
    const float v = right / radii.right;
    const float up = centre.up + radii.up * std::sqrt(std::fmax(0.0f, 1 - u * u - v * v));
    body.blob({forward, right, up - 1.2f}, {4, 4, 2.6f}, material);
}

} // namespace

// A big beetle: a glossy orange wing case with black spots and a seam,
// a black head with pale eyes, feelers and pincers, and six thin legs that
// walk in two sets of three.
void poseBeetle(Figure& figure, const Stride& stride)
{
    const Material shell{rgb(236, 150, 26), 0.9f};
    const Material black{rgb(34, 30, 40), 0.6f};
    const Material eye{rgb(238, 234, 212), 0.6f};
    const Rig ground(figure, stride.heading);
    const Rig body = ground.raised(1.0f * stride.bob());

    ground.shadow({0, 0, 0}, 38, 30, 0.45f);
    body.blob({-5, 0, 20}, {28, 21, 14}, shell);
    body.blob({-5, 0, 20.3f}, {28.3f, 1.4f, 14.4f}, black);
    for (const float side : {-1.0f, 1.0f}) {
        addSpot(body, 8, 9.5f * side, black);
        addSpot(body, -8, 13.5f * side, black);
        addSpot(body, -21, 7.5f * side, black);
    }
    body.blob({19, 0, 19}, {9, 15, 9.5f}, black);
    body.blob({29, 0, 17}, {7, 9, 6.5f}, black);
    for (const float side : {-1.0f, 1.0f}) {
        body.blob({31, 7 * side, 19}, {2.3f, 2.3f, 2.3f}, eye);
        body.limb({34, 4 * side, 14}, {41, 1.5f * side, 12.5f}, 1.8f, black);
        body.limb({34, 4.5f * side, 20}, {44, 12 * side, 31}, 1.3f, black);
        body.blob({44.5f, 12.5f * side, 31.5f}, {2.2f, 2.2f, 2.2f}, black);
    }

    // Three legs a side, bent at the knee; the front and hind legs of one
    // side step with the middle leg of the other.
    const float roots[3] = {14, 2, -10};
    const float spread[3] = {7, 0, -7};
    for (const float side : {-1.0f, 1.0f})
        for (int i = 0; i < 3; ++i) {
            const int pair = ((side < 0) == (i != 1)) ? 0 : 1;
            const float swing = stride.swing(pair);
            const float lift = stride.lift(pair);
            const Local root{roots[i], 12 * side, 13};
            const Local knee{roots[i] + spread[i] + 3 * swing, 25 * side, 19 + 4 * lift};
            const Local foot{roots[i] + 1.6f * spread[i] + 8 * swing, 31 * side, 1.5f + 5 * lift};
            body.limbBetween(body.at(root), body.at(knee), 2.4f, black);
            body.limbBetween(body.at(knee), ground.at(foot), 2, black);
        }
}
