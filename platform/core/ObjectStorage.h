#pragma once

#include <cstddef>

namespace pb::detail {

/// Storage for scene objects and components (Object's own operator new and delete).
///
/// Blocks up to `LargestPooled` bytes come from slabs kept per size class, so objects of
/// one size lie side by side, carry no allocator header, and a pass over one kind (the
/// frame's component loops, a teardown) walks dense memory. Freed blocks go on a list per
/// class and are handed out again last freed first, so a create-and-destroy cycle reuses
/// memory that is still in the cache. Slabs are kept for reuse and never given back.
/// Main thread only, like the objects themselves. Sanitizer builds use the global heap,
/// so use-after-free stays visible to the checker.
class ObjectStorage {
 public:
  static constexpr std::size_t LargestPooled = 512;

  static void* Allocate(std::size_t size);
  static void Free(void* block, std::size_t size) noexcept;
};

}  // namespace pb::detail
