/*
 * Builds one walkable mesh from the level's colliders and answers nearest-point and line queries
 * on it. BuildWith gathers triangles, lets Recast turn them into polygons and hands these to
 * Detour, whose mesh and query objects are kept as members. The queries find a starting polygon
 * through NearestPolygon and go on from there. A frame hook steps the registered agents, which
 * compare the revision number to notice that the mesh under them was replaced or dropped.
 */
#include "platform/navigation/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/core/Content.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace pb {

namespace {

// Detour's filter passes a polygon only when its flags share a bit with the include mask, so this
// bit has to be set both on the polygons and in the filter.
constexpr unsigned short WalkableFlag = 1;
// Detour's own limit per polygon is six vertices; dtCreateNavMeshData refuses a mesh made with
// more.
constexpr int MaxVertsPerPoly = 6;

/// Owns one Recast build stage and frees it with the matching call.
template <class T, void (*Free)(T*)>
struct Stage {
  // The sole owner of the stage, which is why copying is disabled: two copies would free it twice.
  // Every early return of the build releases its stages this way.
  T* Ptr;
  explicit Stage(T* p) : Ptr(p) {}
  ~Stage() { Free(Ptr); }
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;
  T& operator*() const { return *Ptr; }
};

// All walkable ground is one area, bit 0 of the mask. AllAreas (-1) has that bit set, while a mask
// of 2 finds nothing.
bool UsableArea(int areaMask) {
  return (areaMask & 1) != 0;
}

}  // namespace

NavMesh::NavMesh(Engine& engine) : _engine(engine), _filter(std::make_unique<dtQueryFilter>()) {
  _filter->setIncludeFlags(WalkableFlag);
  _hook = engine.AddHook(FramePhase::Update, 0, [this] { UpdateAgents(); });
}

NavMesh::~NavMesh() {
  // The hook captures this object, so it goes before anything it could use is freed.
  _engine.RemoveHook(_hook);
  Free();
}

NavMesh& NavMesh::Get() {
  return Engine::Current().GetSystem<NavMesh>();
}

void NavMesh::Free() {
  // The query points into the mesh and is freed first. Both calls accept null, so freeing an empty
  // system is harmless.
  dtFreeNavMeshQuery(_query);
  dtFreeNavMesh(_mesh);
  _query = nullptr;
  _mesh = nullptr;
}

// The revision moves even when there was no mesh, so agents look for their place once more.
void NavMesh::Clear() {
  Free();
  ++_revision;
}

int NavMesh::PolygonCount() const {
  if (!_mesh) return 0;
  const dtNavMesh* mesh = _mesh;
  int count = 0;
  // The tile array can hold empty slots, which have no header.
  for (int i = 0; i < mesh->getMaxTiles(); ++i)
    if (const dtMeshTile* tile = mesh->getTile(i); tile && tile->header) count += tile->header->polyCount;
  return count;
}

// When the settings cannot be loaded the error is logged and the build goes on with the defaults,
// as the assignment happens only after a successful load.
bool NavMesh::Build() {
  NavMeshSettings settings;
  if (Content::Exists("Settings/Navigation")) {
    try {
      settings = *Assets::Load<NavMeshSettings>("Settings/Navigation");
    } catch (const ContentError& e) {
      Log::Error(e.what());
    }
  }
  return Get().BuildWith(settings);
}

