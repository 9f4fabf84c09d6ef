#pragma once

// The layout of a sprite sheet as the game cuts it: columns x rows frames
// of width x height pixels, row by row from the top-left corner, with one
// transparent pixel between neighbouring frames.
struct FrameGrid {
    int width;
    int height;
    int columns;
    int rows;

    int frameLeft(int column) const { return column * (width + 1); }
    int frameTop(int row) const { return row * (height + 1); }
    // The image holding the frames, padded to power-of-two sides.
    int imageWidth() const;
    int imageHeight() const;
};

int powerOfTwoAtLeast(int size);
