/*
 * Hands out component memory by size class, where a class has a free list and a slab it cuts
 * blocks from. Allocate tries the free list, then the slab, then a new slab; Free puts the block
 * back on the list of its class. One mutex guards the shared pools, and slabs are released when
 * the static pools are destroyed.
 */
#include "platform/engine/ComponentPool.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

namespace engine::ComponentPool {
namespace {

// Under AddressSanitizer every component gets its own heap block, so a use after
// free is still caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGranule = 16;
constexpr std::size_t kMaxPooled = 1024;
constexpr std::size_t kClasses = kMaxPooled / kGranule;
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

struct SizeClass {
  FreeBlock* free = nullptr;
  char* bump = nullptr;
  char* end = nullptr;
};

struct Pools {
  std::mutex mutex;
  SizeClass classes[kClasses];
  std::vector<void*> slabs;
  ~Pools() {
    for (void* s : slabs) std::free(s);
  }
};

Pools& pools() {
  static Pools p;
  return p;
}

// Rounds up to whole granules: 40 bytes gives class 2, a 48-byte block. Size 0 would wrap around,
// so callers raise it to 1 first.
std::size_t classOf(std::size_t size) { return (size + kGranule - 1) / kGranule - 1; }

}  // namespace

void* Allocate(std::size_t size) {
  if (size == 0) size = 1;
  if (!kPooled || size > kMaxPooled) return ::operator new(size);
  Pools& p = pools();
  std::lock_guard<std::mutex> lock(p.mutex);
  std::size_t c = classOf(size);
  SizeClass& sc = p.classes[c];
  if (sc.free) {
    FreeBlock* b = sc.free;
    sc.free = b->next;
    return b;
  }
  std::size_t block = (c + 1) * kGranule;
  // On first use both pointers are null, which counts as 0 bytes left. The tail of a used-up slab
  // is abandoned.
  if (static_cast<std::size_t>(sc.end - sc.bump) < block) {
    void* slab = std::aligned_alloc(64, kSlabBytes);
    if (!slab) throw std::bad_alloc();
    p.slabs.push_back(slab);
    sc.bump = static_cast<char*>(slab);
    sc.end = sc.bump + kSlabBytes;
  }
  void* out = sc.bump;
  sc.bump += block;
  return out;
}

void Free(void* ptr, std::size_t size) noexcept {
  if (!ptr) return;
  if (size == 0) size = 1;
  if (!kPooled || size > kMaxPooled) {
    ::operator delete(ptr);
    return;
  }
  Pools& p = pools();
  std::lock_guard<std::mutex> lock(p.mutex);
  // The size must match the one given to Allocate, as it picks the class.
  SizeClass& sc = p.classes[classOf(size)];
  auto* b = static_cast<FreeBlock*>(ptr);
  b->next = sc.free;
  sc.free = b;
}

}  // namespace engine::ComponentPool
