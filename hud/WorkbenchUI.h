#pragma once

#include <memory>
#include <vector>

#include "platform/canvas/CanvasButton.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/CanvasText.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/EventList.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Ease.h"
#include "platform/presentation/Tween.h"
#include "player/PlayerControls.h"
#include "player/WorkbenchConfig.h"
#include "player/WorkbenchUpgrade.h"

namespace planetbot {

/// The workbench offer: three weapon upgrades drawn once per level from those unlocked at
/// the player's level, opened when the workbench is used. A pick costs a skip-ad token (or
/// nothing for an ad-free player), else a rewarded ad; game time stands still while the
/// offer is open and runs while an ad plays.
///
/// Its events are the robot's own (`PlayerControls`), which its crafting hears; the target
/// selector hears them too.
class WorkbenchUI : public pb::Component {
 public:
  static inline pb::Event<WorkbenchUpgrade>& OnUpgradeSelected = PlayerControls::OnUpgradeSelected;
  static inline pb::Event<>& OnUpgradeAbandoned = PlayerControls::OnUpgradeAbandoned;

  pb::EventList<> OnDialogShow;  ///< listeners assigned in content: game time stops
  pb::EventList<> OnDialogHide;  ///< listeners assigned in content: game time runs

  /// Opens the offer; nothing while it is open.
  void Show();
  void Hide();
  /// The pick button of slot `index` (0..2).
  void SelectUpgrade(int index);
  /// The info button of slot `index` (0..2).
  void ShowInfo(int index);
  void ContinueWithoutUpgrade();
  /// True for an ad-free player; otherwise spends one of the run's skip-ad tokens if one is
  /// left.
  void GrantUpgrade(WorkbenchUpgrade upgrade, bool skipAdUsed);

  bool Hidden() const { return _hidden; }
  const std::vector<WorkbenchUpgrade>& Upgrades() const { return _upgrades; }

  static void Describe(pb::Fields<WorkbenchUI>& f) {
    f.Field("_config", &WorkbenchUI::_config)
        .Field("_titles", &WorkbenchUI::_titles)
        .Field("_icons", &WorkbenchUI::_icons)
        .Field("_upgradeButtons", &WorkbenchUI::_upgradeButtons)
        .Field("_infoButtons", &WorkbenchUI::_infoButtons)
        .Field("_captionText", &WorkbenchUI::_captionText)
        .Field("_infoText", &WorkbenchUI::_infoText)
        .Field("_availableScrapText", &WorkbenchUI::_availableScrapText)
        .Field("_overlayImage", &WorkbenchUI::_overlayImage)
        .Field("_overlayFadeDuration", &WorkbenchUI::_overlayFadeDuration)
        .Field("_infoFadeDuration", &WorkbenchUI::_infoFadeDuration)
        .Field("_popupRect", &WorkbenchUI::_popupRect)
        .Field("_popupDuration", &WorkbenchUI::_popupDuration)
        .Field("_popupEase", &WorkbenchUI::_popupEase)
        .Field("OnDialogShow", &WorkbenchUI::OnDialogShow)
        .Field("OnDialogHide", &WorkbenchUI::OnDialogHide);
    f.Method("Show", &WorkbenchUI::Show)
        .Method("Hide", &WorkbenchUI::Hide)
        .Method("SelectUpgrade", &WorkbenchUI::SelectUpgrade)
        .Method("ShowInfo", &WorkbenchUI::ShowInfo)
        .Method("ContinueWithoutUpgrade", &WorkbenchUI::ContinueWithoutUpgrade);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  bool HasSlot(int index) const { return index >= 0 && index < static_cast<int>(_upgrades.size()); }
  void SetPickButtonsInteractable(bool interactable);
  void SetGroup(bool shown);
  pb::Tween Fade(pb::Handle<pb::CanvasGraphic> graphic, float alpha, float duration);
  pb::Tween Slide(float y);
  float PopupHeight() const;
  void KillTweens();

  std::shared_ptr<const WorkbenchConfig> _config;
  std::vector<pb::Handle<pb::CanvasText>> _titles;
  std::vector<pb::Handle<pb::CanvasImage>> _icons;
  std::vector<pb::Handle<pb::CanvasButton>> _upgradeButtons;
  std::vector<pb::Handle<pb::CanvasButton>> _infoButtons;
  pb::Handle<pb::CanvasText> _captionText;
  pb::Handle<pb::CanvasText> _infoText;
  pb::Handle<pb::CanvasText> _availableScrapText;
  pb::Handle<pb::CanvasImage> _overlayImage;
  float _overlayFadeDuration = 0.25f;  ///< seconds, >= 0
  float _infoFadeDuration = 0.15f;     ///< seconds of each of the caption and info fades, >= 0
  pb::Handle<pb::RectTransform> _popupRect;
  float _popupDuration = 0.4f;  ///< seconds of the popup slide, >= 0
  pb::Ease _popupEase = pb::Ease::OutSine;
  pb::Handle<pb::CanvasGroup> _canvasGroup;
  std::vector<WorkbenchUpgrade> _upgrades;
  bool _hidden = true;
  bool _infoShown = false;
  bool _selecting = false;  // a pick is being paid for: further taps wait
  int _opening = 0;         // counts the openings, so an answer for an earlier one is dropped
  pb::Tween _overlayTween, _popupTween, _infoTween;
  pb::Subscription _workbenchUsed;
};

}  // namespace planetbot
