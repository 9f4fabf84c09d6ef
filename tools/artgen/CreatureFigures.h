#pragma once

#include "Figure.h"
#include "Stride.h"

// The creatures, each built in its own frame, facing along +forward, on
// the ground at the origin. Their sizes are only relative: the sheet scales
// every creature to fill its frames.
void poseHero(Figure& figure, const Stride& stride);
void poseWolf(Figure& figure, const Stride& stride);
void poseBoar(Figure& figure, const Stride& stride);
void poseBeetle(Figure& figure, const Stride& stride);
