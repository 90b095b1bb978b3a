/* For vrins only. The kernel's own defines a variadic macro, which the socket headers do not use.
 * They need nothing else from it either.
 */
