#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace pb {

/// A trail left behind its moving object, headless: after all updates of each frame it
/// adds the object's position when it moved far enough, and forgets points older than
/// `Time` (game clock).
class TrailRenderer : public Component {
 public:
  float Time = 5;                  ///< seconds a point lives, > 0
  float MinVertexDistance = 0.1f;  ///< metres the object moves before a new point, >= 0
  bool Emitting = true;
  float StartWidth = 1;  ///< metres, >= 0
  float EndWidth = 0;    ///< metres, >= 0

  static void Describe(Fields<TrailRenderer>& f) {
    f.Field("Time", &TrailRenderer::Time)
        .Field("MinVertexDistance", &TrailRenderer::MinVertexDistance)
        .Field("Emitting", &TrailRenderer::Emitting)
        .Field("StartWidth", &TrailRenderer::StartWidth)
        .Field("EndWidth", &TrailRenderer::EndWidth);
    f.Method("Clear", &TrailRenderer::Clear);
  }

  void Clear() { _points.clear(); }
  int PositionCount() const { return static_cast<int>(_points.size()); }
  /// The trail's points, oldest first.
  std::vector<Vector3> Positions() const;

 protected:
  void LateUpdate() override;
  void OnDisable() override { Clear(); }

 private:
  struct Point {
    Vector3 Position;
    float Born;
  };
  std::vector<Point> _points;
};

}  // namespace pb
