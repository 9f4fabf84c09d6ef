#include "Region.h"

namespace {

// The region as seen along the grid axes: grid x grows to the right, grid y
// upward, the origin is the middle character. On screen the picture turns
// by 45 degrees: its right-hand end lies to the right and up, its top end
// to the left and up. The marks are those of regionMarks(); '.' is grass,
// the default tile, and is not listed.
const int extent = 12;
const std::vector<std::string> drawing = {
    "....,,,.................=",
    "...,%,,,.::::...........=",
    "....,,,.::~~~::........==",
    ".....,.::~~~~~~::.....==.",
    "......::~~####~~:O..===..",
    "......:~~#####~~::.==....",
    "......:~~#####~~:===.....",
    "......::~~###~~:==.......",
    ".......O:~~~~~:==........",
    "........:::::::==.....o..",
    "...........O:.==.........",
    ".............==..........",
    "...,,,.......==.......,,.",
    "..,,,,,.....==...*...,,,,",
    "..,%,,,,....==..*..*..,%,",
    ".,,,%,,....==********..,.",
    ".,,,,,,....==*******.....",
    "..,,,o....==.******..*...",
    "...,,....==..******.*....",
    ".......===..********.....",
    "......==...*********..oo.",
    "....===......**..**.*..o.",
    "...==.......**..*..*.....",
    ".===...........*.........",
    "==.......................",
};

} // namespace

const std::vector<RegionMark>& regionMarks()
{
    static const std::vector<RegionMark> marks = {
        {',', 8, 0}, {'=', 3, 0}, {':', 4, 0}, {'~', 5, 0}, {'#', 6, 0},
        {'*', 2, 0}, {'%', 2, 8}, {'o', 7, 0}, {'O', 7, 4},
    };
    return marks;
}

const std::vector<std::string>& testRegionDrawing()
{
    return drawing;
}

std::vector<RegionCell> testRegion()
{
    std::vector<RegionCell> cells;
    for (size_t row = 0; row < drawing.size(); ++row)
        for (size_t column = 0; column < drawing[row].size(); ++column)
            for (const RegionMark& mark : regionMarks())
                if (drawing[row][column] == mark.mark)
                    cells.push_back({mark.type, static_cast<int>(column) - extent, extent - static_cast<int>(row),
                                     mark.backtype});
    return cells;
}
