#pragma once

#include <vector>

#include "hud/EnemyPointer.h"
#include "hud/PlatePointer.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// The layer of off-screen pointers: one per active enemy from its activation to its
/// destruction, one per plate from its activation to its switch-off. The layer's alpha decides
/// whether they are seen at all.
class PointerUI : public pb::Component {
 public:
  void Show();
  void Hide();
  /// The live pointers, in creation order.
  std::vector<EnemyPointer*> EnemyPointers() const;
  std::vector<PlatePointer*> PlatePointers() const;

  static void Describe(pb::Fields<PointerUI>& f) {
    f.Field("_enemyPointerTemplate", &PointerUI::_enemyPointerTemplate)
        .Field("_platePointerTemplate", &PointerUI::_platePointerTemplate);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  template <class T>
  T* Create(const pb::Prefab& prefab, const char* kind);
  void OnEnemyActivated(Enemy& enemy);
  void OnEnemyDestroyed(Enemy& enemy);
  void OnPlateActivated(Plate& plate);
  void OnPlateSwitchedOff(Plate& plate);

  pb::Prefab _enemyPointerTemplate;
  pb::Prefab _platePointerTemplate;
  // Entry i of each list belongs to entry i of the other.
  std::vector<pb::Handle<Enemy>> _enemies;
  std::vector<pb::Handle<EnemyPointer>> _enemyPointers;
  std::vector<pb::Handle<Plate>> _plates;
  std::vector<pb::Handle<PlatePointer>> _platePointers;
  pb::Handle<pb::CanvasGroup> _canvasGroup;
  pb::Subscription _enemyActivated, _enemyDestroyed, _plateActivated, _plateSwitchedOff;
};

}  // namespace planetbot
