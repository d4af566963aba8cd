#pragma once

#include <map>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

namespace pb {

/// A material as content ("Materials/Gradient"): named colour and number properties, e.g.
/// {"Name": "Gradient", "Colors": {"_ColorStart": [1, 0, 0, 1]}}. Renderers share the
/// loaded one; `Renderer::GetMaterial` gives a renderer its own copy to change.
class Material {
 public:
  std::string Name;
  std::map<std::string, Color> Colors;
  std::map<std::string, float> Floats;

  static void Describe(Fields<Material>& f) {
    f.Field("Name", &Material::Name).Field("Colors", &Material::Colors).Field("Floats", &Material::Floats);
  }

  bool HasColor(const std::string& name) const { return Colors.count(name) > 0; }
  /// Black (0, 0, 0, 0) for a colour the material does not have.
  Color GetColor(const std::string& name) const;
  void SetColor(const std::string& name, const Color& color) { Colors[name] = color; }
  float GetFloat(const std::string& name) const;
  void SetFloat(const std::string& name, float value) { Floats[name] = value; }
};

}  // namespace pb
