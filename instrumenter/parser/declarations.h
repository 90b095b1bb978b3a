// The declaration parser, and the top of the whole parser. It reports what it reads to the
// declaration semantics, and hands function bodies to the statement parser.
#pragma once

/// Parses the whole input.
void program();

/// Parses the declarations at the head of a block.
void block_dcls();

/// Parses the type name of a cast or of sizeof, after its "(", and takes the ")".
void type_name();
