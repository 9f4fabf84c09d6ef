#pragma once

// Whether this build may start threads of its own. A page in a browser runs
// without them (they would need a server that sends cross-origin isolation
// headers), so work that goes to a thread elsewhere is done on the main
// thread there.
#ifdef __EMSCRIPTEN__
constexpr bool threadsAvailable = false;
#else
constexpr bool threadsAvailable = true;
#endif
