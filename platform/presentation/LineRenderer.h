#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace pb {

/// A polyline drawn through its points, headless: it keeps the points and looks.
class LineRenderer : public Component {
 public:
  bool UseWorldSpace = true;  ///< points are world positions (else local to the object)
  float StartWidth = 1;       ///< metres, >= 0
  float EndWidth = 1;         ///< metres, >= 0
  Color StartColor{1, 1, 1, 1};
  Color EndColor{1, 1, 1, 1};

  static void Describe(Fields<LineRenderer>& f) {
    f.Field("UseWorldSpace", &LineRenderer::UseWorldSpace)
        .Field("StartWidth", &LineRenderer::StartWidth)
        .Field("EndWidth", &LineRenderer::EndWidth)
        .Field("StartColor", &LineRenderer::StartColor)
        .Field("EndColor", &LineRenderer::EndColor)
        .Field("Positions", &LineRenderer::_positions);
  }

  int PositionCount() const { return static_cast<int>(_positions.size()); }
  /// New points are at the origin; >= 0.
  void SetPositionCount(int count);
  void SetPosition(int index, const Vector3& position);
  Vector3 GetPosition(int index) const;
  void SetPositions(const std::vector<Vector3>& positions) { _positions = positions; }
  const std::vector<Vector3>& Positions() const { return _positions; }

 private:
  void CheckIndex(int index) const;

  std::vector<Vector3> _positions;
};

}  // namespace pb
