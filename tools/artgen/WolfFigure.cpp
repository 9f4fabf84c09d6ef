/*
 * Builds the wolf for one moment of its stride from blobs and limbs placed in a frame turned to
 * the stride's heading. The shadow goes through the ground rig, while trunk, head and tail go
 * through a rig raised by the bob; the legs are given both rigs.
 */
#include "CreatureFigures.h"
#include "Legs.h"

#include <cmath>

// A lean grey wolf: long legs, light chest and muzzle, pointed ears and a
// bushy tail that swings with its trot.
void poseWolf(Figure& figure, const Stride& stride)
{
    const Material fur{rgb(128, 130, 140)};
    const Material saddle{rgb(88, 90, 102)};
    const Material pale{rgb(218, 212, 200)};
    const Material nose{rgb(28, 26, 30), 0.7f};
    const Material eye{rgb(255, 200, 44), 0.8f};
    const Rig ground(figure, stride.heading);
    const Rig body = ground.raised(1.8f * stride.bob());

    ground.shadow({0, 0, 0}, 44, 17, 0.45f);
    body.blob({0, 0, 36}, {30, 13.5f, 13}, fur);
    body.blob({20, 0, 33}, {13, 11, 12.5f}, pale);
    body.blob({-3, 0, 42}, {25, 9.5f, 8}, saddle);
    body.limb({21, 0, 41}, {32, 0, 52}, 9, fur);
    body.blob({38, 0, 55}, {11, 10, 9.5f}, fur);
    body.blob({48, 0, 50.5f}, {9.5f, 5.5f, 5}, pale, -0.15f);
    body.blob({57, 0, 52}, {2.8f, 3, 2.5f}, nose);
    for (const float side : {-1.0f, 1.0f}) {
        body.blob({34, 5.5f * side, 65.5f}, {3.2f, 2.6f, 6.5f}, saddle, 0.2f);
        body.blob({46.5f, 5 * side, 57.5f}, {1.9f, 1.9f, 1.7f}, eye);
    }

    // Trot: the left front and right hind legs step together.
    const LegShape leg{11, 6, 4, fur, {5, 3.8f, 3}, saddle};
    for (const float side : {-1.0f, 1.0f}) {
        // Side -1 gives its front leg pair 0 and its hind leg pair 1, side +1 the reverse, so each
        // front leg shares a pair with the hind leg across the body.
        const int pair = side < 0 ? 0 : 1;
        body.blob({18, 8.5f * side, 35}, {7, 5.5f, 9}, fur);
        addLeg(body, ground, {19, 8.5f * side, 32}, pair, stride, leg);
        body.blob({-19, 9 * side, 33}, {9, 5.5f, 10}, fur);
        addLeg(body, ground, {-20, 9 * side, 31}, 1 - pair, stride, leg);
    }

    // The tip takes the full sway and the root half of it, which bends the tail: a swing of 1
    // moves them 3.5 and 1.75.
    const float wag = 3.5f * stride.swing(0);
    body.blob({-35, wag * 0.5f, 33}, {12, 6, 6}, fur, 0.9f);
    body.blob({-41, wag, 24}, {5.5f, 5, 5}, pale, 0.9f);
}
