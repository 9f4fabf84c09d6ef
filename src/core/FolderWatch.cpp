/*
 * Keeps one inotify descriptor, which is -1 while nothing is watched: watch() replaces it,
 * changed() drains it and stop() closes it. Without inotify the same methods do nothing and report
 * no change.
 */
#include "core/FolderWatch.h"

#include "core/Debug.h"

#if defined(__has_include)
#if __has_include(<sys/inotify.h>) && !defined(__EMSCRIPTEN__)
#define PELLAMORE_INOTIFY 1
#endif
#endif

#ifdef PELLAMORE_INOTIFY
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

FolderWatch::~FolderWatch()
{
    stop();
}

#ifdef PELLAMORE_INOTIFY

bool FolderWatch::watch(const std::string& folder)
{
    stop();
    // Non-blocking, so the read loop in changed() ends at an empty queue instead of holding the
    // caller.
    descriptor = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (descriptor < 0) {
        debug(1, std::string("The configs folder cannot be watched: ") + std::strerror(errno) + "\n");
        return false;
    }
    // IN_MOVED_TO catches a save made by writing a temporary file and renaming it over the old
    // one, which never closes the final name after writing.
    if (inotify_add_watch(descriptor, folder.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO | IN_CREATE | IN_DELETE) < 0) {
        debug(1, "The configs folder " + folder + " cannot be watched: " + std::strerror(errno) + "\n");
        // Comes after the message, because its close() could overwrite errno.
        stop();
        return false;
    }
    return true;
}

void FolderWatch::stop()
{
    if (descriptor >= 0)
        close(descriptor);
    descriptor = -1;
}

bool FolderWatch::changed()
{
    if (descriptor < 0)
        return false;
    // The events themselves do not matter: any of them means a change.
    alignas(inotify_event) char events[4096];
    bool any = false;
    while (read(descriptor, events, sizeof events) > 0)
        any = true;
    return any;
}

#else

bool FolderWatch::watch(const std::string& folder)
{
    debug(3, "The configs folder " + folder + " cannot be watched on this system.\n");
    return false;
}

void FolderWatch::stop() {}

bool FolderWatch::changed()
{
    return false;
}

#endif
