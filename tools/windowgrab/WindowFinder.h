#pragma once

#include <X11/Xlib.h>

#include <string>

// Connects to the display named by DISPLAY. Xlib errors on this connection
// (such as a window that vanished between two requests) make the request fail
// instead of ending the process.
Display* openDisplay();

// The caption (WM_NAME) of a window; empty when it has none.
std::string windowName(Display* display, Window window);

// A top-level window with the caption, or None. With a pid above 0 only a
// window of that process (_NET_WM_PID) counts, so that several programs
// showing the same caption on one display are told apart.
Window findTopLevelWindow(Display* display, const std::string& caption, long pid = 0);
