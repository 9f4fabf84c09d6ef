// Sanitizer builds only. Mesa unloads its OpenGL driver when the window
// closes; LeakSanitizer then sees the driver's remaining blocks as leaks from
// an unknown module, which no suppression can name. Keeping the driver loaded
// for the whole run leaves those blocks reachable from its globals.
#ifdef PELLAMORE_SANITIZE

#include <dlfcn.h>

namespace {

struct DriverPin {
    DriverPin() { dlopen(PELLAMORE_DRI_DRIVER, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE); }
};

const DriverPin driverPin;

} // namespace

#endif
