/*
 * Sizes a sheet's image: three 47-pixel columns with two one-pixel gaps need 143 pixels, so 256.
 */
#include "FrameGrid.h"

int FrameGrid::imageWidth() const
{
    return powerOfTwoAtLeast(columns * (width + 1) - 1);
}

int FrameGrid::imageHeight() const
{
    return powerOfTwoAtLeast(rows * (height + 1) - 1);
}

int powerOfTwoAtLeast(int size)
{
    int power = 2;
    while (power < size)
        power *= 2;
    return power;
}
