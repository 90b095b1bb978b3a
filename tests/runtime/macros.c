/* Uses every macro, with every kind of value that a function may return. It is C89, C17 and C++. */
#include "vr.h"
/* The call of fileno in main depends on this: under -std=c89 it is declared only if the macro is
   set before the first system header. */
#define _POSIX_C_SOURCE 200809L /* too late, if vr.h has included a system header */

/* Must stay above the include of stdio.h, or it no longer shows that vr.h alone makes printf
   usable in a trace. */
static void early(void) { TRACE("early", printf("printf is known\n")); }

#include <stdio.h>
#include <string.h>

enum colour { red, green };
struct node { int value; };

static const struct node root = {7};
static unsigned char bytes[] = "bytes";
static int calls;

/* Counts its calls, so that a macro which evaluates its argument twice is found out: comma must
   return 2, and the later routine()() must give 3. */
static int next(void) { return ++calls; }

/* The trace says TRUE, but main expects the 2 itself back. */
static int truth(void) { TICKB("truth"); RETURN_BOOL("truth", 2); }
static char letter(void) { TICKB("letter"); RETURN_CHAR("letter", 'x'); }
static char nul(void) { TICKB("nul"); RETURN_CHAR("nul", 0); }
/* STATB counts without printing, so the trace has a line for the exit only. */
static unsigned char high(void) { STATB("high"); RETURN_CHAR("high", 'z'); }
static double real(void) { TICKB("real"); RETURN_DOUBLE("real", 0.25); }
static float single(void) { TICKB("single"); RETURN_FLOAT("single", 0.1); }
/* C++ doesn't turn an int into an enum by itself, so the macro must return the value in its own
   type. */
static enum colour hue(void) { TICKB("hue"); RETURN_INT("hue", green); }
static int comma(void) { TICKB("comma"); RETURN_INT("comma", next(), next()); }
static long wide(void) { TICKB("wide"); RETURN_LONG("wide", -5000000000L); }
static unsigned positive(void) { TICKB("positive"); RETURN_UINT("positive", 4000000000U); }
static unsigned long large(void) { TICKB("large"); RETURN_ULONG("large", 2000); }
static const char* fixed(void) { TICKB("fixed"); RETURN_STRING("fixed", "text"); }
static unsigned char* raw(void) { TICKB("raw"); RETURN_STRING("raw", bytes); }
static char* no_string(void) { TICKB("no_string"); RETURN_STRING("no_string", NULL); }
static const struct node* object(void) { TICKB("object"); RETURN_PTR("object", &root); }
static struct node* no_object(void) { TICKB("no_object"); RETURN_PTR("no_object", 0); }

#ifndef PEDANTIC
/* ISO C has no conversion between function and object pointers, so the pedantic C builds go
   without this. */
static int (*routine(void))(void) { STATB("routine"); RETURN_PTR("routine", next); }
#endif

static void statements(int leave) {
  /* C89 wants declarations first, so this must expand to a declaration for pass to be allowed
     after it. */
  VR_NAME("statements");
  int pass;

  TRACEPB(vr_name, vr_lpout(); vr_iout(leave); vr_rpout());
  /* Has no braces, so each macro must act as one statement; otherwise the else would lose its if. */
  if (leave) RETURN_VOID(vr_name); else TICKN("stay");
  for (pass = 0; pass < 2; pass++) TICK("pass");
  if (leave) STAT("never");
  TRACEP("event", printf("p\n"));
  TRACEPN("event", printf("pn\n"));
  TRACEN("event", printf("n\n"));
  TRACEB("inner", printf("b\n"));
  TRACEX("inner", printf("x\n"));
  STATB("quiet");
  STATX("quiet");
  /* Closes the entry that TRACEPB made above; the names must agree. */
  TRACEPX(vr_name, printf("px\n"));
}

int main(int argc, char** argv) {
  int right;

  VR_DISABLE();
  VR_INIT();
  VR_PARSE(argc, argv, "++", "--");
  VR_ON("*");
  VR_OFF("routine");
  TICKB("main");
  early();
  /* && fixes the order of the calls, and so of the trace. A wrong value skips the rest and leads
     to status 3. */
  right = truth() == 2 && letter() == 'x' && nul() == 0 && high() == 'z' && real() == 0.25 &&
          single() == 0.1F && hue() == green && comma() == 2 && wide() == -5000000000L &&
          positive() == 4000000000U && large() == 2000 && strcmp(fixed(), "text") == 0 &&
          raw() == bytes && !no_string() && object() == &root && !no_object();
#ifndef PEDANTIC
  right = right && routine()() == 3;
#endif
  statements(1);
  statements(0);
  VR_CLEAR();
  if (argc > 1) VR_DUMP();
  TICKX("main");
  return right && argv[argc] == NULL && fileno(stdin) == 0 ? 0 : 3;
}
