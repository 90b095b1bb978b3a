// The scanner copies C source in one pass. On the way it turns each RETURN macro back into a return
// statement, and deletes every other macro of the kit with its arguments and its ";".
#pragma once

/// Copies the open input to the output, without the macros.
void delete_macros();
