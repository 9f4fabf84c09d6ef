/*
 * Finds light text on a dark ground by sliding the font's own rasterization over a grab and
 * scoring it at each position. findText builds the coverage mask with clear columns on both sides,
 * and matchAt compares the pixels under it with the blend of background and white that the mask
 * predicts. The position whose weaker share is highest wins, and found() in the header judges it.
 * interfaceFont supplies the fonts and keeps them for the life of the process.
 */
#include "TextMatch.h"

#include "graphics/Font.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace {

// How far a pixel may be from the blend of text and background: the
// background of a panel or of the map is not quite even.
constexpr int tolerance = 48;
// Clear columns beside the text, so that a longer text beginning with the
// one looked for does not match.
constexpr int margin = 3;

// A pixel counts as light only when all three channels are: pure red reads as 0, white as 255.
int darkestChannel(const unsigned char* pixel)
{
    return std::min({pixel[0], pixel[1], pixel[2]});
}

// Works in two passes, because the expected value of each pixel needs the mean background first.
// The caller keeps the whole mask inside the picture.
TextMatch matchAt(const RgbImage& picture, const std::vector<unsigned char>& coverage, int width, int height, int left,
                  int top)
{
    TextMatch match;
    match.x = left;
    match.y = top;
    double backgroundSum = 0;
    int clear = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (coverage[static_cast<std::size_t>(y) * width + x] == 0) {
                backgroundSum += darkestChannel(picture.at(left + x, top + y));
                ++clear;
            }
    match.background = clear ? backgroundSum / clear : 0;
    int ink = 0;
    int inkShown = 0;
    int clearShown = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int alpha = coverage[static_cast<std::size_t>(y) * width + x];
            // Coverage blends from the background to white: with a background of 40, alpha 128
            // expects about 148 and alpha 255 expects 255.
            const double expected = match.background + (255 - match.background) * alpha / 255.0;
            const bool shown = std::abs(darkestChannel(picture.at(left + x, top + y)) - expected) <= tolerance;
            // Faint edge pixels, alpha 1 to 127, count for neither share, as they differ too
            // little from the background to tell ink from none.
            if (alpha == 0) {
                clearShown += shown;
            } else if (alpha >= 128) {
                ++ink;
                inkShown += shown;
            }
        }
    match.inkShare = ink ? static_cast<double>(inkShown) / ink : 0;
    match.clearShare = clear ? static_cast<double>(clearShown) / clear : 0;
    return match;
}

} // namespace

TextMatch findText(const RgbImage& picture, const Font& font, const std::string& text, const Area& area)
{
    const TextSize textSize = font.measureText(text);
    std::vector<unsigned char> inked(static_cast<std::size_t>(textSize.width) * textSize.height, 0);
    font.rasterize(text, textSize.width, &inked);
    const TextSize size = {textSize.width + 2 * margin, textSize.height};
    std::vector<unsigned char> coverage(static_cast<std::size_t>(size.width) * size.height, 0);
    for (int y = 0; y < textSize.height; ++y)
        std::copy_n(&inked[static_cast<std::size_t>(y) * textSize.width], textSize.width,
                    &coverage[static_cast<std::size_t>(y) * size.width + margin]);
    TextMatch best;
    // The last left edge at which the mask still fits both area and picture; when it does not fit
    // at all, the loops never run and the default match at (-1, -1) is returned.
    const int right = std::min(area.left + area.width, picture.width) - size.width;
    const int bottom = std::min(area.top + area.height, picture.height) - size.height;
    for (int top = std::max(area.top, 0); top <= bottom; ++top)
        for (int left = std::max(area.left, 0); left <= right; ++left) {
            const TextMatch match = matchAt(picture, coverage, size.width, size.height, left, top);
            // The smaller share decides, so a bare dark patch, with every clear pixel right but no
            // ink, scores 0. On a tie the topmost, then leftmost, position stays.
            if (std::min(match.inkShare, match.clearShare) > std::min(best.inkShare, best.clearShare)) {
                best = match;
                // The match starts at the clear columns, so step over them to the text itself.
                best.x += margin;
            }
        }
    return best;
}

const Font& interfaceFont(int size)
{
    static std::map<int, std::unique_ptr<Font>> fonts;
    // A new size gets an empty slot here, filled through the reference. The map holds pointers, so
    // fonts handed out earlier stay where they are.
    std::unique_ptr<Font>& font = fonts[size];
    if (!font) {
        font = std::make_unique<Font>();
        font->load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", size);
    }
    return *font;
}