bool NavMesh::BuildWith(const NavMeshSettings& s) {
  // The negated comparisons also refuse NaN. A radius or climb of 0 is allowed.
  if (!(s.CellSize > 0) || !(s.CellHeight > 0) || !(s.AgentHeight > 0) || !(s.AgentRadius >= 0) ||
      !(s.AgentClimb >= 0))
    throw ArgumentError("The navigation settings need a positive cell size, cell height and agent height.");
  _settings = s;
  // The old mesh goes before the new one is tried, so a failed build leaves no mesh at all.
  Clear();

  // 1. Gather the solid, resting colliders of the named layers as world triangles.
  uint32_t layers = LayerMask::GetMask(s.Layers);
  std::vector<Vector3> points;
  std::vector<int> indices;
  for (Collider* c : _engine.FindObjectsOfType<Collider>()) {
    // Triggers block nothing, and character controllers are walkers rather than ground.
    if (c->IsTrigger || dynamic_cast<CharacterController*>(c)) continue;
    // Layer 3 passes when bit 3 is set: a mask of 8 shifted right by 3 gives 1.
    if (!((layers >> c->GetGameObject().GetLayer()) & 1u)) continue;
    // A body moved by the simulation would leave its imprint in a mesh that does not follow it;
    // kinematic bodies do count.
    if (Rigidbody* body = c->GetAttachedRigidbody(); body && !body->GetIsKinematic()) continue;
    // The points of all colliders share one list, so the indices added must count from the start
    // of that list, not from the collider's first point.
    c->AppendTriangles(points, indices);
  }
  if (indices.empty()) {
    Log::Warning("The navigation mesh was not built: no collider lies on its layers.");
    return false;
  }
  std::vector<float> verts;
  verts.reserve(points.size() * 3);
  for (auto& p : points) verts.insert(verts.end(), {p.x, p.y, p.z});
  int nverts = static_cast<int>(points.size());
  int ntris = static_cast<int>(indices.size() / 3);

  // 2. Recast: voxels, walkable spans, regions, polygons, detail heights.
  rcConfig cfg{};
  cfg.cs = s.CellSize;
  cfg.ch = s.CellHeight;
  cfg.walkableSlopeAngle = std::clamp(s.AgentSlope, 0.0f, 90.0f);
  // Sizes become whole cells, rounded against the agent: height and radius up, climb down. With
  // cells 0.25 high, a height of 1.9 needs 8 cells (2.0) and a climb of 0.4 allows 1 cell (0.25).
  cfg.walkableHeight = static_cast<int>(std::ceil(s.AgentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.AgentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.AgentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Region areas are counted in cells: at a cell size of 0.25 the two limits are 16 and 160 cells.
  cfg.minRegionArea = static_cast<int>(std::ceil(1.0f / (cfg.cs * cfg.cs)));     // 1 m^2
  cfg.mergeRegionArea = static_cast<int>(std::ceil(10.0f / (cfg.cs * cfg.cs)));  // 10 m^2
  cfg.maxVertsPerPoly = MaxVertsPerPoly;
  cfg.detailSampleDist = cfg.cs * 6;
  cfg.detailSampleMaxError = cfg.ch;
  rcCalcBounds(verts.data(), nverts, cfg.bmin, cfg.bmax);
  // Widens the grid by one cell on each side, and below by one agent height at the top.
  cfg.bmin[0] -= cfg.cs;
  cfg.bmin[2] -= cfg.cs;
  cfg.bmax[0] += cfg.cs;
  cfg.bmax[2] += cfg.cs;
  cfg.bmax[1] += s.AgentHeight;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  // False switches off Recast's own logging and timers; failures are reported through Log instead.
  rcContext ctx(false);
  Stage<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
  if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
    Log::Error("The navigation mesh was not built: the level is too large for its cell size.");
    return false;
  }
  // The marking call writes only the triangles that are flat enough, so the rest must start out as
  // unwalkable. They are still rasterized and therefore act as obstacles.
  std::vector<unsigned char> areas(ntris, RC_NULL_AREA);
  // The slope is taken from the normal that the vertex order gives, so floor triangles must be
  // wound to face up or they count as unwalkable.
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nverts, indices.data(), ntris,
                          areas.data());
  rcRasterizeTriangles(&ctx, verts.data(), nverts, indices.data(), areas.data(), ntris, *solid,
                       cfg.walkableClimb);
  // This filter makes low steps walkable again and must run before the ledge filter, or it would
  // undo some of that filter's rejections.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  Stage<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
  Stage<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
  Stage<rcPolyMesh, rcFreePolyMesh> pmesh(rcAllocPolyMesh());
  Stage<rcPolyMeshDetail, rcFreePolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
  // Each stage reads the one before it, and the chain stops at the first failure. Monotone regions
  // need no distance field, so none is built.
  bool ok = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) &&
            rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) &&
            rcBuildRegionsMonotone(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
            rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) &&
            rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *pmesh) &&
            rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh);
  if (!ok || pmesh.Ptr->npolys == 0) {
    Log::Warning("The navigation mesh was not built: nothing on its layers is walkable.");
    return false;
  }
  // The detail builder lifts its heights by one cell; put the surface back on the ground.
  for (int i = 0; i < dmesh.Ptr->nverts; ++i) dmesh.Ptr->verts[i * 3 + 1] -= cfg.ch;
  // A polygon left with flag 0 would be skipped by every query that uses the filter.
  for (int i = 0; i < pmesh.Ptr->npolys; ++i) {
    pmesh.Ptr->flags[i] = pmesh.Ptr->areas[i] == RC_WALKABLE_AREA ? WalkableFlag : 0;
  }

  // 3. Detour: one tile holding the whole level.
  dtNavMeshCreateParams params{};
  // The parameters only borrow the stages' arrays; dtCreateNavMeshData copies them into one
  // buffer, so the stages may be freed on return.
  params.verts = pmesh.Ptr->verts;
  params.vertCount = pmesh.Ptr->nverts;
  params.polys = pmesh.Ptr->polys;
  params.polyAreas = pmesh.Ptr->areas;
  params.polyFlags = pmesh.Ptr->flags;
  params.polyCount = pmesh.Ptr->npolys;
  params.nvp = pmesh.Ptr->nvp;
  params.detailMeshes = dmesh.Ptr->meshes;
  params.detailVerts = dmesh.Ptr->verts;
  params.detailVertsCount = dmesh.Ptr->nverts;
  params.detailTris = dmesh.Ptr->tris;
  params.detailTriCount = dmesh.Ptr->ntris;
  params.walkableHeight = s.AgentHeight;
  params.walkableRadius = s.AgentRadius;
  params.walkableClimb = s.AgentClimb;
  rcVcopy(params.bmin, pmesh.Ptr->bmin);
  rcVcopy(params.bmax, pmesh.Ptr->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  // The tree lets nearest-polygon searches skip most of the tile instead of testing each polygon.
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    Log::Error("The navigation mesh was not built: the level has too many polygons for one mesh.");
    return false;
  }
  dtNavMesh* mesh = dtAllocNavMesh();
  // With DT_TILE_FREE_DATA the mesh owns the buffer once init succeeds; until then it must be
  // freed by hand.
  if (dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    dtFreeNavMesh(mesh);
    Log::Error("The navigation mesh was not built: Detour refused its data.");
    return false;
  }
  dtNavMeshQuery* query = dtAllocNavMeshQuery();
  // 4096 is the number of search nodes. A path search that runs out of them returns a partial
  // path, which agents accept.
  if (dtStatusFailed(query->init(mesh, 4096))) {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
    Log::Error("The navigation mesh was not built: its query could not be made.");
    return false;
  }
  // Set only when everything has succeeded, so the mesh and its query are either both there or
  // both null.
  _mesh = mesh;
  _query = query;
  ++_revision;
  return true;
}

