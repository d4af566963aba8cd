#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/navigation/NavMeshHit.h"
#include "platform/navigation/NavMeshSettings.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace pb {

class Engine;
class NavMeshAgent;

/// The engine's navigation system: one mesh built at run time over the solid colliders on
/// the layers the settings name, and the agents that walk on it. Agents move at
/// `FramePhase::Update` on the scaled clock.
class NavMesh {
 public:
  static constexpr int AllAreas = -1;

  explicit NavMesh(Engine& engine);
  ~NavMesh();
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  /// The running engine's navigation system (made on first use).
  static NavMesh& Get();

  /// Builds (or rebuilds) the mesh over what is loaded now with the content settings.
  /// False, with the reason logged, when there is nothing to walk on.
  static bool Build();
  bool BuildWith(const NavMeshSettings& settings);
  void Clear();
  bool IsBuilt() const { return _mesh != nullptr; }
  /// Changes at each build and clear, so agents know to find their place again.
  uint64_t Revision() const { return _revision; }
  const NavMeshSettings& Settings() const { return _settings; }
  int PolygonCount() const;

  /// The nearest point of the mesh within `maxDistance` (3D) of `source`.
  static bool SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance,
                             int areaMask = AllAreas);
  /// Traces a line along the mesh from `source` towards `target`; true when an edge stops it
  /// (`hit` holds the point and the edge normal), false when the target is reached. A source
  /// off the mesh counts as blocked at once.
  static bool Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask = AllAreas);

  // ---- used by agents ----
  dtNavMeshQuery* Query() const { return _query; }
  const dtQueryFilter& FilterFor(int areaMask) const;
  /// The nearest polygon within a box of half extents around a point, or 0.
  uint64_t NearestPolygon(const Vector3& point, const Vector3& halfExtents, Vector3* nearest,
                          int areaMask = AllAreas) const;
  void AddAgent(NavMeshAgent& agent);
  void RemoveAgent(NavMeshAgent& agent);

 private:
  void UpdateAgents();
  void Free();

  Engine& _engine;
  NavMeshSettings _settings;
  dtNavMesh* _mesh = nullptr;
  dtNavMeshQuery* _query = nullptr;
  std::unique_ptr<dtQueryFilter> _filter;
  uint64_t _revision = 0;
  std::vector<NavMeshAgent*> _agents;
  int _hook = 0;
};

}  // namespace pb
