/*
 * Draws a figure by casting a grid of rays, keeping the nearest part under each, and averaging the
 * shaded samples into pixels. The part numbers and distances kept with the samples then decide
 * where inner lines go, which must happen before the averaging discards them. The outline is grown
 * from the averaged alpha, and shadow, outline and body are blended in that order. Callers usually
 * measure a figure with boundsOf, turn the box into a Framing with fitInto, and pass that to
 * renderFigure.
 */
#include "FigureRenderer.h"

#include "View.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Rays per pixel along each side.
constexpr int samples = 4;

// The reach of an ellipse along an axis is the root of its half-axes' squared projections, so the
// box is tight even when the shadow is turned.
Span shadowSpan(const GroundShadow& shadow, Vec3 axis)
{
    const float a = dot(shadow.along, axis);
    const float b = dot(shadow.across, axis);
    const float reach = std::sqrt(a * a + b * b);
    const float middle = dot(shadow.centre, axis);
    return {middle - reach, middle + reach};
}

ScreenBox boxOf(Span horizontal, Span vertical)
{
    return {horizontal.low, vertical.low, horizontal.high, vertical.high};
}

// Light from the upper left, a little from the viewer's side.
Rgba shade(const Material& material, Vec3 normal)
{
    static const Vec3 light = normalised({-0.45f, -0.55f, 0.7f});
    static const Vec3 halfway = normalised(light + view::toViewer);
    // Surfaces facing away from the light count as 0 and keep the base brightness of 0.55.
    const float lit = std::max(0.0f, dot(normal, light));
    // Broad bands of light read better when the figure is drawn small.
    const float banded = std::floor(lit * 3 + 0.5f) / 3;
    // Bands are 0, 1/3, 2/3 and 1, softened by the smooth light: lit = 0.5 gives a band of 2/3 and
    // a factor of about 0.9. Full light gives 1.15, which scaled clamps at white.
    Rgba colour = scaled(material.colour, 0.55f + 0.6f * (0.55f * banded + 0.45f * lit));
    if (material.shine > 0) {
        // The high power keeps the highlight to a small spot where the normal nearly meets
        // halfway.
        const float gloss = std::pow(std::max(0.0f, dot(normal, halfway)), 28.0f) * material.shine;
        colour = mix(colour, rgb(255, 255, 255), std::min(1.0f, gloss));
    }
    return colour;
}

// How dark the shadows make the ground at a screen point, 0 to 1.
float shadowAt(const Figure& figure, float screenX, float screenY)
{
    const Vec3 ground = view::groundAt(screenX, screenY);
    // Shadows multiply the light left over, so overlaps darken without passing black: two of
    // strength 0.45 at their centres give 1 - 0.55 * 0.55, about 0.7.
    float light = 1;
    for (const GroundShadow& shadow : figure.shadows()) {
        const Vec3 offset = ground - shadow.centre;
        // Dividing by the squared length makes u and v reach 1 at the ellipse's rim, so neither
        // half-axis may have zero length.
        const float u = dot(offset, shadow.along) / dot(shadow.along, shadow.along);
        const float v = dot(offset, shadow.across) / dot(shadow.across, shadow.across);
        const float d = u * u + v * v;
        // d is the squared distance from the centre, and the squared falloff reaches 0 at the rim
        // without a visible edge.
        if (d < 1)
            light *= 1 - shadow.strength * (1 - d) * (1 - d);
    }
    return 1 - light;
}

// What one ray met: part is an index into the figure's parts, or -1 where the ray met nothing, in
// which case the other fields carry no meaning.
struct Sample {
    int part = -1;
    float distance = 0;
    Rgba colour;
};

// A part's rectangle in sample coordinates, so that a ray tests only the
// parts that can lie under it.
struct SampleBox {
    int left;
    int top;
    int right;
    int bottom;
};

// The samples of a frame, stored row by row. at does not check its arguments, so coordinates that
// may leave the grid go through contains first.
class SampleGrid {
public:
    SampleGrid(int width, int height) : width(width), height(height), samplesOf(static_cast<size_t>(width * height)) {}

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Sample& at(int x, int y) { return samplesOf[static_cast<size_t>(y * width + x)]; }
    const Sample& at(int x, int y) const { return samplesOf[static_cast<size_t>(y * width + x)]; }

    const int width;
    const int height;

private:
    std::vector<Sample> samplesOf;
};

