#pragma once

#include <string>

namespace planetbot {

/// One material picked up in a level run.
struct PlayerCollectedMaterial {
  std::string Type;  ///< gear type key
  int Quantity = 0;
  bool operator==(const PlayerCollectedMaterial& other) const = default;
};

}  // namespace planetbot
