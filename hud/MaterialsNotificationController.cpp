/*
 * Shows a toast for collected materials and takes it away through a timer and the view's style
 * transitions. A pick-up sets text and picture, then Show starts the timer; Update sees it expire
 * and Hide sets the opacity to 0; the end of that transition reaches OnViewTransitionEnd, which
 * resets the view for the next pop-in.
 */
#include "hud/MaterialsNotificationController.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "hud/MaterialsNotificationElements.h"
#include "level/LootMaterial.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "player/PlayerFlyState.h"

namespace planetbot {

PB_REGISTER_COMPONENT(MaterialsNotificationController);

std::string MaterialsNotificationController::BalancedWrap(const std::string& text) {
  std::vector<std::string> words;
  size_t from = 0;
  for (size_t space = text.find(' '); space != std::string::npos; space = text.find(' ', from)) {
    words.push_back(text.substr(from, space - from));
    from = space + 1;
  }
  words.push_back(text.substr(from));

  long long total = 0;
  for (const auto& w : words) total += static_cast<long long>(w.size());
  size_t best = 0;
  long long bestScore = -1, left = 0;
  for (size_t i = 0; i < words.size(); ++i) {
    left += static_cast<long long>(words[i].size());
    // "3X IRON ORE MATERIAL" has words of 2, 4, 3 and 8 characters, 17 in all; the scores are 13,
    // 5, 1 and 17, so the break comes after "ORE".
    const long long score = std::llabs(left - (total - left));
    if (bestScore < 0 || score < bestScore) {
      bestScore = score;
      best = i;
    }
  }
  std::string out;
  for (size_t i = 0; i < words.size(); ++i) {
    out += words[i];
    if (i == best)
      out += "<br>";
    else if (i + 1 < words.size())
      out += ' ';
  }
  return out;
}

void MaterialsNotificationController::Awake() {
  _elements = GetComponent<MaterialsNotificationElements>();
  if (!_elements)
    throw pb::InvalidOperationError("The material toast needs its elements on the same object.");
}

void MaterialsNotificationController::Start() {
  ResetView();
}

void MaterialsNotificationController::OnEnable() {
  _materialListener = LootMaterial::OnMaterialCollected.Subscribe(
      [this](const InventoryItem& item, int count) { OnMaterialCollected(item, count); });
  _takeOffListener = PlayerFlyState::OnJetpackTakeOff.Subscribe([this] { OnJetpackTakeOff(); });
}

void MaterialsNotificationController::OnDisable() {
  _materialListener.Reset();
  _takeOffListener.Reset();
}

void MaterialsNotificationController::ResetView() {
  MaterialsNotificationElements* e = _elements.Get();
  if (!e || !e->RootElement) return;
  e->View->SetDisplay(pb::DisplayStyle::None);
  e->View->SetScale(pb::Vector2(0, 0));
  // The view is out of the layout by now, so full opacity does not bring the old toast back; scale
  // 0 is where the next pop-in starts.
  e->View->SetOpacity(1);
}

void MaterialsNotificationController::OnMaterialCollected(const InventoryItem& item, int count) {
  MaterialsNotificationElements* e = _elements.Get();
  if (!e || !e->RootElement) return;
  std::string title = item.Title;
  // The lambda takes unsigned char because std::toupper is undefined for the negative values a
  // plain char can hold.
  std::transform(title.begin(), title.end(), title.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  e->TextLabel->SetText(BalancedWrap(pb::Format::Pattern("{0}X {1} MATERIAL", count, title)));
  e->Thumbnail->SetBackgroundImage(item.Thumbnail);
  // Text and picture are replaced even while a toast is up; Show then returns early, so the new
  // material gets only the time left.
  Show();
}

void MaterialsNotificationController::Show() {
  if (!_hidden) return;  // a toast on screen keeps its timer
  MaterialsNotificationElements* e = _elements.Get();
  if (!e || !e->RootElement) return;
  _hidden = false;
  _needsReset = true;
  e->View->SetDisplay(pb::DisplayStyle::Flex);
  e->View->SetScale(pb::Vector2(1, 1));
  // A pick-up during the fade of the last toast finds the view at opacity 0: bring it back.
  e->View->SetOpacity(1);
  _displayTimer = SimpleTimer::CreateFromSeconds(_displayDuration);
}

void MaterialsNotificationController::Hide() {
  if (_hidden) return;
  _hidden = true;
  if (MaterialsNotificationElements* e = _elements.Get(); e && e->View) e->View->SetOpacity(0);
}

void MaterialsNotificationController::Update() {
  if (!SimpleTimer::Expired(_displayTimer)) return;
  _displayTimer.reset();
  Hide();
}

void MaterialsNotificationController::OnViewTransitionEnd() {
  // A pop-in ends with _hidden false and is ignored. After a hide, _needsReset lets only the first
  // transition end reset the view, so ends caused by the reset itself do nothing.
  if (!_hidden || !_needsReset) return;
  _needsReset = false;
  ResetView();
}

void MaterialsNotificationController::OnJetpackTakeOff() {
  // An expired timer sends the dismissal through the same Update path as a normal timeout.
  if (SimpleTimer::Running(_displayTimer)) _displayTimer = SimpleTimer::CreateExpiredTimer();
}

}  // namespace planetbot
