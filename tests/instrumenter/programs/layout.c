/* Comments, directives and macros right where text is inserted. */
#include <stdio.h>

#define SAME(x) x
#define NOTHING
#define DEBUG(arguments)
#define GIVE return
#define FAILED -1;
#define END }

int line_comments(int c) // the head
{ // the brace
    int d = c; // a declaration
    // the first statement, and TICK("a") doesn't matter here
    if (d) // a condition
        return 1; // a return
    // before a return
    return 2 // inside it
    ;
}

void block_comments(int c)
{
    if (c) /* before */ return; /* after */
    c++; // the last statement
    // the end
}

int in_a_call(int c) { return SAME(c /* why */) + SAME( // why not
    1); }

int directives(int c)
{
    int d = c;
#if defined NOTHING && 1
    d++;
#endif
    if (c) return
#ifdef NOTHING
        d
#else
        -d
#endif
        ;
    return
#ifndef NOTHING
    SAME(1 +
#else
    (2 +
#endif
    d);
}

int after_a_skipped_if(int c)
{
#ifdef NEVER
    if (c)
#endif
    c++;
    return c;
}

int empty_macros(int c) { c++; DEBUG(("%d" /* shown */, c)) NOTHING return c; }
void empty_macro_last(int c) { c++; DEBUG((c)) }
int spelled_by_macros(int c) { if (c) { GIVE 5; } return FAILED; }
void closed_by_a_macro(int c) { c++; END
int tight(int c){if(c)return-1;else return'a';}

int main(int argc, char **argv)
{
    int c;

    for (c = 0; c < 2; c++) {
        block_comments(c), empty_macro_last(c), closed_by_a_macro(c);
        printf("%d %d %d %d %d %d\n", line_comments(c), in_a_call(c), directives(c),
               empty_macros(c), spelled_by_macros(c), tight(after_a_skipped_if(c - 1)));
    }
    return argc;
}
