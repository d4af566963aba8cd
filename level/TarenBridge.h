#pragma once

#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Reflection.h"

namespace pb {
class Animator;
}

namespace planetbot {

/// A bridge that starts down and is built and collapsed again by the level's events.
class TarenBridge : public pb::Component {
 public:
  void Build();
  void Collapse();
  bool Collapsed() const { return _collapsed; }

  static void Describe(pb::Fields<TarenBridge>& f);

 protected:
  void Start() override;

 private:
  void SetDown(bool down);

  pb::Handle<pb::Animator> _animator;          ///< bool "Collapsed"
  pb::Handle<pb::GameObject> _groundCollider;  ///< holds the walkable collider
  bool _collapsed = true;
};

}  // namespace planetbot
