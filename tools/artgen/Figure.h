#pragma once

#include "Colour.h"
#include "Solid.h"
#include "Vec3.h"

#include <memory>
#include <vector>

// How a surface looks: its colour and the strength of its glossy highlight
// (0 for a matt surface).
struct Material {
    Rgba colour;
    float shine = 0;
};

struct FigurePart {
    std::shared_ptr<const Solid> solid;
    Material material;
};

// A soft shadow on the ground: an ellipse with perpendicular half-axes
// along and across, darkest at its centre.
struct GroundShadow {
    Vec3 centre;
    Vec3 along;
    Vec3 across;
    float strength;
};

// A unit's figure in one pose: the solids it is built of, and its shadows.
class Figure {
public:
    void add(std::shared_ptr<const Solid> solid, Material material);
    void addShadow(const GroundShadow& shadow);

    const std::vector<FigurePart>& parts() const { return solids; }
    const std::vector<GroundShadow>& shadows() const { return groundShadows; }

private:
    std::vector<FigurePart> solids;
    std::vector<GroundShadow> groundShadows;
};
