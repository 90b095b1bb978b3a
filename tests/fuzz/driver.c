/* Runs a tool on one input after another in a single process, which is many times faster than
 * a sanitized process for each. The tools keep global state and end with exit(), so the tool is a
 * shared library here, whose variables are put back before every run and whose exit() comes back.
 *
 * vrstrip never overwrites a file, so the one named by FUZZ_OUTPUT is removed before every run.
 */
#define _GNU_SOURCE
#include <fcntl.h>
#include <link.h>
#include <setjmp.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { kRunsPerProcess = 2000, kMostOpenFiles = 24 };

int tool_main(int argc, char** argv);

static jmp_buf end_of_run;
static char* variables;
static size_t variables_size;

void __wrap_exit(int status) {
  (void)status;
  longjmp(end_of_run, 1);
}

static int find_variables(struct dl_phdr_info* object, size_t size, void* unused) {
  (void)size, (void)unused;
  if (strstr(object->dlpi_name, "-library.so") == NULL) return 0;
  for (int index = 0; index < object->dlpi_phnum; index++) {
    const ElfW(Phdr)* segment = &object->dlpi_phdr[index];
    if (segment->p_type == PT_LOAD && (segment->p_flags & PF_W) != 0) {
      variables = (char*)(object->dlpi_addr + segment->p_vaddr);
      variables_size = segment->p_memsz;
    }
  }
  return 1;
}

/* Not memcpy, which the sanitizer would stop at the red zones between the variables. */
__attribute__((no_sanitize("address", "undefined", "coverage"), no_builtin)) static void copy(
    char* restrict to, const char* restrict from) {
  for (size_t index = 0, size = variables_size; index < size; index++) to[index] = from[index];
}

int main(int argc, char** argv) {
  const char* output = getenv("FUZZ_OUTPUT");
  if (!dl_iterate_phdr(find_variables, NULL)) abort();
  char* fresh = malloc(variables_size);
  copy(fresh, variables);

  const int first_file = open("/dev/null", O_RDONLY);
  close(first_file);
  while (__AFL_LOOP(kRunsPerProcess)) {
    if (output != NULL) unlink(output);
    if (setjmp(end_of_run) == 0) tool_main(argc, argv);
    close_range(first_file, first_file + kMostOpenFiles, 0);
    copy(variables, fresh);
  }
  return 0;
}
