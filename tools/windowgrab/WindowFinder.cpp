/*
 * Searches the root window's direct children for an exact caption match and, when a pid is given,
 * a matching process id. openDisplay comes first: its error handler is process-wide and keeps a
 * window that disappears mid-search from ending the program.
 */
#include "WindowFinder.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace {

int ignoreError(Display*, XErrorEvent*)
{
    return 0;
}

long windowPid(Display* display, Window window)
{
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    // Xlib returns format 32 items as longs, even where long has 64 bits. A missing or mistyped
    // property leaves pid 0, which matches no requested process.
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                           &remaining, &data) == Success
        && data && type == XA_CARDINAL && format == 32 && count == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data)
        XFree(data);
    return pid;
}

} // namespace

Display* openDisplay()
{
    XSetErrorHandler(ignoreError);
    return XOpenDisplay(nullptr);
}

std::string windowName(Display* display, Window window)
{
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name)
        return std::string();
    std::string text(name);
    XFree(name);
    return text;
}

Window findTopLevelWindow(Display* display, const std::string& caption, long pid)
{
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return None;
    Window found = None;
    // XQueryTree lists children bottom to top, so among duplicates the lowest in the stack wins.
    for (unsigned int i = 0; i < count && found == None; ++i) {
        if (windowName(display, children[i]) == caption && (pid <= 0 || windowPid(display, children[i]) == pid))
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}
