/* Preloaded into vrstrip while it is fuzzed: removes the output that the last run left, which
 * vrstrip would refuse to overwrite.
 */
#define _GNU_SOURCE
#include <fcntl.h>
#include <unistd.h>

int open(const char *path, int flags, ...)
{
    if (flags & O_EXCL) unlink(path);
    return openat(AT_FDCWD, path, flags, 0666);
}
