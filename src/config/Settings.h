#pragma once

#include <map>
#include <string>

// The general settings: filled once at start-up from the config "general" of
// type "general", read directly by every subsystem afterwards.
struct Settings {
    int windows_width = 0;
    int windows_height = 0;
    float maximum_frame_rate = 0;
    float minimum_frame_rate = 0;
    float widgets_z = 0;
    int map_tile_size = 0;
    int map_default_tile = 0;
    int day_length = 0;
    int action_interval = 0;
    int max_spawn = 0;
    int max_edibles = 0;
    int player_dies = 0;
    // On: the game watches the configs folder and reloads its data when a
    // file there changes.
    int live_reload = 0;
    std::string images_path;
    std::string default_image_name;
    std::string fonts_path;
    std::string scripts_path;
    std::string configs_path;
    // Sound: off unless sound_on is set; volumes from 0 to 1; the ambience
    // loop of each part of the day, by the part's name.
    int sound_on = 0;
    std::string sounds_path;
    float master_volume = 0;
    float effects_volume = 0;
    float ambience_volume = 0;
    std::map<std::string, std::string> ambience;

    // Loads the config files of file type "config" and reads the keys. Window sizes, frame rates and the tile size outside the range the
    // game works in, and paths holding a NUL byte, are replaced with a
    // message. False when the config folder cannot be listed or holds no
    // config "general" of type "general".
    bool load();
    // Reads the keys from the config "general" the config state holds.
    void read();
    // Takes from another record the settings a running game can change:
    // the frame rates, widgets_z, map_default_tile, day_length (the hour
    // stays, the pace changes), action_interval, max_spawn, max_edibles,
    // player_dies and live_reload.
    void takeRunningSettings(const Settings& fresh);
    // Starts the config state afresh with the files the settings came from,
    // as at start-up, so that a new game loads its data as the first did;
    // the settings themselves stay. False when the folder cannot be read.
    static bool reloadSettingsFiles();
};

// The one settings record: built empty before main, filled by CEngine::init,
// never destroyed before the process ends.
extern Settings settings;
