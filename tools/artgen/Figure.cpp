/*
 * Collects a pose's solids and shadows in the order they are added.
 */
#include "Figure.h"

void Figure::add(std::shared_ptr<const Solid> solid, Material material)
{
    solids.push_back({std::move(solid), material});
}

void Figure::addShadow(const GroundShadow& shadow)
{
    groundShadows.push_back(shadow);
}
