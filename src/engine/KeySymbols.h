#pragma once

// The browser's SDL gives keys without a character other symbols than the
// desktop's (its arrows are 1103 to 1106, where the bindings know 273 to
// 276); key events pass through here so that the bindings see one set.

// A browser key symbol as the desktop's SDL gives it; a symbol both share,
// such as a letter, space, enter or escape, stays as it is.
int desktopKeySymbol(int browserSymbol);

// The symbol of a key event of this build as the bindings know it.
int gameKeySymbol(int symbol);
