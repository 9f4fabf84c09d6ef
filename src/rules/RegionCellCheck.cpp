#include "rules/CheckData.h"

#include "world/RegionRecord.h"

#include <map>
#include <utility>

// Cells that several records of the region `test` set: the map applies the
// records in list order, so an earlier record's tile is lost, and its back
// tile too unless no later record of that cell sets one.
void checkRegionCells(CheckData& data)
{
    std::vector<NumberRecord> records;
    LuaScript::instance()->get("tiles", "test", "mapregion", &records);
    std::vector<RegionRecord> placed(records.size());
    std::map<std::pair<int, int>, std::vector<size_t>> byCell;
    for (size_t i = 0; i < records.size(); ++i)
        if (readRegionRecord(records[i], &placed[i]))
            byCell[{placed[i].gx, placed[i].gy}].push_back(i);
    const auto keys = [](size_t i) {
        return std::vector<std::string>{"mapregion", "test", "tiles", std::to_string(i + 1)};
    };
    for (const auto& [cell, setBy] : byCell) {
        if (setBy.size() < 2)
            continue;
        const size_t last = setBy.back();
        std::string shown = "tile " + std::to_string(placed[last].ground);
        for (auto i = setBy.rbegin(); i != setBy.rend(); ++i)
            if (placed[*i].setsBack) {
                shown += " over the back tile " + std::to_string(placed[*i].back) + " of record " +
                         std::to_string(*i + 1);
                break;
            }
        const Report::Place lastPlace = data.report.place(keys(last));
        const std::string where = "cell (" + std::to_string(cell.first) + ", " + std::to_string(cell.second) +
                                  ") of map region `test` is set by record ";
        const std::string wins = " here and last by record " + std::to_string(last + 1) + " at " + lastPlace.file +
                                 ":" + std::to_string(lastPlace.line) + "; the last one wins: the cell shows " + shown +
                                 ".";
        for (size_t i = 0; i + 1 < setBy.size(); ++i)
            data.report.about(keys(setBy[i]), where + std::to_string(setBy[i] + 1) + wins);
    }
}
