#pragma once

#include "Raster.h"

// One function per tile picture, each tileSize square. Ground pictures fill
// the diamond edge to edge; the standing ones (flowers, rock) are drawn over
// a back tile and leave the ground transparent.
Raster grassPicture();
Raster darkGrassPicture();
Raster lightGrassPicture();
Raster dryGrassPicture();
Raster dirtPathPicture();
Raster stonyGroundPicture();
Raster sandPicture();
Raster shallowWaterPicture();
Raster deepWaterPicture();
Raster missingArtPicture();
Raster flowersPicture();
Raster tallGrassPicture();
Raster reedsPicture();
Raster pebblesPicture();
Raster rockPicture();
