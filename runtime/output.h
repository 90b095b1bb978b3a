// What the library's own modules print with, beside the output routines of vr.h.
#pragma once

#include "vr.h"

extern "C" {

/// As printf, but leaves errno alone.
[[gnu::cold, gnu::format(printf, 1, 2)]] void vr_format(const char* format, ...);

/// Sends what has been printed on its way, and leaves errno alone.
void vr_flush();

/// The text itself, or "(null)" for a null pointer.
const char* vr_printable(const char* text);
}
