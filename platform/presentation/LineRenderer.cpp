/*
 * Stores a line's points and guards access by index: GetPosition and SetPosition go through
 * CheckIndex, which throws before the vector is touched.
 */
#include "platform/presentation/LineRenderer.h"

#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"

namespace pb {

PB_REGISTER_COMPONENT(LineRenderer);

void LineRenderer::SetPositionCount(int count) {
  // Must come before the cast, which would turn -1 into a huge size.
  if (count < 0) throw ArgumentError("A line cannot have a negative number of points.");
  // Points already there are kept; shrinking drops them from the end.
  _positions.resize(static_cast<size_t>(count), Vector3(0, 0, 0));
}

void LineRenderer::CheckIndex(int index) const {
  if (index < 0 || index >= PositionCount())
    throw ArgumentError("The line has no point " + std::to_string(index) + "; it has " +
                        std::to_string(PositionCount()) + ".");
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  CheckIndex(index);
  _positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  CheckIndex(index);
  return _positions[static_cast<size_t>(index)];
}

}  // namespace pb
