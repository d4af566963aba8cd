#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Object.h"

namespace pb {

class RectTransform;

/// The properties of a rect that a component drives.
enum class DrivenProperties : uint32_t {
  None = 0,
  AnchorMin = 1 << 0,
  AnchorMax = 1 << 1,
  AnchoredPosition = 1 << 2,
  SizeDelta = 1 << 3,
};
constexpr DrivenProperties operator|(DrivenProperties a, DrivenProperties b) {
  return static_cast<DrivenProperties>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

/// A record of which rect properties a component drives. Headless, nothing edits content
/// by hand, so it only keeps the record for tests and tools to read.
class DrivenRectTransformTracker {
 public:
  struct Entry {
    const Object* Driver = nullptr;
    Handle<RectTransform> Rect;
    DrivenProperties Properties = DrivenProperties::None;
  };

  void Add(const Object* driver, RectTransform& rect, DrivenProperties properties);
  void Clear() { _entries.clear(); }
  const std::vector<Entry>& Entries() const { return _entries; }

 private:
  std::vector<Entry> _entries;
};

}  // namespace pb
