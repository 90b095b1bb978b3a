// Compares two files line by line. Where they differ it seeks the nearest point at which they agree
// again, preferring changed lines to lines only in the first file, and those to lines only in the
// second. It knows nothing of C: lines are equal when all their bytes are.
#pragma once

#include "report.h"

/// Reads both files, and prints the report.
void vrcmp(Comparison& files);
