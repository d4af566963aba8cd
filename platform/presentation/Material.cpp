/*
 * Looks properties up with find, so reading a name the material lacks adds no entry to its maps.
 */
#include "platform/presentation/Material.h"

namespace pb {

Color Material::GetColor(const std::string& name) const {
  auto it = Colors.find(name);
  return it == Colors.end() ? Color(0, 0, 0, 0) : it->second;
}

float Material::GetFloat(const std::string& name) const {
  auto it = Floats.find(name);
  return it == Floats.end() ? 0.0f : it->second;
}

}  // namespace pb
