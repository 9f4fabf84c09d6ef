/*
 * Paints a patch of map from the finished image files. loadSquares cuts out one square per tile
 * kind, then writePreview lists the ground and backing tiles of each cell, sorts them into drawing
 * order and composites them on a plain canvas. World y grows upward until the last step, which
 * turns it into picture rows.
 */
#include "Preview.h"

#include "Diamond.h"
#include "Png.h"
#include "Region.h"
#include "TileKinds.h"

#include "core/Debug.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace {

// The square of each tile type, cut from its image at its offset.
std::optional<std::map<int, Raster>> loadSquares(const std::string& imagesDir)
{
    std::map<int, Raster> squares;
    for (const TileKind& kind : tileKinds()) {
        // One unreadable image ends the whole preview.
        const std::optional<Raster> image = readPng(imagesDir + "/" + kind.image);
        if (!image)
            return std::nullopt;
        Raster square(tileSize, tileSize);
        // Pixels past the image's edge are skipped, so a smaller image leaves part of its square
        // unpainted.
        for (int y = 0; y < tileSize; ++y)
            for (int x = 0; x < tileSize; ++x)
                if (image->contains(kind.slot * tileSize + x, y))
                    square.at(x, y) = image->at(kind.slot * tileSize + x, y);
        squares.emplace(kind.id, square);
    }
    return squares;
}

// A placed tile: the bottom-left corner of its square in the world (y up).
struct Placed {
    float z;
    int x;
    int y;
    int id;
};

} // namespace

bool writePreview(const std::string& imagesDir, const std::string& path)
{
    const std::optional<std::map<int, Raster>> squares = loadSquares(imagesDir);
    if (!squares)
        return false;

    // Later records replace earlier ones, as in the map's region grids.
    std::map<std::pair<int, int>, RegionCell> region;
    for (const RegionCell& cell : testRegion())
        region[{cell.x, cell.y}] = cell;

    const int reach = 14;
    std::vector<Placed> placed;
    for (int gx = -reach; gx <= reach; ++gx)
        for (int gy = -reach; gy <= reach; ++gy) {
            // A step in gx moves half a tile right and a quarter up; a step in gy moves half a
            // tile left and a quarter up.
            const int anchorX = (gx - gy) * tileSize / 2;
            const int anchorY = (gx + gy) * tileSize / 4;
            const int left = anchorX - tileSize / 2;
            const int bottom = anchorY - tileSize / 4;
            const auto found = region.find({gx, gy});
            const int ground = found != region.end() ? found->second.type : defaultTileId;
            placed.push_back({0, left, bottom, ground});
            // The result is used unchecked, so each ground id in the region must belong to a known
            // tile kind.
            if (findTileKind(ground)->backing) {
                // A backtype of 0 means none was given, and the default tile goes behind.
                const bool given = found != region.end() && found->second.backtype != 0;
                const int back = given ? found->second.backtype : defaultTileId;
                // The lower depth sorts each backing before all the ground tiles, not just before
                // its own.
                placed.push_back({-0.01f, left, bottom, back});
            }
        }
    // The tile batch's order: depth ascending, then higher on screen first,
    // then right to left.
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return std::make_tuple(a.z, -a.y, -a.x) < std::make_tuple(b.z, -b.y, -b.x);
    });

    // The farthest anchors lie reach tiles to the side and half as many up or down. A square
    // extends half a tile to each side of its anchor, three quarters above it and a quarter below.
    const int halfWidth = reach * tileSize + tileSize / 2;
    const int top = reach * tileSize / 2 + tileSize * 3 / 4;
    const int bottom = reach * tileSize / 2 + tileSize / 4;
    Raster canvas(2 * halfWidth, top + bottom);
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            canvas.at(x, y) = rgb(64, 110, 0);
    // Rows count downward, so the tile's upper edge is subtracted from top; the highest tile
    // starts at row 0.
    for (const Placed& tile : placed)
        canvas.drawOver(squares->at(tile.id), tile.x + halfWidth, top - (tile.y + tileSize));
    if (!writePng(canvas, path))
        return false;
    debug(2, "Preview written to " + path + "\n");
    return true;
}
