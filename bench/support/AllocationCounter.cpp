/*
 * Replaces the global operator new and delete and Bullet's allocator hooks with versions that bump
 * one shared counter and then take memory from malloc or posix_memalign. Memory from either source
 * may go to std::free, which is where the delete forms and BulletFree end. Frees are not counted,
 * so the figure is a running total of requests, not of live blocks.
 */
#include "bench/support/AllocationCounter.h"

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialized, so it is ready for allocations made by other files' static initializers.
std::atomic<long long> g_allocations{0};

void* Counted(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would pass for exhaustion here, so an empty request asks for
  // one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

void* CountedAligned(std::size_t size, std::size_t alignment) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  void* p = nullptr;
  // posix_memalign rejects alignments below a pointer's size, so 4 becomes 8 on a 64-bit platform.
  // Failure returns null: operator new turns that into bad_alloc, while Bullet receives the null
  // itself.
  if (posix_memalign(&p, alignment < sizeof(void*) ? sizeof(void*) : alignment, size ? size : 1) != 0) return nullptr;
  return p;
}

void* BulletAlloc(size_t size) { return Counted(size); }
void* BulletAlignedAlloc(size_t size, int alignment) { return CountedAligned(size, static_cast<size_t>(alignment)); }
void BulletFree(void* p) { std::free(p); }

// Installed before main, so that no Bullet block is allocated by one allocator and freed by another.
const bool g_bulletCounted = [] {
  btAlignedAllocSetCustom(&BulletAlloc, &BulletFree);
  btAlignedAllocSetCustomAligned(&BulletAlignedAlloc, &BulletFree);
  return true;
}();

}  // namespace

void* operator new(std::size_t size) { return Counted(size); }
void* operator new[](std::size_t size) { return Counted(size); }
void* operator new(std::size_t size, std::align_val_t a) {
  if (void* p = CountedAligned(size, static_cast<std::size_t>(a))) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t a) { return operator new(size, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace bench {

long long AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

}  // namespace bench
