/*
 * Creates and removes the arrows for enemies and plates as their events come in. An activation
 * instantiates a pointer under this object and lists it; an enemy's destruction or a plate's
 * switch-off destroys the pointer and drops its entry. Targets and pointers sit in parallel
 * vectors, where the same index belongs together. `Show` and `Hide` change only the group's alpha,
 * so pointers are still made and removed while hidden.
 */
#include "hud/PointerUI.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PointerUI);

void PointerUI::Awake() {
  _canvasGroup = GetComponent<pb::CanvasGroup>();
}

void PointerUI::OnEnable() {
  // The events belong to the classes rather than to single objects, so one subscription covers
  // enemies and plates that appear later.
  _enemyActivated = Enemy::OnActivated.Subscribe([this](Enemy& e) { OnEnemyActivated(e); });
  _enemyDestroyed =
      Enemy::OnDestroyed.Subscribe([this](Enemy& e, const EnemyDamage&) { OnEnemyDestroyed(e); });
  _plateActivated = Plate::OnActivate.Subscribe([this](Plate& p) { OnPlateActivated(p); });
  _plateSwitchedOff = Plate::OnSwitchOff.Subscribe([this](Plate& p) { OnPlateSwitchedOff(p); });
}

void PointerUI::OnDisable() {
  _enemyActivated.Reset();
  _enemyDestroyed.Reset();
  _plateActivated.Reset();
  _plateSwitchedOff.Reset();
}

void PointerUI::Start() {
  Hide();
}

void PointerUI::Show() {
  if (auto* g = _canvasGroup.Get()) g->Alpha = 1;
}

void PointerUI::Hide() {
  if (auto* g = _canvasGroup.Get()) g->Alpha = 0;
}

template <class T>
T* PointerUI::Create(const pb::Prefab& prefab, const char* kind) {
  // An unset template quietly turns this kind of pointer off, whereas a template without the right
  // component is logged below.
  if (!prefab.IsSet()) return nullptr;
  pb::GameObject* object = pb::Engine::Current().Instantiate(prefab, &GetGameObject());
  if (!object) return nullptr;
  if (auto* pointer = object->GetComponent<T>()) return pointer;
  pb::Log::Error("The template \"" + prefab.Path + "\" of the " + kind +
                 " pointers has no pointer component.");
  // The instance is already in the scene at this point, so it is removed again rather than left
  // without an owner.
  pb::Object::Destroy(object);
  return nullptr;
}

void PointerUI::OnEnemyActivated(Enemy& enemy) {
  // No check for an enemy already listed: an enemy woken twice gets two pointers.
  auto* pointer = Create<EnemyPointer>(_enemyPointerTemplate, "enemy");
  // Returning before either list is touched keeps the two the same length.
  if (!pointer) return;
  pointer->TargetEnemy = &enemy;
  _enemies.emplace_back(&enemy);
  _enemyPointers.emplace_back(pointer);
}

void PointerUI::OnEnemyDestroyed(Enemy& enemy) {
  for (size_t i = 0; i < _enemyPointers.size(); ++i) {
    auto* pointer = _enemyPointers[i].Get();
    // The pointer is matched by the transform it aims at; entries whose pointer no longer exists
    // are passed over.
    if (!pointer || pointer->Target() != &enemy.GetTransform()) continue;
    pb::Object::Destroy(&pointer->GetGameObject());
    _enemies.erase(_enemies.begin() + static_cast<std::ptrdiff_t>(i));
    _enemyPointers.erase(_enemyPointers.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

void PointerUI::OnPlateActivated(Plate& plate) {
  // A plate can be activated repeatedly before it is switched off, and keeps its one pointer
  // throughout.
  for (auto& listed : _plates)
    if (listed.Is(&plate)) return;
  auto* pointer = Create<PlatePointer>(_platePointerTemplate, "plate");
  if (!pointer) return;
  pointer->TargetPlate = &plate;
  _plates.emplace_back(&plate);
  _platePointers.emplace_back(pointer);
}

void PointerUI::OnPlateSwitchedOff(Plate& plate) {
  for (size_t i = 0; i < _plates.size(); ++i) {
    // The search goes by plate, not by pointer, so the entry is dropped even if its pointer is
    // already gone.
    if (!_plates[i].Is(&plate)) continue;
    if (auto* pointer = _platePointers[i].Get()) pb::Object::Destroy(&pointer->GetGameObject());
    _plates.erase(_plates.begin() + static_cast<std::ptrdiff_t>(i));
    _platePointers.erase(_platePointers.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

std::vector<EnemyPointer*> PointerUI::EnemyPointers() const {
  std::vector<EnemyPointer*> pointers;
  // Pointers that no longer exist are left out, so a position in the result need not match the
  // index in the lists.
  for (auto& handle : _enemyPointers)
    if (auto* pointer = handle.Get()) pointers.push_back(pointer);
  return pointers;
}

std::vector<PlatePointer*> PointerUI::PlatePointers() const {
  std::vector<PlatePointer*> pointers;
  for (auto& handle : _platePointers)
    if (auto* pointer = handle.Get()) pointers.push_back(pointer);
  return pointers;
}

}  // namespace planetbot
