#pragma once

#include <string>

// The start-up script runs with every library; config files are data and run
// without them. A scripts folder that is a config folder or lies inside one
// would let a file placed among the config files run as the start-up script.
// True when the folder of scripts named by that setting (a plain prefix of the
// scripts' paths) is, once links and dots are resolved, "data/defs/" or the
// configs folder, or lies inside one of them. A folder that does not exist
// holds no script and gives false.
bool scriptsFolderAmongConfigs(const std::string& scriptsPath);

// The folder used for scripts when scripts_path is empty or refused.
extern const char* const defaultScriptsFolder;
