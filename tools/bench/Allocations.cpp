// Counts allocations by standing in front of the C library's allocator.
#include <cstddef>

#include "bench/Measures.h"

namespace {

thread_local long count = 0;

}  // namespace

long bench::Allocations() { return count; }

// NOLINTBEGIN(bugprone-reserved-identifier, readability-inconsistent-declaration-parameter-name)
extern "C" {

void* __libc_malloc(size_t size);
void* __libc_calloc(size_t number, size_t size);
void* __libc_realloc(void* block, size_t size);

void* malloc(size_t size) noexcept { return ++count, __libc_malloc(size); }
void* calloc(size_t number, size_t size) noexcept { return ++count, __libc_calloc(number, size); }
void* realloc(void* block, size_t size) noexcept { return ++count, __libc_realloc(block, size); }
}
// NOLINTEND(bugprone-reserved-identifier, readability-inconsistent-declaration-parameter-name)
