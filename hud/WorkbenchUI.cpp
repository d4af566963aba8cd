/*
 * Draws the level's upgrades once and runs the offer made from them. The workbench event opens it
 * through Show; a pick is paid for with a skip-ad or a rewarded ad, and granting or abandoning
 * closes it through Hide. _selecting holds off further picks while one is pending, and _opening
 * ties an ad's answer to the opening that asked for it. The tweens use SetUpdate(true) because
 * game time stands still while the offer is open.
 */
#include "hud/WorkbenchUI.h"

#include <string>

#include "backend/ads/AdPresenter.h"
#include "backend/analytics/PlayerAnalytics.h"
#include "backend/run/PlayerLoadout.h"
#include "backend/run/PlayerLoot.h"
#include "foundation/feedback/FeedbackEvents.h"
#include "level/Workbench.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/presentation/Sequence.h"
#include "platform/presentation/Tweens.h"

namespace planetbot {

PB_REGISTER_COMPONENT(WorkbenchUI);

namespace {
constexpr float ShownY = 75;

// Gives null for an index past the list as well as for an empty handle, so callers need just one
// check.
template <class T>
T* Slot(const std::vector<pb::Handle<T>>& slots, size_t i) {
  return i < slots.size() ? slots[i].Get() : nullptr;
}
}  // namespace

void WorkbenchUI::Awake() {
  _canvasGroup = GetComponent<pb::CanvasGroup>();
}

void WorkbenchUI::OnEnable() {
  _workbenchUsed = Workbench::OnWorkbenchUsed.Subscribe([this] { Show(); });
}

void WorkbenchUI::OnDisable() {
  _workbenchUsed.Reset();
}

void WorkbenchUI::Start() {
  SetGroup(false);
  if (auto* popup = _popupRect.Get()) popup->AnchoredPosition = {0, ShownY};
  // Drawn here and not in Show, so reopening offers the same upgrades. Without a config the list
  // stays empty and Show switches off every slot.
  if (_config) _upgrades = _config->PickRandom(PlayerLoadout::Instance().Level);
}

// Alpha alone would leave an invisible group that still catches taps, so the three settings change
// together.
void WorkbenchUI::SetGroup(bool shown) {
  if (auto* g = _canvasGroup.Get()) {
    g->Alpha = shown ? 1.0f : 0.0f;
    g->Interactable = shown;
    g->BlocksRaycasts = shown;
  }
}

float WorkbenchUI::PopupHeight() const {
  auto* popup = _popupRect.Get();
  return popup ? popup->Size().y : 0;
}

// _popupTween may hold Hide's closing sequence. Killing it also drops the callback that would
// otherwise blank an offer reopened during the closing slide.
void WorkbenchUI::KillTweens() {
  _overlayTween.Kill();
  _popupTween.Kill();
  _infoTween.Kill();
}

// The handle is resolved on every step, so a graphic that disappears during the fade is skipped.
pb::Tween WorkbenchUI::Fade(pb::Handle<pb::CanvasGraphic> graphic, float alpha, float duration) {
  return pb::Tweens::To(
             [graphic] {
               auto* g = graphic.Get();
               return g ? g->Color.w : 0.0f;
             },
             [graphic](const float& a) {
               if (auto* g = graphic.Get()) g->SetAlpha(a);
             },
             alpha, duration)
      .SetTarget(this, &GetGameObject());
}

pb::Tween WorkbenchUI::Slide(float y) {
  pb::Handle<pb::RectTransform> popup = _popupRect;
  return pb::Tweens::To(
             [popup] {
               auto* p = popup.Get();
               return p ? p->AnchoredPosition.y : 0.0f;
             },
             [popup](const float& v) {
               if (auto* p = popup.Get()) p->AnchoredPosition.y = v;
             },
             y, _popupDuration)
      .SetEase(_popupEase)
      .SetTarget(this, &GetGameObject());
}

void WorkbenchUI::SetPickButtonsInteractable(bool interactable) {
  for (size_t i = 0; i < _upgrades.size(); ++i)
    if (auto* button = Slot(_upgradeButtons, i)) button->Interactable = interactable;
}

void WorkbenchUI::Show() {
  if (!_hidden) return;
  _hidden = false;
  _selecting = false;
  // An ad requested in opening 1 that answers during opening 2 finds a different count and is
  // ignored.
  ++_opening;
  KillTweens();
  const size_t slots = static_cast<size_t>(WorkbenchConfig::OfferSize);
  for (size_t i = 0; i < slots; ++i) {
    // A level with fewer upgrades unlocked leaves the slots beyond them out.
    bool used = i < _upgrades.size();
    if (auto* title = Slot(_titles, i)) {
      title->GetGameObject().SetActive(used);
      if (used && _config) title->Text = _config->GetName(_upgrades[i]);
    }
    if (auto* icon = Slot(_icons, i)) {
      icon->GetGameObject().SetActive(used);
      if (used && _config) icon->Sprite = _config->GetIcon(_upgrades[i]);
    }
    for (auto* button : {Slot(_upgradeButtons, i), Slot(_infoButtons, i)}) {
      if (!button) continue;
      button->GetGameObject().SetActive(used);
      button->Interactable = used;
    }
  }
  const PlayerLoadout& loadout = PlayerLoadout::Instance();
  if (auto* line = _availableScrapText.Get())
    line->Text = loadout.SkipAllAds
                     ? "<sprite name=\"Workbench-Icon-Ads\"><color=#BAF7FF>Lifetime Ad-Free</color>"
                     : "Skip Ads: <sprite name=\"Workbench-Icon-Ads\"><color=#BAF7FF>" +
                           std::to_string(loadout.SkipAds) + "</color>";
  if (auto* caption = _captionText.Get()) caption->SetAlpha(1);
  if (auto* info = _infoText.Get()) info->SetAlpha(0);
  _infoShown = false;
  SetGroup(true);
  OnDialogShow.Invoke();
  _overlayTween = Fade(_overlayImage, 1, _overlayFadeDuration).SetUpdate(true);
  // Starts one popup height below zero: a height of 600 slides from -600 up to 75.
  if (auto* popup = _popupRect.Get()) popup->AnchoredPosition = {0, -PopupHeight()};
  _popupTween = Slide(ShownY).SetUpdate(true);
}

void WorkbenchUI::ShowInfo(int index) {
  if (_hidden || !HasSlot(index)) return;
  if (auto* info = _infoText.Get(); info && _config) info->Text = _config->GetDescription(_upgrades[index]);
  // Disables the info button of the description on display and enables the others: index 1 leaves
  // 0 and 2 tappable.
  for (size_t j = 0; j < _upgrades.size(); ++j)
    if (auto* button = Slot(_infoButtons, j)) button->Interactable = static_cast<int>(j) != index;
  // The first request fades the caption out and then the info in, 0.15 s each by default. Later
  // ones just swap the text, until Show resets the flag.
  if (_infoShown) return;
  _infoShown = true;
  auto s = pb::Tweens::NewSequence();
  s.Append(Fade(_captionText, 0, _infoFadeDuration)).Append(Fade(_infoText, 1, _infoFadeDuration));
  s.SetUpdate(true).SetTarget(this, &GetGameObject());
  _infoTween = s;
}

void WorkbenchUI::SelectUpgrade(int index) {
  // One pick at a time: a second tap must neither grant twice nor pay twice.
  if (_hidden || _selecting || !HasSlot(index)) return;
  _selecting = true;
  SetPickButtonsInteractable(false);
  WorkbenchUpgrade upgrade = _upgrades[index];
  // A skip-ad grants within this call. _selecting stays true until the next Show clears it.
  if (PlayerLoot::Instance().SkipAd(PlayerLoadout::Instance())) {
    GrantUpgrade(upgrade, true);
    return;
  }
  // Lets game time run during the ad without closing the offer: _hidden stays false, and the
  // answer invokes OnDialogShow to stop time again.
  OnDialogHide.Invoke();
  // A handle and not a bare this, since the component may be destroyed before the ad answers.
  pb::Handle<WorkbenchUI> self = this;
  int opening = _opening;
  AdPresenter::Instance().ShowRewardedAd(
      [self, opening, upgrade](bool rewarded) {
        // The offer may be gone by the time the ad flow answers.
        auto* offer = self.Get();
        if (!offer || offer->_hidden || offer->_opening != opening) return;
        offer->OnDialogShow.Invoke();
        if (rewarded) {
          offer->GrantUpgrade(upgrade, false);
        } else {
          // Without a reward the offer returns to choosing, and the same upgrade can be picked
          // again.
          offer->_selecting = false;
          offer->SetPickButtonsInteractable(true);
        }
      },
      true, RewardedVideoRequestSource::WorkbenchUpgrade);
}

void WorkbenchUI::GrantUpgrade(WorkbenchUpgrade upgrade, bool skipAdUsed) {
  // Listeners hear the pick before OnDialogHide, which Hide invokes only once its closing sequence
  // ends.
  OnUpgradeSelected.Raise(upgrade);
  if (auto* feedback = FeedbackEvents::Instance()) feedback->Play_Workbench_Upgrade_Selected();
  Hide();
  PlayerAnalytics::Instance().WorkbenchUsed(WorkbenchUpgradeName(upgrade), skipAdUsed);
}

void WorkbenchUI::ContinueWithoutUpgrade() {
  if (_hidden) return;
  OnUpgradeAbandoned.Raise();
  Hide();
  PlayerAnalytics::Instance().WorkbenchAbandoned();
}

void WorkbenchUI::Hide() {
  if (_hidden) return;
  // Set before the animation, so a second Hide does nothing and Show can reopen the offer while it
  // is still closing.
  _hidden = true;
  KillTweens();
  // Snaps an unfinished opening to its end position, so closing starts from the same place each
  // time.
  if (auto* popup = _popupRect.Get()) popup->AnchoredPosition = {0, ShownY};
  auto s = pb::Tweens::NewSequence();
  // Fade and slide run together; with the defaults of 0.25 s and 0.4 s the callback comes after
  // 0.4 s. Until then the group stays visible and keeps blocking taps.
  s.Append(Fade(_overlayImage, 0, _overlayFadeDuration)).Join(Slide(-PopupHeight()));
  s.AppendCallback([this] {
    SetGroup(false);
    OnDialogHide.Invoke();
  });
  s.SetUpdate(true).SetTarget(this, &GetGameObject());
  _popupTween = s;
}

}  // namespace planetbot
