// The preprocessor's directives. They work below the token stream, on characters.
#pragma once

/// Carries out the directive whose "#" has been passed. Leaves the end of its line current.
void do_pp();
