/*
 * Appends one entry per call; repeated calls for the same rect are not merged.
 */
#include "platform/canvas/DrivenRectTransformTracker.h"

#include "platform/canvas/RectTransform.h"

namespace pb {

void DrivenRectTransformTracker::Add(const Object* driver, RectTransform& rect, DrivenProperties properties) {
  _entries.push_back(Entry{driver, Handle<RectTransform>(&rect), properties});
}

}  // namespace pb
