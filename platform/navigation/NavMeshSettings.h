#pragma once

#include <string>
#include <vector>

#include "platform/core/Reflection.h"

namespace pb {

/// How the navigation mesh is built, read from content ("Settings/Navigation").
struct NavMeshSettings {
  float AgentRadius = 0.5f;  ///< metres, > 0: the mesh keeps this far from walls
  float AgentHeight = 2;     ///< metres, > 0: the headroom a walkable place needs
  float AgentClimb = 0.4f;   ///< metres, >= 0: the highest step walked up
  float AgentSlope = 45;     ///< degrees, 0..90: the steepest walkable ground
  float CellSize = 0.25f;    ///< metres, > 0: the grid across the ground
  float CellHeight = 0.05f;  ///< metres, > 0: the grid upwards; the mesh lies at most this above the ground
  /// Layers whose solid colliders are walked on or walked around.
  std::vector<std::string> Layers{"Ground"};

  static void Describe(Fields<NavMeshSettings>& f) {
    f.Field("AgentRadius", &NavMeshSettings::AgentRadius)
        .Field("AgentHeight", &NavMeshSettings::AgentHeight)
        .Field("AgentClimb", &NavMeshSettings::AgentClimb)
        .Field("AgentSlope", &NavMeshSettings::AgentSlope)
        .Field("CellSize", &NavMeshSettings::CellSize)
        .Field("CellHeight", &NavMeshSettings::CellHeight)
        .Field("Layers", &NavMeshSettings::Layers);
  }
};

}  // namespace pb
