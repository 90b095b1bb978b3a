/* Exercises the library by hand: every macro but VR_DISABLE, and every output routine. The run
 * ends on a name that the library must reject, so its exit status is always 1.
 */
#include <stdio.h>

#include "vr.h"

typedef int bool;
/* Enumerators count from 0, so blue is 1, and enum_test hands it to the routines for an int. */
enum colour { red, blue, green };

/* Static storage without an initializer starts at zero, so struct_test's first line shows a null
   pointer and its second a real address. */
static struct { short member; } struct1_var;

/* The typed tests share one pattern: the value goes straight to an output routine, the expected
   text follows, and the RETURN macro then gets the same value. Both outputs can so be checked
   against one text. Entry and return must name the same tracepoint. */
static bool bool_test(void) {
  TICKB("bool_test");
  vr_bout(1);
  printf("\nshould return %s\n", vr_sbout(1));
  RETURN_BOOL("bool_test", 1);
}

static char char_test(void) {
  TICKB("char_test");
  vr_cout('A');
  printf("\nshould return A\n");
  RETURN_CHAR("char_test", 'A');
}

static double double_test(void) {
  TICKB("double_test");
  vr_dout(0.2);
  printf("\nshould return 0.2\n");
  RETURN_DOUBLE("double_test", 0.2);
}

static enum colour enum_test(void) {
  TICKB("enum_test");
  vr_iout(blue);
  printf("\nshould return blue in {red, blue, green}\n");
  RETURN_INT("enum_test", blue);
}

static float float_test(void) {
  TICKB("float_test");
  vr_fout(0.1);
  printf("\nshould return 0.1\n");
  RETURN_FLOAT("float_test", 0.1);
}

static int int_test(void) {
  TICKB("int_test");
  vr_iout(10);
  printf("\nshould return 10\n");
  RETURN_INT("int_test", 10);
}

static long long_test(void) {
  TICKB("long_test");
  vr_lout(20);
  printf("\nshould return 20L\n");
  RETURN_LONG("long_test", 20);
}

static void* ptr_test(void) {
  static int local; /* static, so that its address outlives the call */

  TICKB("ptr_test");
  vr_pout(&local);
  printf("\nshould return %p\n", (void*)&local);
  RETURN_PTR("ptr_test", &local);
}

static const char* str_test(void) {
  TICKB("str_test");
  vr_sout("abc");
  printf("\nshould return \"abc\"\n");
  RETURN_STRING("str_test", "abc");
}

static unsigned uint_test(void) {
  TICKB("uint_test");
  vr_uiout(1000);
  printf("\nshould return 1000 unsigned long\n");
  RETURN_UINT("uint_test", 1000);
}

static unsigned long ulong_test(void) {
  TICKB("ulong_test");
  vr_ulout(2000);
  printf("\nshould return 2000 unsigned long\n");
  RETURN_ULONG("ulong_test", 2000);
}

static void void_test(void) {
  TICKB("void_test");
  RETURN_VOID("void_test");
}

/* Builds one argument list from separate calls, with the two arguments between an opening, a
   separating and a closing call. Their order is the order of the output. */
static void out_routines_test(void) {
  printf("Test of VRINS -o routines: ");
  vr_lpout();
  vr_sout("arg1");
  vr_csout();
  vr_sout("arg2");
  vr_rpout();
}

static void name_test(void) {
  /* This has to come first, because the macros below take their tracepoint name from vr_name. */
  VR_NAME("name_test");

  printf("tracepoint name should be \"name_test\"\n");
  TICKB(vr_name);
  TICKX(vr_name);
}

static void off_test(void) {
  TICKB("off_test");
  /* The pattern also matches off_test itself, but its entry has already passed and its exit comes
     after VR_ON. Only off_test_off falls within the stretch that is switched off. */
  VR_OFF("off_test*");
  TICK("off_test_off");
  VR_ON("off_test*");
  TICK("off_test_on");
  TICKX("off_test");
}

/* The # operator makes the tracepoint name from the routine's own name, so the patterns in
   on_off_test can select these routines by their first letter. */
