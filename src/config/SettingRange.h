#pragma once

// The range of a numeric general setting in which the game works, and the
// shipped value the game uses instead of one outside it.
struct SettingRange {
    const char* key;
    double low;
    double high;
    bool powerOfTwo;
    double shipped;
};

// True when the setting was read as a number and the value lies in range.
bool withinRange(const SettingRange& range, bool read, double value);

// The ranges checked after reading. The map lays its cells out by halves of
// a tile, so tile sizes are powers of two.
namespace settingRanges {
constexpr SettingRange windowsWidth{"windows_width", 64, 8192, false, 800};
constexpr SettingRange windowsHeight{"windows_height", 64, 8192, false, 600};
constexpr SettingRange maximumFrameRate{"maximum_frame_rate", 1, 1000, false, 60};
constexpr SettingRange minimumFrameRate{"minimum_frame_rate", 1, 1000, false, 30};
constexpr SettingRange mapTileSize{"map_tile_size", 8, 1024, true, 64};
} // namespace settingRanges
