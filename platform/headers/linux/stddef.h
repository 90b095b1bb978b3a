/* For vrins only. The kernel's own defines a variadic macro, which the socket headers do not use.
 * Its other headers spell signed as the compiler's extension does.
 */
#ifndef __signed__
#define __signed__ signed
#endif
