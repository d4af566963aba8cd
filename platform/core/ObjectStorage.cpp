#include "platform/core/ObjectStorage.h"

#include <algorithm>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define PB_OBJECT_STORAGE_ON_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PB_OBJECT_STORAGE_ON_HEAP 1
#endif
#endif

namespace pb::detail {

#ifdef PB_OBJECT_STORAGE_ON_HEAP

void* ObjectStorage::Allocate(std::size_t size) {
  return ::operator new(size);
}

void ObjectStorage::Free(void* block, std::size_t size) noexcept {
  ::operator delete(block, size);
}

#else

namespace {

constexpr std::size_t Granule = 16;  // the default new alignment
constexpr std::size_t ClassCount = ObjectStorage::LargestPooled / Granule;
constexpr std::size_t FirstSlabBytes = 4 * 1024;
constexpr std::size_t LargestSlabBytes = 256 * 1024;
constexpr std::align_val_t SlabAlignment{64};  // a cache line

struct FreeBlock {
  FreeBlock* Next;
};

struct SizeClass {
  FreeBlock* Free = nullptr;  // last freed first
  char* Next = nullptr;       // untouched rest of the newest slab
  char* End = nullptr;
  std::size_t SlabBytes = FirstSlabBytes;  // doubles per slab, so a rare size wastes little
};

// Plain data with a trivial destructor: blocks freed during exit (static owners) find it intact.
constinit SizeClass g_classes[ClassCount] = {};

}  // namespace

void* ObjectStorage::Allocate(std::size_t size) {
  if (size > LargestPooled) return ::operator new(size);
  const std::size_t index = size == 0 ? 0 : (size - 1) / Granule;
  SizeClass& c = g_classes[index];
  if (FreeBlock* b = c.Free) {
    c.Free = b->Next;
    return b;
  }
  const std::size_t blockBytes = (index + 1) * Granule;
  if (static_cast<std::size_t>(c.End - c.Next) < blockBytes) {
    const std::size_t bytes = std::max(c.SlabBytes, blockBytes);
    c.Next = static_cast<char*>(::operator new(bytes, SlabAlignment));
    c.End = c.Next + bytes;
    c.SlabBytes = std::min(c.SlabBytes * 2, LargestSlabBytes);
  }
  void* block = c.Next;
  c.Next += blockBytes;
  return block;
}

void ObjectStorage::Free(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (size > LargestPooled) {
    ::operator delete(block, size);
    return;
  }
  SizeClass& c = g_classes[size == 0 ? 0 : (size - 1) / Granule];
  auto* b = static_cast<FreeBlock*>(block);
  b->Next = c.Free;
  c.Free = b;
}

#endif

}  // namespace pb::detail
