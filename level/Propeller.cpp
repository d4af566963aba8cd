#include "level/Propeller.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

PB_REGISTER_COMPONENT(Propeller);

void Propeller::Play() {
  auto* model = _model.Get();
  if (_playing || !model) return;
  _playing = true;
  // Each loop adds half a turn to where the last ended: a steady spin, never a rewind.
  pb::Tweens::LocalRotate(model->GetTransform(), pb::Vector3(0, 0, 180), _speed)
      .SetSpeedBased()
      .SetEase(pb::Ease::Linear)
      .SetLoops(-1, pb::LoopType::Incremental);
}

}  // namespace planetbot