// The mask plays no part here; NearestPolygon has already turned away masks without the walkable
// area.
const dtQueryFilter& NavMesh::FilterFor(int /*areaMask*/) const {
  return *_filter;
}

uint64_t NavMesh::NearestPolygon(const Vector3& point, const Vector3& halfExtents, Vector3* nearest,
                                 int areaMask) const {
  if (!_query || !UsableArea(areaMask)) return 0;
  dtPolyRef ref = 0;
  float pt[3];
  const float center[3] = {point.x, point.y, point.z};
  const float ext[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
  // Detour reports success even when the box holds no polygon, so the reference has to be tested
  // too; the point is not written in that case.
  if (dtStatusFailed(_query->findNearestPoly(center, ext, &FilterFor(areaMask), &ref, pt)) || !ref) return 0;
  if (nearest) *nearest = Vector3(pt[0], pt[1], pt[2]);
  return ref;
}

bool NavMesh::SamplePosition(const Vector3& source, NavMeshHit& hit, float maxDistance, int areaMask) {
  hit = NavMeshHit{};
  if (!(maxDistance >= 0)) return false;
  auto& nav = Get();
  Vector3 nearest;
  float d = std::max(maxDistance, 1e-4f);
  if (!nav.NearestPolygon(source, Vector3(d), &nearest, areaMask)) return false;
  // The search covers a box but the limit is a sphere. With maxDistance 2, a point offset by (1.5,
  // 0, 1.5) lies in the box but is 2.12 away and is refused.
  float distance = Vec3::Distance(source, nearest);
  if (distance > maxDistance) return false;
  hit.Position = nearest;
  hit.Distance = distance;
  hit.Hit = true;
  return true;
}

bool NavMesh::Raycast(const Vector3& source, const Vector3& target, NavMeshHit& hit, int areaMask) {
  hit = NavMeshHit{};
  auto& nav = Get();
  Vector3 start;
  dtPolyRef ref = static_cast<dtPolyRef>(nav.NearestPolygon(
      source, Vector3(nav._settings.AgentRadius, nav._settings.AgentHeight, nav._settings.AgentRadius),
      &start, areaMask));
  // This also covers a system without a mesh, so the query pointer is not used while null.
  if (!ref) {
    hit.Position = source;
    hit.Hit = true;
    return true;
  }
  const float from[3] = {start.x, start.y, start.z};
  // The trace runs in the horizontal plane, so the target's height is ignored and the end height
  // is read from the surface afterwards.
  const float to[3] = {target.x, start.y, target.z};
  float t = 0;
  float normal[3] = {0, 0, 0};
  dtPolyRef path[256];
  int count = 0;
  nav._query->raycast(ref, from, to, &nav.FilterFor(areaMask), &t, normal, path, &count, 256);
  // Detour leaves FLT_MAX here when no edge was met. Otherwise t is the fraction travelled: 0.3 on
  // a line of 10 stops at 3.
  if (t == FLT_MAX) {
    Vector3 end(target.x, start.y, target.z);
    if (count > 0) {
      float h = end.y;
      const float pos[3] = {end.x, end.y, end.z};
      if (dtStatusSucceed(nav._query->getPolyHeight(path[count - 1], pos, &h))) end.y = h;
    }
    hit.Position = end;
    hit.Distance = Vec3::Distance(start, end);
    return false;
  }
  Vector3 point = start + (Vector3(to[0], to[1], to[2]) - start) * t;
  if (count > 0) {
    float h = point.y;
    const float pos[3] = {point.x, point.y, point.z};
    if (dtStatusSucceed(nav._query->getPolyHeight(path[count - 1], pos, &h))) point.y = h;
  }
  hit.Position = point;
  hit.Normal = Vec3::Normalized(Vector3(normal[0], normal[1], normal[2]));
  hit.Distance = Vec3::Distance(start, point);
  hit.Hit = true;
  return true;
}

void NavMesh::AddAgent(NavMeshAgent& agent) {
  // An agent added twice would otherwise be stepped twice a frame.
  if (std::find(_agents.begin(), _agents.end(), &agent) == _agents.end()) _agents.push_back(&agent);
}

void NavMesh::RemoveAgent(NavMeshAgent& agent) {
  std::erase(_agents, &agent);
}

void NavMesh::UpdateAgents() {
  float dt = _engine.DeltaTime();
  // A step may change the list, so the loop walks a copy. The lookup skips agents removed
  // meanwhile, whose pointers may be stale; agents added meanwhile wait for the next frame.
  std::vector<NavMeshAgent*> agents = _agents;
  for (NavMeshAgent* a : agents)
    if (std::find(_agents.begin(), _agents.end(), a) != _agents.end()) a->Step(dt);
}

}  // namespace pb