#define EMPTY_ROUTINE(routine) \
  static void routine(void) {  \
    TICKB(#routine);           \
    TICKX(#routine);           \
  }
EMPTY_ROUTINE(f1)
EMPTY_ROUTINE(f2)
EMPTY_ROUTINE(g1)
EMPTY_ROUTINE(g2)

static void call_empty_routines(void) {
  f1();
  f2();
  g1();
  g2();
}

static void on_off_test(void) {
  printf("on_off_test begins...\n");
  VR_ON("*");
  call_empty_routines();
  /* Matches f1 and f2 but not g1 and g2, so the second round should differ from the first. Nothing
     later in the run turns these names on again. */
  VR_OFF("f*");
  call_empty_routines();
  printf("on_off_test ends...\n");
}

static void tracep_test(void) {
  TRACEPB("tracep_test", printf("TRACEPB\n"));
  TRACEP("tracep_test", printf("TRACEP\n"));
  TRACEPN("tracep_test", printf("TRACEPN1\n"));
  TRACEPN("tracep_test", printf("TRACEPN2\n"));
  TRACEPX("tracep_test", printf("TRACEPX\n"));
}

static void stat_test(void) {
  STAT("stat_test");
  STATB("stat_test");
  STATX("stat_test");
}

static void tick_test(void) {
  TICK("tick_test");
  TICKB("tick_test");
  TICKN("tick_test");
  TICKX("tick_test");
}

static void trace_test(void) {
  TRACEB("trace_test", printf("TRACEB\n"));
  TRACE("trace_test", printf("TRACE\n"));
  TRACEN("trace_test", printf("TRACEN1\n"));
  TRACEN("trace_test", printf("TRACEN2\n"));
  TRACEX("trace_test", printf("TRACEX\n"));
}

/* A structure's value, shown as the pointer that it would be mistaken for, is not its address. */
static void struct_test(void) {
  /* The short is widened to an integer of pointer size before it becomes a pointer, which avoids a
     cast between different sizes. */
  printf(" struct1_var: %p\n", (void*)(size_t)struct1_var.member);
  printf("&struct1_var: %p\n", (void*)&struct1_var);
}

static void count_to(int steps) {
  /* Being volatile, the counter must really be read and written at each step. Otherwise the
     compiler could drop the loop, and there would be nothing to time. */
  volatile int step = 0;

  while (step < steps) step = step + 1;
}

static void time2_test(void) {
  STATB("time2_test");
  count_to(20000);
  STATX("time2_test");
}

/* The timed stretch encloses that of time2_test: 10000 steps of its own and 20000 nested ones, so
   about two thirds of its time belongs to the inner tracepoint. */
static void time_test(void) {
  STATB("time_test");
  count_to(10000);
  time2_test();
  STATX("time_test");
}

int main(int argc, char** argv) {
  VR_INIT();
  VR_PARSE(argc, argv, "++", "--");
  TRACEPB("main", printf("argc: %d\n", argc));
  STAT("main_stat_test");

#ifdef VR_BYNAME
  printf("\nvr--1--test ");
#else
  printf("\nvrtest ");
#endif
  printf("June 30, 1989\n\n");

  bool_test();
  char_test();
  double_test();
  enum_test();
  float_test();
  int_test();
  long_test();
  ptr_test();
  str_test();
  uint_test();
  ulong_test();
  void_test();

  out_routines_test();
  name_test();
  off_test();
  on_off_test();
  tracep_test();
  stat_test();
  tick_test();
  trace_test();
  struct_test();

  TRACEP("dump", VR_DUMP());
  /* Clearing between the dumps keeps the earlier tests out of the second one, which is there for
     the timing tests. The semicolon may stand inside the macro's argument; only a comma outside
     parentheses would split it. */
  TRACEPN("dump", VR_CLEAR(); printf("\n"));
  time_test();
  TRACEP("dump", VR_DUMP());

  /* This must stay the last test, since the library ends the run here and the return below is not
     reached. */
  TICK("BAD_TRACEPOINT_NAME!");
  return 0;
}
