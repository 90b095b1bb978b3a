/*
 * Zeroes and counts the blocks requested through the global operator new, which the standard array
 * form also calls by default.
 */
#include "base/memory.h"

#include <cstdio>
#include <cstdlib>
#include <new>

#include "base/tracing.h"

namespace {

long m_tot;

}  // namespace

void* m_alloc(std::size_t size) {
  TRACE_ROUTINE();
  // Odd sizes are rounded up to even ones, so 5 becomes 6, and m_tot counts the rounded size.
  size += size % 2;
  void* block = std::calloc(size, 1);
  if (block == nullptr) {
    std::fputs("sorry, out of memory\n", stdout);
    m_stat();
    std::exit(EXIT_FAILURE);
  }
  m_tot += static_cast<long>(size);
  return block;
}

void m_free(void* block) { std::free(block); }

void m_stat() { TRACEP("m_stat", printf("m_tot: %ld (0x%lx)\n", m_tot, m_tot)); }

void* operator new(std::size_t size) { return m_alloc(size); }
void operator delete(void* block) noexcept { m_free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { m_free(block); }
