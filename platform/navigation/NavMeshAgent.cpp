/*
 * Moves an object along the navigation mesh towards a destination. Snap puts the agent on the
 * mesh, Plan fills a Detour corridor with the polygons to cross, and Step, called each frame by
 * NavMesh, steers along its corners and writes the result to the transform. The corridor is
 * meaningful only while the agent is on the mesh, so most public calls check that first. The last
 * position written is remembered, which is how Step tells its own movement from that of other
 * code.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <cmath>
#include <string>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/navigation/NavMesh.h"

namespace pb {

PB_REGISTER_COMPONENT(NavMeshAgent);

namespace {

// Both the corridor's capacity and the size of the search buffer; the two must agree, since
// setCorridor takes no more polygons than init made room for.
constexpr int MaxPath = 256;
constexpr int SteerCorners = 4;     // enough to steer by
constexpr int MeasureCorners = 32;  // beyond these the rest of a path counts as straight

Vector3 V(const float* p) {
  return Vector3(p[0], p[1], p[2]);
}

template <int N>
struct Corners {
  float Verts[N * 3];
  unsigned char Flags[N];
  dtPolyRef Polys[N];
  int Count = 0;
  // False when the corner list was cut short before the end of the path.
  bool EndsAtTarget() const { return Count > 0 && (Flags[Count - 1] & DT_STRAIGHTPATH_END); }
};

// Corners (3, 0, 0) and (3, 0, 4) seen from the origin measure 3 + 4 = 7. If the list stops there
// and the destination is (3, 0, 10), the missing 6 are added as a straight line.
template <int N>
float PathLength(const Vector3& from, const Corners<N>& c, const Vector3& destination) {
  float length = 0;
  Vector3 prev = from;
  for (int i = 0; i < c.Count; ++i) {
    Vector3 p = V(&c.Verts[i * 3]);
    length += Vec3::Distance(prev, p);
    prev = p;
  }
  if (!c.EndsAtTarget()) length += Vec3::Distance(prev, destination);
  return length;
}

}  // namespace

NavMeshAgent::NavMeshAgent() : _corridor(std::make_unique<dtPathCorridor>()) {
  _corridor->init(MaxPath);
}

// Defined here because deleting the corridor needs the complete dtPathCorridor type.
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnable() {
  auto& nav = NavMesh::Get();
  nav.AddAgent(*this);
  _hasPath = false;
  _stopped = false;
  _velocity = Vec3::Zero;
  _meshRevision = nav.Revision();
  // The object sits BaseOffset above its mesh point: with an offset of 1, an object at height 1 is
  // looked up at height 0.
  Snap(GetTransform().GetPosition() - Vector3(0, BaseOffset, 0));
}

void NavMeshAgent::OnDisable() {
  // Looks the system up instead of calling Get, which would create one just to leave it, for
  // instance while the engine shuts down.
  if (Engine::HasCurrent())
    if (auto* nav = Engine::Current().FindSystem<NavMesh>()) nav->RemoveAgent(*this);
  _onMesh = false;
  _hasPath = false;
}

void NavMeshAgent::RequireOnMesh(const char* what) const {
  if (!_onMesh)
    throw InvalidOperationError(
        std::string("\"") + what +
        "\" can only be called on an active agent that has been placed on a navigation mesh.");
}

bool NavMeshAgent::Snap(const Vector3& near) {
  auto& nav = NavMesh::Get();
  // Noted even when the search fails, so Step does not repeat it each frame until the mesh changes
  // or the object moves.
  _meshRevision = nav.Revision();
  Vector3 p;
  auto ref =
      static_cast<dtPolyRef>(nav.NearestPolygon(near, Vector3(Radius + 1.5f, Height, Radius + 1.5f), &p));
  if (!ref) {
    _onMesh = false;
    _hasPath = false;
    // Off the mesh: the agent looks again once its object is moved (a lift, a drop pod).
    _written = GetTransform().GetPosition();
    return false;
  }
  const float pos[3] = {p.x, p.y, p.z};
  // The corridor now holds just the polygon underfoot. A caller that wants to keep the old
  // destination has to plan again.
  _corridor->reset(ref, pos);
  _position = p;
  _onMesh = true;
  WriteTransform();
  return true;
}

void NavMeshAgent::WriteTransform() {
  Transform& t = GetTransform();
  if (UpdatePosition) t.SetPosition(_position + Vector3(0, BaseOffset, 0));
  // Read back instead of computed, because Step compares for exact equality and a transform may
  // return a slightly different value than it was given.
  _written = t.GetPosition();
}

// Returns false, with the destination unchanged, when no mesh lies near the target. A target that
// cannot be reached still gives true, and the agent goes as near as the path found allows.
bool NavMeshAgent::Plan(const Vector3& target) {
  auto& nav = NavMesh::Get();
  const dtQueryFilter& filter = nav.FilterFor(NavMesh::AllAreas);
  Vector3 end;
  auto endRef =
      static_cast<dtPolyRef>(nav.NearestPolygon(target, Vector3(Radius + 4, Height + 2, Radius + 4), &end));
  if (!endRef) return false;
  const float endPos[3] = {end.x, end.y, end.z};
  // A destination that moved a little (a chased target) slides the corridor's end instead
  // of planning again; only when it is blocked on the way is a new path searched.
  if (_hasPath && Vec3::Distance(end, _destination) < 2 * Radius + 1) {
    if (_corridor->moveTargetPosition(endPos, nav.Query(), &filter)) {
      Vector3 got = V(_corridor->getTarget());
      // Sliding stops at walls, so the end reached is compared with the end wanted; a difference
      // means that a real search is needed.
      if (std::abs(got.x - end.x) < 0.01f && std::abs(got.z - end.z) < 0.01f) {
        _destination = got;
        return true;
      }
    }
  }
  dtPolyRef path[MaxPath];
  int count = 0;
  const float start[3] = {_position.x, _position.y, _position.z};
  dtStatus status =
      nav.Query()->findPath(_corridor->getFirstPoly(), endRef, start, endPos, &filter, path, &count, MaxPath);
  if (dtStatusFailed(status) || count == 0) return false;
  float goal[3] = {end.x, end.y, end.z};
  // On a partial path the last polygon is not the one asked for, so the destination becomes the
  // point on it closest to the target.
  if (path[count - 1] != endRef) nav.Query()->closestPointOnPoly(path[count - 1], endPos, goal, nullptr);
  _corridor->setCorridor(goal, path, count);
  _destination = V(goal);
  _hasPath = true;
  return true;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
  RequireOnMesh("SetDestination");
  return Plan(target);
}

float NavMeshAgent::RemainingDistance() const {
  RequireOnMesh("RemainingDistance");
  if (!_hasPath) return 0;
  auto& nav = NavMesh::Get();
  Corners<MeasureCorners> c;
  c.Count = _corridor->findCorners(c.Verts, c.Flags, c.Polys, MeasureCorners, nav.Query(),
                                   &nav.FilterFor(NavMesh::AllAreas));
  return PathLength(_position, c, _destination);
}

// The velocity is kept, so a moving agent brakes to a halt in the following steps.
void NavMeshAgent::ResetPath() {
  RequireOnMesh("ResetPath");
  _hasPath = false;
  const float pos[3] = {_position.x, _position.y, _position.z};
  _corridor->reset(_corridor->getFirstPoly(), pos);
}

bool NavMeshAgent::GetIsStopped() const {
  RequireOnMesh("isStopped");
  return _stopped;
}

// The path is kept while stopped; Step only steers for a speed of zero, and walking resumes when
// this is cleared.
void NavMeshAgent::SetIsStopped(bool stopped) {
  RequireOnMesh("isStopped");
  _stopped = stopped;
}

// Holds for one step: Step uses it without the acceleration limit, then clears the flag and steers
// from that velocity again.
void NavMeshAgent::SetVelocity(const Vector3& velocity) {
  _velocity = velocity;
  _velocityOverride = true;
}

// The corridor slides the agent along the mesh, so an offset through a wall ends at the wall.
// Writing the transform here keeps Step from taking the move for someone else's.
void NavMeshAgent::Move(const Vector3& offset) {
  RequireOnMesh("Move");
  auto& nav = NavMesh::Get();
  Vector3 goal = _position + offset;
  const float npos[3] = {goal.x, goal.y, goal.z};
  if (_corridor->movePosition(npos, nav.Query(), &nav.FilterFor(NavMesh::AllAreas)))
    _position = V(_corridor->getPos());
  WriteTransform();
}

// The position is taken as a point on the ground, without removing BaseOffset. Path and velocity
// are dropped even when no mesh is found there.
bool NavMeshAgent::Warp(const Vector3& position) {
  if (!IsActiveAndEnabled()) return false;
  _hasPath = false;
  _velocity = Vec3::Zero;
  return Snap(position);
}

bool NavMeshAgent::Raycast(const Vector3& target, NavMeshHit& hit) const {
  if (!_onMesh) {
    hit = NavMeshHit{};
    hit.Position = _position;
    hit.Hit = true;
    return true;
  }
  return NavMesh::Raycast(_position, target, hit);
}

// Yaw is measured from +z towards +x, so (1, 0, 0) is 90 degrees. At an AngularSpeed of 120 and a
// dt of 0.05 the turn is at most 6 degrees. With UpdateUpAxis the object is set upright; otherwise
// only the change in yaw is applied and its tilt stays.
void NavMeshAgent::Turn(const Vector3& direction, float dt) {
  Transform& t = GetTransform();
  Vector3 f = t.Forward();
  float current = std::atan2(f.x, f.z) * Mathf::Rad2Deg;
  float wanted = std::atan2(direction.x, direction.z) * Mathf::Rad2Deg;
  float yaw = Mathf::MoveTowardsAngle(current, wanted, AngularSpeed * dt);
  if (UpdateUpAxis)
    t.SetRotation(Quat::Euler(0, yaw, 0));
  else
    t.SetRotation(Quat::AngleAxis(Mathf::DeltaAngle(current, yaw), Vec3::Up) * t.GetRotation());
}

void NavMeshAgent::Step(float dt) {
  auto& nav = NavMesh::Get();
  // Comes first because the corridor's polygon references belong to the mesh it was built on.
  if (nav.Revision() != _meshRevision) {
    // A rebuilt mesh: find the place again and keep going where the agent was going.
    bool had = _hasPath;
    Vector3 goal = _destination;
    Vector3 from = _onMesh ? _position : GetTransform().GetPosition() - Vector3(0, BaseOffset, 0);
    if (!Snap(from)) return;
    if (had) Plan(goal);
  }
  Transform& t = GetTransform();
  if (!_onMesh) {
    // Looking for the mesh again is pointless until the object has moved.
    if (t.GetPosition() == _written) return;
    if (!Snap(t.GetPosition() - Vector3(0, BaseOffset, 0))) return;
  }
  if (UpdatePosition && t.GetPosition() != _written) {
    // Someone else moved the object: the agent continues from there.
    bool had = _hasPath;
    Vector3 goal = _destination;
    if (!Snap(t.GetPosition() - Vector3(0, BaseOffset, 0))) return;
    if (had) Plan(goal);
  }
  // A paused clock ends the step here, after the snapping above, and protects the division by dt
  // below.
  if (!(dt > 0)) return;

  const dtQueryFilter& filter = nav.FilterFor(NavMesh::AllAreas);
  Vector3 desired(0);
  float limit = -1;  // how far this step may go before the destination, when the end is in sight
  if (_hasPath) {
    Corners<SteerCorners> c;
    c.Count = _corridor->findCorners(c.Verts, c.Flags, c.Polys, SteerCorners, nav.Query(), &filter);
    if (c.Count == 0) {
      limit = 0;  // standing on the destination
    } else {
      // Aims at the second corner where there is one, to shorten the corridor by direct sight; the
      // corners already fetched are still used for this step.
      _corridor->optimizePathVisibility(&c.Verts[std::min(1, c.Count - 1) * 3], 30 * Radius, nav.Query(),
                                        &filter);
      float remaining = PathLength(_position, c, _destination);
      Vector3 next = V(c.Verts);
      // Set only when the destination is the next corner. With 3 left and a StoppingDistance of 1,
      // the step may cover 2.
      if (c.Count == 1 && c.EndsAtTarget()) limit = std::max(0.0f, remaining - StoppingDistance);
      Vector3 dir = Vec3::Normalized(Vector3(next.x - _position.x, 0, next.z - _position.z));
      if (!_stopped && remaining > StoppingDistance) {
        float speed = Speed;
        // The highest speed from which the agent can still stop in time, sqrt(2 * a * d): with an
        // acceleration of 8 and 1 to go it is 4, with 0.25 to go it is 2. The small floor keeps
        // the root above zero when Acceleration is 0.
        if (AutoBraking)
          speed =
              std::min(speed, std::sqrt(2 * std::max(Acceleration, 1e-3f) * (remaining - StoppingDistance)));
        desired = dir * speed;
      }
    }
  }
  bool overridden = _velocityOverride;
  _velocityOverride = false;
  if (!overridden) _velocity = Vec3::MoveTowards(_velocity, desired, std::max(Acceleration, 0.0f) * dt);

  Vector3 step = _velocity * dt;
  if (limit == 0 && !overridden) _velocity = step = Vec3::Zero;
  if (limit >= 0 && Vec3::Magnitude(step) > limit) step = Vec3::Normalized(step) * limit;
  if (Vec3::SqrMagnitude(step) > 1e-12f) {
    Vector3 goal = _position + step;
    const float npos[3] = {goal.x, goal.y, goal.z};
    Vector3 before = _position;
    if (_corridor->movePosition(npos, nav.Query(), &filter)) _position = V(_corridor->getPos());
    Vector3 moved = _position - before;
    // Taken from the distance really covered, so an agent held by a wall loses its speed and does
    // not turn towards it. Height is left out, as steering is horizontal.
    _velocity = Vector3(moved.x, 0, moved.z) / dt;
  }
  // A push (an overridden velocity, and the braking after it) moves the object without turning
  // it: a pushed enemy keeps facing what it faced until it steers again.
  if (overridden)
    _pushed = true;
  else if (Vec3::SqrMagnitude(desired) > 0)
    _pushed = false;
  // Below a speed of 0.01 the direction is mostly noise, so the facing is kept.
  if (UpdateRotation && !_pushed && Vec3::SqrMagnitude(_velocity) > 1e-4f) Turn(_velocity, dt);
  WriteTransform();
}

}  // namespace pb
