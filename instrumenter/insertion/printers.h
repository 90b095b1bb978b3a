// The parameter printers write the code argument of an entry macro, which prints the parameters'
// values, and the rest of the macro call. Both keep their lines to about 80 columns.
#pragma once

/// One call of printf.
void so_printf();

/// A call of one of the library's output routines for each parameter.
void so_usrout();
