/*
 * Builds the boar from overlapping blobs and limbs on two rigs: the body rig rises and falls with
 * the stride's bob, while the shadow stays on the ground rig. The legs are given both, and the
 * stride moves only the bob, the legs and the tail.
 */
#include "CreatureFigures.h"
#include "Legs.h"

// A stocky brown boar: a heavy body on short legs, a dark bristled ridge,
// a pink snout with white tusks.
void poseBoar(Figure& figure, const Stride& stride)
{
    const Material hide{rgb(128, 86, 54)};
    const Material bristles{rgb(62, 40, 26)};
    const Material snout{rgb(190, 128, 104)};
    const Material nose{rgb(226, 160, 148)};
    const Material tusk{rgb(248, 242, 220), 0.5f};
    const Material hoof{rgb(40, 30, 26)};
    const Material eye{rgb(18, 14, 12), 0.9f};
    const Rig ground(figure, stride.heading);
    const Rig body = ground.raised(1.5f * stride.bob());

    ground.shadow({2, 0, 0}, 40, 22, 0.45f);
    body.blob({-4, 0, 31}, {29, 17, 18}, hide);
    body.blob({12, 0, 34}, {17, 17, 19}, hide);
    // Later solids may sink into earlier ones, since the renderer keeps the nearest surface at
    // each point; here only the top of the ridge shows above the hide.
    body.blob({2, 0, 47}, {23, 5, 7}, bristles, -0.1f);
    body.blob({30, 0, 29}, {13, 12, 12.5f}, hide, -0.35f);
    body.blob({42, 0, 23.5f}, {7.5f, 7, 6.5f}, snout, -0.2f);
    body.blob({48.5f, 0, 22.5f}, {2, 5.2f, 4.6f}, nose, -0.2f);
    for (const float side : {-1.0f, 1.0f}) {
        body.limb({43, 5 * side, 19}, {46, 7.5f * side, 27.5f}, 1.8f, tusk);
        body.blob({25, 8 * side, 41}, {3.2f, 3.6f, 6}, bristles, -0.5f);
        body.blob({35, 7.2f * side, 33.5f}, {1.8f, 1.8f, 1.8f}, eye);
    }

    const LegShape leg{8, 5, 5, hide, {5, 4.5f, 3.5f}, hoof};
    for (const float side : {-1.0f, 1.0f}) {
        // Diagonal legs step together: on side -1 the front leg takes pair 0 and the hind leg pair
        // 1, on side 1 the reverse.
        const int pair = side < 0 ? 0 : 1;
        addLeg(body, ground, {16, 10 * side, 20}, pair, stride, leg);
        addLeg(body, ground, {-19, 10.5f * side, 22}, 1 - pair, stride, leg);
    }

    // The tail's end and its tuft use the same sideways swing, so the tuft stays attached.
    body.limb({-32, 0, 38}, {-37, 1.5f * stride.swing(0), 31}, 2, bristles);
    body.blob({-38, 1.5f * stride.swing(0), 29}, {3, 2.5f, 3.5f}, bristles);
}
