#pragma once

#include "RgbImage.h"

#include <X11/Xlib.h>

// Reads the part of a mapped window that lies on the screen. What the window
// shows is only defined where no other window covers it.
bool grabWindow(Display* display, Window window, RgbImage* out);
