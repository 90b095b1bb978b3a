/* The Vantrel tracing macros, and the support routines behind them. Link with -lvr.
 *
 *   (no switch)   the tracing build; each entry macro caches its tracepoint in a slot
 *   -DVR_BYNAME   the tracing build; each entry macro looks its tracepoint up on every call
 *   -DVR_PLAIN    the plain build: no tracing, and no library needed
 *
 * This header may stand on the first line of a file, ahead of any feature-test macro, so it
 * includes nothing. It is C89, and its prototypes name no parameter that a macro could capture.
 */
#ifndef VR_H
#define VR_H

#ifdef __GNUC__
#pragma GCC system_header /* lets a pedantic C89 build use the variadic macros below */
#define VR_MAYBE_UNUSED_ __attribute__((__unused__))
#else
#define VR_MAYBE_UNUSED_
#endif

#define VR_VERSION_ "1.7"

/* ---- Support routines ---------------------------------------------------------------------- */

#ifdef __cplusplus
extern "C" {
#endif

/* For the code arguments. The parentheses keep a printf macro from expanding. */
int(printf)(const char*, ...);

typedef struct vr_tracepoint* vr_slot;

void vr_init(const char*);
void vr_parse(int*, char**, const char*, const char*);
void vr_on(const char*);
void vr_off(const char*);
void vr_dump(void);
void vr_clear(void);

/* Entries and events. The result is non-zero when the event is traced. */
#define VR_DECLARE_EVENT_(routine)    \
  int routine(vr_slot*, const char*); \
  int routine##_byname(const char*);
VR_DECLARE_EVENT_(vr_stat)
VR_DECLARE_EVENT_(vr_statb)
VR_DECLARE_EVENT_(vr_tick)
VR_DECLARE_EVENT_(vr_tickb)
VR_DECLARE_EVENT_(vr_tickn)
VR_DECLARE_EVENT_(vr_trace)
VR_DECLARE_EVENT_(vr_traceb)
VR_DECLARE_EVENT_(vr_tracen)
VR_DECLARE_EVENT_(vr_tracep)
VR_DECLARE_EVENT_(vr_tracepb)
VR_DECLARE_EVENT_(vr_tracepn)

/* Exits. Those that take a value give it back; a void pointer fits any kind of string. */
int vr_statx(const char*);
void vr_tickx(const char*);
int vr_tracepx(const char*);
int vr_ret_bool(const char*, int);
char vr_ret_char(const char*, int);
double vr_ret_double(const char*, double);
int vr_ret_int(const char*, int);
long vr_ret_long(const char*, long);
void* vr_ret_ptr(const char*, const volatile void*);
void* vr_ret_string(const char*, const volatile void*);
unsigned vr_ret_uint(const char*, unsigned);
unsigned long vr_ret_ulong(const char*, unsigned long);
void vr_ret_void(const char*);

/* Output routines. All write to standard output but vr_sbout, which only names a truth value. */
void vr_lpout(void);
void vr_csout(void);
void vr_rpout(void);
void vr_bout(int);
void vr_cout(int);
void vr_dout(double);
void vr_fout(double);
void vr_iout(int);
void vr_lout(long);
void vr_pout(const volatile void*);
void vr_sout(const char*);
void vr_sout2(const char*, const char*);
void vr_sout3(const char*, const char*, const char*);
void vr_sout_right(int, const char*);
void vr_uiout(unsigned);
void vr_ulout(unsigned long);
const char* vr_sbout(int);

#ifdef __cplusplus
}
#endif

/* ---- Building blocks of the macros ----------------------------------------------------------
 *
 * A RETURN macro expands to the head of a return statement that ends in VR_ARGUMENTS_ or
 * VR_VALUE_, which then takes the argument list. The value may be a comma expression, so these
 * two are variadic wherever the compiler allows it.
 */
#if defined(__GNUC__) || defined(__cplusplus) || __STDC_VERSION__ + 0 >= 199901L
#define VR_ARGUMENTS_(name, ...) (name, (__VA_ARGS__))
#define VR_VALUE_(name, ...) (__VA_ARGS__)
#else
#define VR_ARGUMENTS_
#define VR_VALUE_(name, value) (value)
#endif

#if defined(VR_PLAIN)

#define VR_CALL_(call) ((void)0)
#define VR_EVENT_(routine, name, code) ((void)0)
#define VR_EXIT_(routine, name, code) ((void)0)
#define VR_PARSE_(argc, argv, on, off) ((void)0)
#define VR_RETURN_NUMBER_(routine) return VR_VALUE_
#define VR_RETURN_POINTER_(routine) return VR_VALUE_

#else

#define VR_CALL_(call) ((void)call)

#define VR_WHEN_(traced, code) \
  do {                         \
    if (traced) {              \
      code;                    \
    }                          \
  } while (0)

#ifdef VR_BYNAME
#define VR_EVENT_(routine, name, code) VR_WHEN_(routine##_byname(name), code)
#else
/* Where a program defines static away, the slot is empty at every call. */
#define VR_EVENT_(routine, name, code)        \
  do {                                        \
    static vr_slot vr_site_ = 0;              \
    VR_WHEN_(routine(&vr_site_, name), code); \
  } while (0)
