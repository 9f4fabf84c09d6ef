#pragma once

class CEngine;

// Runs the engine's main loop after start-up with its passes recorded to a
// file, or replayed from one in place of the desktop's, or both (a replay
// recorded anew gives the same bytes). A path that is null or empty leaves
// its part out; with neither this is the engine's plain run(). False, after
// a console message, when the replay does not fit this data and window, a
// file cannot be read or written, or the recording failed; the game then
// ends as on a quit.
bool runRecorded(CEngine& engine, const char* recordPath, const char* replayPath);
