#include "CreatureFigures.h"
#include "Legs.h"

// The player's creature: a small figure in bright blue and white, with a
// blue hood and tassel, a white cape on its back, white gloves and boots,
// so that it stands out among the wild creatures from every side.
void poseHero(Figure& figure, const Stride& stride)
{
    const Material blue{rgb(40, 120, 252), 0.35f};
    const Material deepBlue{rgb(28, 62, 176)};
    const Material white{rgb(248, 248, 252)};
    const Material skin{rgb(252, 222, 194)};
    const Material eye{rgb(22, 26, 50), 0.8f};
    const Rig ground(figure, stride.heading);
    const Rig body = ground.raised(2.5f * stride.bob());

    ground.shadow({0, 0, 0}, 17, 15, 0.45f);
    const LegShape leg{9, 6, 5, deepBlue, {7.5f, 5, 4.5f}, white};
    for (const float side : {-1.0f, 1.0f}) {
        const int pair = side < 0 ? 0 : 1;
        addLeg(body, ground, {0, 6.5f * side, 30}, pair, stride, leg);
        // Each arm swings against the leg of its side.
        const Local hand{-9 * stride.swing(pair), 17.5f * side, 37};
        body.limb({0, 14.5f * side, 54}, hand, 4.3f, blue);
        body.blob(hand, {4.8f, 4.8f, 4.8f}, white);
    }
    body.blob({0, 0, 45}, {11, 14, 16}, blue);
    body.blob({0, 0, 37}, {11.6f, 14.6f, 3.2f}, white);
    body.blob({-10.5f, 0, 49}, {3.5f, 14, 19}, white, 0.12f);
    body.blob({1.5f, 0, 71}, {12.5f, 12.5f, 12.5f}, skin);
    body.blob({-3.5f, 0, 73}, {13.5f, 13.8f, 13.5f}, blue);
    body.blob({-11, 0, 85.5f}, {4.8f, 4.8f, 4.8f}, white);
    for (const float side : {-1.0f, 1.0f})
        body.blob({12.6f, 4.2f * side, 72}, {1.5f, 1.9f, 2.8f}, eye);
}
