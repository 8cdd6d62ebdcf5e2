#pragma once

namespace velto {

// Adds the faces the windows are drawn in ("Tahoma", "System", "Symbol",
// and "MS Sans Serif", the standard font object's default face) from
// Debian's fonts-wine to the application's font database. fontconfig
// does not index those files, so without this Qt would substitute other
// faces. Safe to call more than once; returns false if a face is missing.
bool LoadWindowFonts();

}  // namespace velto