SampleGrid castRays(const Figure& figure, int width, int height, const Framing& framing)
{
    SampleGrid grid(width * samples, height * samples);
    // Box i belongs to part i, so the two lists must keep the same order.
    std::vector<SampleBox> boxes;
    for (const FigurePart& part : figure.parts()) {
        const Span h = part.solid->span(view::right);
        const Span v = part.solid->span(view::up);
        const auto toSamples = [](float pixel) { return pixel * samples; };
        // Rounding outward keeps a part's edge samples in its box. Screen y points up and sample
        // rows run down, so the span's high end gives the top.
        boxes.push_back({static_cast<int>(std::floor(toSamples(framing.originX + h.low * framing.scale))),
                         static_cast<int>(std::floor(toSamples(framing.originY - v.high * framing.scale))),
                         static_cast<int>(std::ceil(toSamples(framing.originX + h.high * framing.scale))),
                         static_cast<int>(std::ceil(toSamples(framing.originY - v.low * framing.scale)))});
    }
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x) {
            // The ray goes through the centre of the sample, undoing the framing: pixel position
            // first, then figure units.
            const float screenX = ((x + 0.5f) / samples - framing.originX) / framing.scale;
            const float screenY = (framing.originY - (y + 0.5f) / samples) / framing.scale;
            const Ray ray = view::rayThrough(screenX, screenY);
            Sample& sample = grid.at(x, y);
            for (size_t i = 0; i < boxes.size(); ++i) {
                const SampleBox& box = boxes[i];
                if (x < box.left || x > box.right || y < box.top || y > box.bottom)
                    continue;
                const FigurePart& part = figure.parts()[i];
                const std::optional<Hit> hit = part.solid->hit(ray);
                // The nearest hit wins whatever the order of the parts; at equal distances the
                // earlier part stays.
                if (hit && (sample.part < 0 || hit->distance < sample.distance)) {
                    sample.part = static_cast<int>(i);
                    sample.distance = hit->distance;
                    sample.colour = shade(part.material, hit->normal);
                }
            }
        }
    return grid;
}

// Inks the samples of a part that lie within reach of a nearer part's
// edge: the line runs along the front part, on the part behind it.
void inkInnerLines(SampleGrid& grid, const Figure& figure, const Framing& framing, const Ink& ink)
{
    // Reach is counted in samples and is at least one, so a very thin line still shows: 1.1 pixels
    // give 4 samples.
    const int reach = std::max(1, static_cast<int>(std::lround(ink.innerLines * samples)));
    // A diagonal step is about 1.4 samples long, so fewer are taken to keep the line equally wide:
    // 3 where the straight reach is 4.
    const int diagonalReach = std::max(1, static_cast<int>(std::lround(ink.innerLines * samples * 0.7071f)));
    // Hit distances are in figure units, so the depth step is converted from frame pixels.
    const float step = ink.depthStep / framing.scale;
    const int directions[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    std::vector<char> inked(static_cast<size_t>(grid.width * grid.height));
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x) {
            const Sample& sample = grid.at(x, y);
            if (sample.part < 0)
                continue;
            bool behind = false;
            for (const auto& d : directions) {
                const int most = d[0] != 0 && d[1] != 0 ? diagonalReach : reach;
                for (int k = 1; k <= most && !behind; ++k) {
                    const int nx = x + d[0] * k;
                    const int ny = y + d[1] * k;
                    if (!grid.contains(nx, ny))
                        break;
                    const Sample& other = grid.at(nx, ny);
                    // Another part must be nearer by more than the step, so parts that blend into
                    // each other at a joint get no line between them.
                    behind = other.part >= 0 && other.part != sample.part && other.distance < sample.distance - step;
                }
                if (behind)
                    break;
            }
            inked[static_cast<size_t>(y * grid.width + x)] = behind;
        }
    for (int y = 0; y < grid.height; ++y)
        for (int x = 0; x < grid.width; ++x)
            if (inked[static_cast<size_t>(y * grid.width + x)]) {
                Sample& sample = grid.at(x, y);
                // The line takes 30% of the part's plain colour, without light or gloss, so it
                // stays even along the part and is tinted by it.
                sample.colour = mix(ink.colour, figure.parts()[static_cast<size_t>(sample.part)].material.colour, 0.3f);
            }
}

