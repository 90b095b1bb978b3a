/* Statements: every way out of a function must leave the call stack as it found it. */
#include <stdio.h>

struct point { int x, y; };

static struct point at(int x) { struct point p; p.x = x; p.y = -x; return p; }

struct point choose(int c)
{
    if (c == 0) return at(10);
    else if (c == 1)
        return at(11);
    while (c == 2) return at(12);
    /* The label sits on the body of an `if`, and `case 5` below jumps to it: choose(5) returns
       at(13) without c ever being 3. */
    if (c == 3) again: return at(13);
    switch (c) {
        int unused;
    /* The first colon belongs to the conditional expression, whose value makes this `case 4`; the
       second one ends the label. */
    case 1 ? 4 : 0: return at(14);
    case 5: goto again;
    }
    switch (c) case 6: return at(16);
    do return at(17); while (0);
}

void empty_else(int c) { if (c) return; else ; }
void empty_then(int c) { if (c) { } else return; }
void empty_default(int c) { switch (c) { case 1: return; default: ; } }
void last_label(int c) { if (c) goto out; return; out /* here */ : ; }
void passes_on(int c) { if (c) return empty_else(c); }

int empty_loops(int c)
{
    while (c-- > 3) ;
    do ; while (c++ < 0);
    for (; c < 5; c++) ;
    if (c) ; else c = 9;
    return c++, c;
}

int depth(int n) { return n ? 1 + depth(n - 1) : 0; }

int main(void)
{
    int c;

    /* The values 0 to 7 take choose() through each of its returns, with 7 falling through to the
       `do`. */
    for (c = 0; c < 8; c++) {
        printf("%d %d\n", choose(c).x, empty_loops(c));
        empty_else(c), empty_then(c), empty_default(c), last_label(c), passes_on(c);
    }
    printf("%d\n", depth(1000));
    return 0;
}
