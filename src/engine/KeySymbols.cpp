#include "engine/KeySymbols.h"

#include <algorithm>
#include <iterator>

namespace {

// The browser's symbols for keys without a character are 1024 plus the key's
// scan code; a few punctuation keys keep the page's own key code.
struct KeyPair {
    int browser;
    int desktop;
};

constexpr int scan = 1024;
// Sorted by the browser's symbol.
constexpr KeyPair keyPairs[] = {
    {186, ';'},
    {187, '='},
    {188, ','},
    {189, '-'},
    {190, '.'},
    {191, '/'},
    {192, '`'},
    {219, '['},
    {220, '\\'},
    {221, ']'},
    {222, '\''},
    {scan + 57, 301}, // caps lock
    {scan + 58, 282}, // F1 to F12
    {scan + 59, 283},
    {scan + 60, 284},
    {scan + 61, 285},
    {scan + 62, 286},
    {scan + 63, 287},
    {scan + 64, 288},
    {scan + 65, 289},
    {scan + 66, 290},
    {scan + 67, 291},
    {scan + 68, 292},
    {scan + 69, 293},
    {scan + 73, 277}, // insert
    {scan + 74, 278}, // home
    {scan + 75, 280}, // page up
    {scan + 77, 279}, // end
    {scan + 78, 281}, // page down
    {scan + 79, 275}, // right
    {scan + 80, 276}, // left
    {scan + 81, 274}, // down
    {scan + 82, 273}, // up
    {scan + 83, 300}, // num lock
    {scan + 84, 267}, // keypad divide, multiply, minus, plus
    {scan + 85, 268},
    {scan + 86, 269},
    {scan + 87, 270},
    {scan + 89, 257}, // keypad 1 to 9, 0 and the point
    {scan + 90, 258},
    {scan + 91, 259},
    {scan + 92, 260},
    {scan + 93, 261},
    {scan + 94, 262},
    {scan + 95, 263},
    {scan + 96, 264},
    {scan + 97, 265},
    {scan + 98, 256},
    {scan + 99, 266},
    {scan + 101, 319}, // menu
    {scan + 104, 294}, // F13 to F15
    {scan + 105, 295},
    {scan + 106, 296},
    {scan + 224, 306}, // left control, shift, alt, super
    {scan + 225, 304},
    {scan + 226, 308},
    {scan + 227, 311},
    {scan + 228, 305}, // right control, shift, alt, super
    {scan + 229, 303},
    {scan + 230, 307},
    {scan + 231, 312},
};

} // namespace

int desktopKeySymbol(int browserSymbol)
{
    const auto found = std::lower_bound(std::begin(keyPairs), std::end(keyPairs), browserSymbol,
                                        [](const KeyPair& pair, int symbol) { return pair.browser < symbol; });
    return found != std::end(keyPairs) && found->browser == browserSymbol ? found->desktop : browserSymbol;
}

int gameKeySymbol(int symbol)
{
#ifdef __EMSCRIPTEN__
    return desktopKeySymbol(symbol);
#else
    return symbol;
#endif
}
