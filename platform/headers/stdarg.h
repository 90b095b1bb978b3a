/* For vrins only. va_start and va_end are left to look like functions: a routine whose first
 * statement is a macro would get no entry macro.
 */
#ifndef __GNUC_VA_LIST
#define __GNUC_VA_LIST
typedef struct __va_list_tag __gnuc_va_list[1];
#endif

#ifdef __need___va_list
#undef __need___va_list
#elif !defined va_arg
typedef __gnuc_va_list va_list;
#define va_start va_start
#define va_end va_end
#define va_arg(list, type) ((type)(list))
#endif
