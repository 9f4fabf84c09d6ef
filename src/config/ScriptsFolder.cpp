#include "config/ScriptsFolder.h"

#include "config/LuaScript.h"

#include <climits>
#include <cstdlib>

const char* const defaultScriptsFolder = "data/scripts/";

namespace {

// The folder's path with links and dots resolved; empty when it does not exist.
std::string resolvedFolder(const std::string& folder)
{
    char resolved[PATH_MAX];
    return realpath(folder.c_str(), resolved) ? std::string(resolved) : std::string();
}

bool liesWithin(const std::string& inner, const std::string& outer)
{
    if (inner.compare(0, outer.size(), outer) != 0)
        return false;
    return inner.size() == outer.size() || inner[outer.size()] == '/' || outer == "/";
}

} // namespace

bool scriptsFolderAmongConfigs(const std::string& scriptsPath)
{
    // The setting is a prefix of each script's path: the folder is what comes
    // before its last slash ("data/defs/x" names files of data/defs/).
    const std::string::size_type slash = scriptsPath.rfind('/');
    const std::string scripts =
        resolvedFolder(slash == std::string::npos ? std::string(".") : scriptsPath.substr(0, slash + 1));
    if (scripts.empty())
        return false;
    for (const std::string& configs : {std::string("data/defs/"), LuaScript::configsDirectory()}) {
        const std::string resolved = resolvedFolder(configs);
        if (!resolved.empty() && liesWithin(scripts, resolved))
            return true;
    }
    return false;
}
