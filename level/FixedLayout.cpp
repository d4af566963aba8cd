/*
 * Walks a stage's section list once by index, joining the planet's root path to each entry.
 */
#include "level/FixedLayout.h"

#include "platform/core/Errors.h"

namespace planetbot {

FixedLayout::FixedLayout(std::shared_ptr<const PlanetConfig> planet, std::shared_ptr<const StageConfig> stage)
    : _planet(std::move(planet)), _stage(std::move(stage)) {
  if (!_planet || !_stage) throw pb::ArgumentError("A fixed layout needs a planet and a stage.");
}

bool FixedLayout::HasNext() const {
  return _sectionIndex < _stage->Sections.size();
}

bool FixedLayout::Next(std::string& sceneName) {
  if (!HasNext()) {
    sceneName.clear();
    return false;
  }
  // The parts are joined with no separator: a root "A/" and an entry "B" give "A/B".
  sceneName = _planet->Root + _stage->Sections[_sectionIndex];
  ++_sectionIndex;
  return true;
}

}  // namespace planetbot
