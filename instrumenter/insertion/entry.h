// Decides whether a function gets the kit's macros, and writes its entry macro.
#pragma once

/// A function's body is about to begin.
void so_begin();

/// One of the kit's own macros is about to be expanded. Ahead of the entry macro that keeps the
/// function as it is; later it draws a warning.
void so_disable();

/// Writes the entry macro. The current token is the first one after the body's declarations.
void so_entry();
