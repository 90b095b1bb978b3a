// What the library's own modules print with, beside the output routines of vr.h.
#pragma once

#include "vr.h"

extern "C" {

/// Set while the library prints. The C library may then call the program, as for its own malloc.
extern bool vr_printing;

/// As printf, but leaves errno alone.
[[gnu::cold, gnu::format(printf, 1, 2)]] void vr_format(const char* format, ...);

/// Has the output go past the stream, straight to its descriptor. Start-up prints this way: the
/// first use of a stream settles its buffering and orientation, which are the program's to choose.
void vr_bypass_stream(bool bypass);

/// The text itself, or "(null)" for a null pointer.
const char* vr_printable(const char* text);
}
