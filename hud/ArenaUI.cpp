/*
 * Polls the level controller each frame for two wave counts and a countdown, and rewrites the
 * banner when one of the three has changed. Show does the same at once if the banner accepts the
 * request, and the plate's width follows the text.
 */
#include "hud/ArenaUI.h"

#include "level/Gameplay.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Format.h"

namespace planetbot {

PB_REGISTER_COMPONENT(ArenaUI);

namespace {
constexpr float PlatePadding = 50;  // canvas units of plate around the text
}

std::string ArenaUI::WaveText(int totalWaves, int spawnedWaves, int secondsToSpawn) {
  return secondsToSpawn > 0 ? pb::Format::Pattern("Next Wave in {0:D2}s", secondsToSpawn)
                            : pb::Format::Pattern("Wave {0}/{1}", spawnedWaves, totalWaves);
}

void ArenaUI::Show() {
  if (!BeginShow()) return;
  UpdateText();
}

void ArenaUI::Hide() {
  BeginHide();
}

void ArenaUI::Update() {
  UpdateText();
}

void ArenaUI::UpdateText() {
  auto* gameplay = Gameplay::Instance();
  if (!gameplay) return;
  int total = gameplay->TotalArenaWaves();
  int spawned = gameplay->SpawnedArenaWaves();
  int seconds = gameplay->SecondsToSpawn();
  // The stored values start at -1, so a first reading of 0 still counts as a change.
  if (total == _totalWaves && spawned == _spawnedWaves && seconds == _secondsToSpawn) return;
  _totalWaves = total;
  _spawnedWaves = spawned;
  _secondsToSpawn = seconds;
  auto* text = _waveText.Get();
  if (!text) return;
  text->Text = WaveText(total, spawned, seconds);
  // Measured after the new text is set: a preferred width of 200 makes the plate 250 wide.
  if (auto* plate = _backgroundRect.Get()) plate->SizeDelta.x = text->PreferredWidth() + PlatePadding;
}

}  // namespace planetbot
