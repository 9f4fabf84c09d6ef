#pragma once

// What a bar widget's config gives the bar: the top picture's rectangle
// corner in its image, the bar's height and its colour.
struct BarSettings {
    int topImgX = 0;
    int topImgY = 0;
    int barHeight = 0;
    int red = 0;
    int green = 0;
    int blue = 0;
};
