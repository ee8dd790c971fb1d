#pragma once
// Counts every heap allocation of the process: the global operator new and Bullet's own
// allocator hooks. Linking this library replaces the global allocation functions.

namespace bench {

/// Allocations made so far; subtract two readings to count a region.
long long AllocationCount();

}  // namespace bench
