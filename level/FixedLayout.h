#pragma once

#include <memory>
#include <string>

#include "backend/campaign/PlanetConfig.h"
#include "backend/campaign/StageConfig.h"
#include "level/ILevelLayout.h"

namespace planetbot {

/// The stage's section scenes in the order the stage lists them.
class FixedLayout : public ILevelLayout {
 public:
  FixedLayout(std::shared_ptr<const PlanetConfig> planet, std::shared_ptr<const StageConfig> stage);

  bool HasNext() const;
  bool Next(std::string& sceneName) override;

 private:
  std::shared_ptr<const PlanetConfig> _planet;
  std::shared_ptr<const StageConfig> _stage;
  size_t _sectionIndex = 0;
};

}  // namespace planetbot
