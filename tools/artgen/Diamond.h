#pragma once

// Where a map cell's ground lies in a tile picture. A picture is
// tileSize square; the cell's diamond, tileSize wide and half as high,
// fills its bottom half: corners at (32, 32) top, (0, 48) left, (64, 48)
// right and (32, 64) bottom for a tile size of 64.
constexpr int tileSize = 64;

// A position in units of the map grid, measured from the diamond's centre:
// a grows toward the neighbour at grid x + 1 (right and up), b toward the
// neighbour at grid y + 1 (left and up). The diamond is |a| < 1/2, |b| < 1/2.
struct LatticePoint {
    float a;
    float b;
};

// A point in a tile picture, in pixels from its top-left corner, y downward.
struct Point {
    float x;
    float y;
};

LatticePoint latticeAt(Point point);
Point pointAt(LatticePoint point);

// Whether the centre of pixel (x, y) lies inside the diamond. No pixel
// centre lies on an edge, so neighbouring cells share out the pixels
// between them exactly: no gap and no overlap.
bool insideDiamond(int x, int y);