#endif

#define VR_EXIT_(routine, name, code) VR_WHEN_(routine(name), code)

/* The copy serves an argc that is declared register, and so has no address. */
#define VR_PARSE_(argc, argv, on, off)            \
  do {                                            \
    int vr_argc_ = (argc);                        \
    vr_parse(&vr_argc_, (char**)(argv), on, off); \
    (argc) = vr_argc_;                            \
  } while (0)

#ifndef __cplusplus
#define VR_RETURN_NUMBER_(routine) return routine VR_ARGUMENTS_
#define VR_RETURN_POINTER_(routine) return routine VR_ARGUMENTS_
#else
/* C++ converts neither an int to an enumeration nor a void pointer to another pointer, so there
 * the value goes round the routine and keeps its type. */
extern "C++" {
template <auto VrRoutine, class VrNumber>
VrNumber vr_pass_number(const char* vr_name_, VrNumber vr_value_) {
  VrRoutine(vr_name_, vr_value_);
  return vr_value_;
}
template <auto VrRoutine, class VrTarget>
VrTarget* vr_pass_pointer(const char* vr_name_, VrTarget* vr_value_) {
  VrRoutine(vr_name_, (const volatile void*)vr_value_);
  return vr_value_;
}
template <auto VrRoutine>
decltype(nullptr) vr_pass_pointer(const char* vr_name_, decltype(nullptr)) {
  VrRoutine(vr_name_, nullptr);
  return nullptr;
}
}
#define VR_RETURN_NUMBER_(routine) return vr_pass_number<routine> VR_ARGUMENTS_
#define VR_RETURN_POINTER_(routine) return vr_pass_pointer<routine> VR_ARGUMENTS_
#endif

#endif

/* ---- The macros -----------------------------------------------------------------------------
 *
 * Each, with the ";" after it, is one statement. VR_NAME is one declaration, of a pointer: the
 * literal outlives the call even where static is defined away.
 */
#define VR_INIT() VR_CALL_(vr_init(VR_VERSION_))
#define VR_PARSE(argc, argv, on, off) VR_PARSE_(argc, argv, on, off)
#define VR_ON(pattern) VR_CALL_(vr_on(pattern))
#define VR_OFF(pattern) VR_CALL_(vr_off(pattern))
#define VR_DUMP() VR_CALL_(vr_dump())
#define VR_CLEAR() VR_CALL_(vr_clear())
#define VR_NAME(name) static const char* const vr_name VR_MAYBE_UNUSED_ = name
#define VR_DISABLE()

/* STAT is silent, TICK prints a line, TRACE runs code, TRACEP begins a line for the code to end.
 * B enters a routine, X leaves it, N does not count. */
#define STAT(name) VR_EVENT_(vr_stat, name, (void)0)
#define STATB(name) VR_EVENT_(vr_statb, name, (void)0)
#define STATX(name) VR_CALL_(vr_statx(name))
#define TICK(name) VR_EVENT_(vr_tick, name, (void)0)
#define TICKB(name) VR_EVENT_(vr_tickb, name, (void)0)
#define TICKN(name) VR_EVENT_(vr_tickn, name, (void)0)
#define TICKX(name) VR_CALL_(vr_tickx(name))
#define TRACE(name, code) VR_EVENT_(vr_trace, name, code)
#define TRACEB(name, code) VR_EVENT_(vr_traceb, name, code)
#define TRACEN(name, code) VR_EVENT_(vr_tracen, name, code)
#define TRACEX(name, code) VR_EXIT_(vr_statx, name, code)
#define TRACEP(name, code) VR_EVENT_(vr_tracep, name, code)
#define TRACEPB(name, code) VR_EVENT_(vr_tracepb, name, code)
#define TRACEPN(name, code) VR_EVENT_(vr_tracepn, name, code)
#define TRACEPX(name, code) VR_EXIT_(vr_tracepx, name, code)

/* RETURN_INT(name, value) and the like leave the routine and return the value. */
#define RETURN_BOOL VR_RETURN_NUMBER_(vr_ret_bool)
#define RETURN_CHAR VR_RETURN_NUMBER_(vr_ret_char)
#define RETURN_DOUBLE VR_RETURN_NUMBER_(vr_ret_double)
#define RETURN_FLOAT VR_RETURN_NUMBER_(vr_ret_double)
#define RETURN_INT VR_RETURN_NUMBER_(vr_ret_int)
#define RETURN_LONG VR_RETURN_NUMBER_(vr_ret_long)
#define RETURN_PTR VR_RETURN_POINTER_(vr_ret_ptr)
#define RETURN_STRING VR_RETURN_POINTER_(vr_ret_string)
#define RETURN_UINT VR_RETURN_NUMBER_(vr_ret_uint)
#define RETURN_ULONG VR_RETURN_NUMBER_(vr_ret_ulong)
#define RETURN_VOID(name)        \
  do {                           \
    VR_CALL_(vr_ret_void(name)); \
    return;                      \
  } while (0)

#endif
