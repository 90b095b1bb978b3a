/* For vrins only. The C library asks for single definitions with __need_ macros. */
#if !defined __need_size_t && !defined __need_wchar_t && !defined __need_ptrdiff_t && \
    !defined __need_NULL
#define __need_size_t
#define __need_wchar_t
#define __need_ptrdiff_t
#define __need_NULL
#undef offsetof
#define offsetof(type, member) ((size_t)(&((type*)0)->member))
#endif

#ifdef __need_size_t
#undef __need_size_t
typedef __SIZE_TYPE__ size_t;
#endif

#ifdef __need_wchar_t
#undef __need_wchar_t
typedef __WCHAR_TYPE__ wchar_t;
#endif

#ifdef __need_ptrdiff_t
#undef __need_ptrdiff_t
typedef __PTRDIFF_TYPE__ ptrdiff_t;
#endif

#ifdef __need_NULL
#undef __need_NULL
#undef NULL
#define NULL ((void*)0)
#endif
