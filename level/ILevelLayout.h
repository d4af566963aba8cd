#pragma once

#include <string>

namespace planetbot {

/// Source of the section scenes of a level, in play order.
class ILevelLayout {
 public:
  virtual ~ILevelLayout() = default;
  /// The next section scene path and true, or an empty name and false once exhausted.
  virtual bool Next(std::string& sceneName) = 0;
};

}  // namespace planetbot
