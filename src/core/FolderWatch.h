#pragma once

#include <string>

// Tells whether files in one folder were written, made, moved in or removed,
// through the kernel's file notification. Where the system has none (no
// inotify, a browser build) it is a watch that never fires.
class FolderWatch {
public:
    FolderWatch() = default;
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Watches the folder in place of any other; false, after a console
    // message, when it cannot be watched.
    bool watch(const std::string& folder);
    void stop();
    bool watching() const { return descriptor >= 0; }
    // Takes what the kernel told since the last call, without waiting; true
    // when some file of the folder changed.
    bool changed();

private:
    int descriptor = -1;
};
