/*
 * Listens to enemy deaths and section clears at once and lets the content flag decide, as each
 * event arrives, which kind finishes the lesson.
 */
#include "hud/tutorials/PrimaryTutorial.h"

#include "enemies/core/Enemy.h"
#include "level/Section.h"
#include "platform/core/ComponentRegistry.h"

namespace planetbot {

PB_REGISTER_COMPONENT(PrimaryTutorial);

void PrimaryTutorial::OnEnable() {
  _enemyDestroyed = Enemy::OnDestroyed.Subscribe([this](Enemy&, const EnemyDamage&) {
    // Completion does not wait for Show, so a kill before the hint appears already ends the
    // lesson.
    if (!_clearSectionToComplete && !_complete) Finish();
  });
  _sectionClear = Section::OnSectionClear.Subscribe([this](Section&) {
    if (_clearSectionToComplete && !_complete) Finish();
  });
}

void PrimaryTutorial::OnDisable() {
  _enemyDestroyed.Reset();
  _sectionClear.Reset();
}

void PrimaryTutorial::Show() {
  ShowHint(false);
}

void PrimaryTutorial::Finish() {
  MarkComplete("PrimaryTutorial");
  CompleteBanner();
}

}  // namespace planetbot
