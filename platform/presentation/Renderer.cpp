#include "platform/presentation/Renderer.h"

#include "platform/core/ComponentRegistry.h"

namespace pb {

PB_REGISTER_COMPONENT(Renderer);

Material& Renderer::GetMaterial() {
  if (!_own)
    _own = SharedMaterial ? std::make_shared<Material>(*SharedMaterial) : std::make_shared<Material>();
  return *_own;
}

Color Renderer::GetVisibleColor(const std::string& name) const {
  if (auto c = _block.FindColor(name)) return *c;
  if (_own) return _own->GetColor(name);
  return SharedMaterial ? SharedMaterial->GetColor(name) : Color(0, 0, 0, 0);
}

}  // namespace pb
