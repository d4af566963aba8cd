/*
 * Builds with the given settings or, without them, with the platform's own build, and returns a
 * phrase for the log; a failure is logged as an error but does not stop the caller.
 */
#include "level/LevelNavigation.h"

#include "platform/core/Log.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshSettings.h"

namespace planetbot {

std::string LevelNavigation::Build(const pb::NavMeshSettings* settings) {
  bool built = settings ? pb::NavMesh::Get().BuildWith(*settings) : pb::NavMesh::Build();
  if (!built) {
    pb::Log::Error("The level's navigation mesh could not be built; enemies cannot move.");
    return "no navigation mesh";
  }
  return "navigation mesh built with " + std::to_string(pb::NavMesh::Get().PolygonCount()) + " polygons";
}

}  // namespace planetbot
