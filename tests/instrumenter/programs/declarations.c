/* Declarations and types: a wrong guess about any of them changes a value or derails the parse. */
#include <stdarg.h>
#include <stddef.h>
#include <stdio.h>

typedef int size, (*binary)(int, int), row[3];
/* The bit-field without a name only pads. The member `size` does not hide the typedef, since
   members have a name space of their own. */
struct pair { long size; int (*order)(int left, int right); unsigned a : 3, : 2, b : 1; };
struct point { int x, y; } const origin = { 0, 0 }, *const home = &origin;
int one = 1, two[2] = { 2, 3 }, pick = 1 ? 4 : 5;
row grid[2] = { { 1, 2, 3 }, { 4, 5, 6, }, };

static int add(int a, int b) { return a + b; }
static binary table[1][1] = { { add } };

int (*chooser(int which))(int left, int right) { return which ? add : 0; }
int (*first_row(void))[3] { return grid; }
/* For -1 this is 0x100000000 - 1 = 4294967295, provided that long has 64 bits. */
long unsigned int wide(long signed a) { return 0x100000000UL + a; }
double long exact(double long a) { return a + 1e-18L; }
char const *const *names(void) { static char const *const all[] = { "a", "b" }; return all; }
unsigned char high(unsigned char c) { return c + 100; }
/* Types go to the formals by name and not by order: a is the char, b an int by default, c the
   float. The call in main gives 97 + 2 + 3 = 102. */
static implicit(a, b, c) register b; char a; float c; { return a + b + (int) c; }
int by_value(register struct point p) { return p.x; }

int hidden(int size)
{
    int compare(const void *a, const void *b);

    size = size * 2;
    /* The parameter hides the typedef, so this is an addition and no cast of +1: hidden(4) returns
       9. */
    return (size) + 1;
}

size hidden_in_a_block(void)
{
    /* Each inner block ends its own hiding, so `size` and `row` are types again in the last one.
       The blocks add 4, then 4, then 1 + sizeof r. */
    size total = 0;

    { long size = 3; size++; total += size; }
    { enum { row = 2 }; total += (row) * 2; }
    { size inner = 1; row r; total += inner + sizeof r; }
    return total;
}

int sum(int count, ...)
{
    va_list rest;
    int total = 0;

    va_start(rest, count);
    while (count--) total += *va_arg(rest, const int *);
    va_end(rest);
    return total;
}

int main(count, words)
register int count;
char *words[];
{
    printf("%d %s" /* joined */ " %d\n"
           "", count, words[count] ? "more" : "end", pick);
    printf("%d %d\n", chooser(1)(1, 2), table[0][0](3, 4) + first_row()[1][2]);
    printf("%lu %.20Lf %s %d\n", wide(-1), exact(1), names()[1], high(100));
    printf("%d %d %d\n", implicit('a', 2, 3.5), hidden(4), hidden_in_a_block() + by_value(*home));
    printf("%d\n", sum(2, &one, two) + (int) offsetof(struct pair, order));
    printf("%d\n", (int) (sizeof (one + 1) + sizeof (int (*)[3]) + sizeof *two + sizeof (L"a" L"b")));
    sizeof (char *const volatile *);
    /* The cast applies to `add` before the call, and the postfix ++ passes the old value 2, so the
       program's exit status is 3. */
    return ((int (*)(int, int)) add)(two[0]++, 1);
}
