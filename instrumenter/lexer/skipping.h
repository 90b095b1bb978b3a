// The routines that pass over blanks, comments and lines. A line's newline stays current unless
// the routine says otherwise.
#pragma once

enum class Newlines { kStop, kSkip };

/// Passes blanks, tabs, vertical tabs and form feeds.
void skip_bl();

/// Passes those and comments, and on request newlines too.
void skip_ws(Newlines newlines);

/// Called after a "/": if that began a comment, passes the comment and returns true.
bool skip_comment();

/// Passes the rest of the line, whatever it holds.
void skip_1line();

/// Passes the rest of a directive or of a skipped line, which a comment may carry over several
/// lines, and flushes it.
void skip_pp();

/// As `skip_pp`, then passes the newline.
void skip_past();
