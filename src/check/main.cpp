#include "check/DataChecker.h"
#include "config/LuaScript.h"

#include <cstdio>
#include <unistd.h>

// The data checker: standard output carries its findings alone, so the
// engine's console messages, written to standard output as in the game, are
// sent to standard error.
int main(int, char**)
{
    std::FILE* findings = fdopen(dup(STDOUT_FILENO), "w");
    if (!findings || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) {
        std::perror("pellamore-check");
        return 1;
    }
    const bool clean = checkData(findings);
    LuaScript::destroyInstance();
    std::fclose(findings);
    return clean ? 0 : 1;
}
