#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace pb {

/// Per-renderer overrides of material colours that leave the shared material alone (one
/// enemy flashing red while the others keep theirs).
class MaterialPropertyBlock {
 public:
  void SetColor(const std::string& name, const Color& color) { _colors[name] = color; }
  std::optional<Color> FindColor(const std::string& name) const {
    auto it = _colors.find(name);
    return it == _colors.end() ? std::nullopt : std::optional<Color>(it->second);
  }
  bool IsEmpty() const { return _colors.empty(); }
  void Clear() { _colors.clear(); }

 private:
  std::map<std::string, Color> _colors;
};

}  // namespace pb
