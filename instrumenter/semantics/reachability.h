// The statement stack follows the statements of a function body, to judge whether control can reach
// its end, and so whether the closing brace needs an exit macro.
//
// It looks at the kinds of statements, never at conditions. It errs only one way: an end that can
// be reached is always judged so, since a missing exit macro would stop the traced program.
#pragma once

/// Begins a function body.
void sf_1body();

/// Ends it; true if control may reach its closing brace.
bool sf_2body();

void sf_reach();    // an expression statement
void sf_label();    // a label or a case
void sf_default();  // a default label
void sf_return();
void sf_noreach();  // a goto
void sf_break();

// Each pair stands around the body of its statement.
void sf_do_begin();
void sf_do_end();
void sf_while_begin();
void sf_while_end();
void sf_for_begin(bool endless);
void sf_for_end();
void sf_switch_begin();
void sf_switch_end();
void sf_if_begin();
void sf_else();
void sf_if_end();
