/* A seed for the fuzzer, dense in the preprocessor's features. */
#define ID(x) x
#define CAT(a, b) a ## b
#define STR(x) # x
#define SELF SELF + ID(SELF)
#define CALL ID
#define TICKX(name) leave(name)
#if defined(ID) && (1 << 2 > 'a' ? 0x1F : -017 % 2) || !CAT(1, 0L)
int a = CALL(SELF), CAT(b, __LINE__) = 1.5e+3f;
#elif 0
#else
#endif
#line 100 "other.c"
#ifndef STR
#include ID(<none.h>)
#endif
#undef SELF
char *f(x) char *x; { TICKX("f"); return STR("a\n" 'b' \
  c) __FILE__ __DATE__; }
