#pragma once

#include <string>
#include <vector>

// Reads the configs again from their files, making the loads made so far in
// their order, into a config state of their own, and runs the data checker's
// rules over them. When nothing was found they become the game's configs and
// the result is empty; otherwise the game's configs stay as they were and the
// result holds the findings as the checker prints them, "file:line: ...",
// the refused files and entries first.
std::vector<std::string> reloadCheckedConfigs();
// Runs the rules once over the configs there are, findings unseen, so that
// the first reload decodes only the image files that changed since.
void prepareReloads();
