#pragma once
// Components come from size-class pools, so components of one type sit side by side
// in creation order and a per-frame hook pass walks memory almost linearly.
#include <cstddef>

namespace engine::ComponentPool {

/// A block of at least `size` bytes, 16-byte aligned (64 for sizes that are multiples of 64).
void* Allocate(std::size_t size);
void Free(void* p, std::size_t size) noexcept;

}  // namespace engine::ComponentPool