// Averages each pixel's samples.
Raster downsample(const SampleGrid& grid, int width, int height)
{
    Raster raster(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgba sum;
            for (int sy = 0; sy < samples; ++sy)
                for (int sx = 0; sx < samples; ++sx) {
                    const Sample& sample = grid.at(x * samples + sx, y * samples + sy);
                    if (sample.part < 0)
                        continue;
                    sum.r += sample.colour.r;
                    sum.g += sample.colour.g;
                    sum.b += sample.colour.b;
                    sum.a += 1;
                }
            // Colour is averaged over the hits alone, while alpha is their share of all samples. A
            // pixel with 4 hits of 16 keeps the part's full colour at alpha 0.25, so edges do not
            // darken.
            if (sum.a > 0)
                raster.at(x, y) = {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (samples * samples)};
        }
    return raster;
}

// How much of the outline covers each pixel: the figure's coverage spread
// outward by the outline's width.
std::vector<float> outlineCover(const Raster& figure, float width)
{
    std::vector<float> cover(static_cast<size_t>(figure.width() * figure.height()));
    // The search square takes in every pixel whose weight below can be above 0.
    const int reach = static_cast<int>(std::ceil(width + 0.5f));
    for (int y = 0; y < figure.height(); ++y)
        for (int x = 0; x < figure.width(); ++x) {
            float most = 0;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    if (!figure.contains(x + dx, y + dy))
                        continue;
                    // The weight fades over one pixel to smooth the rim: for a width of 2.2 it is
                    // 1 at distance 1, 0.7 at distance 2 and 0 at distance 3.
                    const float near = std::clamp(width + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
                    // Taking the largest value rather than the sum keeps the cover from exceeding
                    // the figure's own alpha.
                    most = std::max(most, figure.at(x + dx, y + dy).a * near);
                }
            cover[static_cast<size_t>(y * figure.width() + x)] = most;
        }
    return cover;
}

} // namespace

// The ink outline is not counted, so a caller must leave room for it when choosing the size to fit
// into.
ScreenBox boundsOf(const Figure& figure)
{
    // Starting without a box keeps the origin from being included when the figure lies away from
    // it; a figure with no parts or shadows gives a zero box.
    std::optional<ScreenBox> box;
    const auto include = [&](const ScreenBox& more) { box = box ? unite(*box, more) : more; };
    for (const FigurePart& part : figure.parts())
        include(boxOf(part.solid->span(view::right), part.solid->span(view::up)));
    for (const GroundShadow& shadow : figure.shadows())
        include(boxOf(shadowSpan(shadow, view::right), shadowSpan(shadow, view::up)));
    return box.value_or(ScreenBox{0, 0, 0, 0});
}

ScreenBox unite(const ScreenBox& a, const ScreenBox& b)
{
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
            std::max(a.top, b.top)};
}

PixelPoint pixelAt(const Framing& framing, Vec3 point)
{
    return {framing.originX + dot(point, view::right) * framing.scale,
            framing.originY - dot(point, view::up) * framing.scale};
}

Framing fitInto(const ScreenBox& box, float centreX, float centreY, float width, float height)
{
    // The tighter side sets the scale, so the box keeps its proportions. The small minimum avoids
    // dividing by zero for an empty box.
    const float scale = std::min(width / std::max(box.right - box.left, 1e-3f),
                                 height / std::max(box.top - box.bottom, 1e-3f));
    // A box from -10 to 30 across and 0 to 20 up, fitted into 80 by 80 at (50, 50), gets scale 2
    // and origin (30, 70); its middle (10, 10) then lands on (50, 50).
    return {scale, centreX - (box.left + box.right) / 2 * scale, centreY + (box.bottom + box.top) / 2 * scale};
}

Raster renderFigure(const Figure& figure, int width, int height, const Framing& framing, const Ink& ink)
{
    SampleGrid grid = castRays(figure, width, height, framing);
    inkInnerLines(grid, figure, framing, ink);
    const Raster body = downsample(grid, width, height);
    // The outline grows from the body alone, so shadows get no line around them.
    const std::vector<float> outline = outlineCover(body, ink.outline);
    Raster frame(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float screenX = (x + 0.5f - framing.originX) / framing.scale;
            const float screenY = (framing.originY - (y + 0.5f)) / framing.scale;
            // Shadows are soft enough for one reading at the pixel's centre.
            frame.blend(x, y, rgb(0, 0, 0), shadowAt(figure, screenX, screenY));
            // The outline covers the figure's inside too; the body blended over it hides that, and
            // half-covered edge pixels show ink behind them instead of the background.
            frame.blend(x, y, ink.colour, outline[static_cast<size_t>(y * width + x)]);
            frame.blend(x, y, body.at(x, y), 1);
        }
    return frame;
}
