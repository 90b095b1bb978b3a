// The instrumenter's one source of dynamic memory. Operators new and delete lead here, so strings
// and containers are counted too, and running out of memory ends the run in one place.
#pragma once

#include <cstddef>

/// A zeroed block of at least `size` bytes. Ends the run if there is none.
void* m_alloc(std::size_t size);

void m_free(void* block);

/// Shows the total ever allocated, under the tracepoint "m_stat".
void m_stat();
