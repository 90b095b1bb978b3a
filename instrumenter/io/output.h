// The output file. Text reaches it through the hold buffer.
#pragma once

#include <string_view>

/// Creates the output, in place of any file of that name. False if it can't.
bool syscreat(const char* name);

bool output_is_open();

/// Appends to the output, if it is open. A failed write is fatal.
void sys_write(std::string_view text);

/// Ends and closes the output, if it is open. A failed write or close is fatal.
void sysoclose();
