#pragma once

#include <memory>
#include <vector>

#include "hud/ViewElements.h"
#include "platform/core/Event.h"
#include "platform/core/Reflection.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace planetbot {

/// The named elements of the play tab ("play-view" of the menu document). While enabled it
/// keeps the view clear of the screen's safe area and delivers its buttons' clicks to every
/// `IPlayViewEvents` of its object.
class PlayViewElements : public ViewElements {
 public:
  PlayViewElements() : ViewElements("play tab") {}

  std::shared_ptr<pb::VisualElement> View;                    ///< "play-view"
  std::shared_ptr<pb::VisualElement> ContentView;             ///< "play-content-view"
  std::shared_ptr<pb::VisualElement> SettingsButton;          ///< "settings-button"
  std::shared_ptr<pb::VisualElement> BattlePassButton;        ///< "battle-pass-button"
  std::shared_ptr<pb::VisualElement> BattlePassBar;           ///< "bar" in the button
  std::shared_ptr<pb::Label> BattlePassCompletedLabel;        ///< "completed" in the button
  std::shared_ptr<pb::VisualElement> BattlePassProgress;      ///< "progress" in the bar
  std::shared_ptr<pb::VisualElement> BattlePassPattern;       ///< "pattern" in the button
  std::shared_ptr<pb::VisualElement> BattlePassBadge;         ///< "badge" in the button
  std::shared_ptr<pb::VisualElement> BattlePassPlaceholder1;  ///< "placeholder-battle-pass-1"
  std::shared_ptr<pb::VisualElement> BattlePassPlaceholder2;  ///< "placeholder-battle-pass-2"
  std::shared_ptr<pb::Button> PlayButton;                     ///< "play-button"
  std::shared_ptr<pb::VisualElement> PlayButtonMask;          ///< "bg-mask" in the play button
  std::shared_ptr<pb::VisualElement> PlayButtonPattern;       ///< "bg-pattern" in the mask
  std::shared_ptr<pb::VisualElement> PlayButtonOutline;       ///< "outline" in the play button
  std::shared_ptr<pb::VisualElement> PlayButtonIconCheck;     ///< "icon-check" in the play button
  std::shared_ptr<pb::VisualElement> PlayButtonIconArrow;     ///< "icon-arrow" in the play button
  std::shared_ptr<pb::Label> PlayButtonTitle;                 ///< "title" in the play button
  std::shared_ptr<pb::Button> StarterPackButton;              ///< "starter-pack-button"
  std::shared_ptr<pb::VisualElement> StarterPackBadge;        ///< "badge" in it
  std::shared_ptr<pb::Button> FrioPackButton;                 ///< "frio-pack-button"
  std::shared_ptr<pb::VisualElement> FrioPackBadge;           ///< "badge" in it
  std::shared_ptr<pb::Button> TarenPackButton;                ///< "taren-pack-button"
  std::shared_ptr<pb::VisualElement> TarenPackBadge;          ///< "badge" in it
  std::shared_ptr<pb::Button> NoAdsButton;                    ///< "no-ads-button"
  std::shared_ptr<pb::VisualElement> NoAdsBadge;              ///< "badge" in it
  std::shared_ptr<pb::Button> TasksButton;                    ///< "tasks-button"
  std::shared_ptr<pb::VisualElement> TasksBadge;              ///< "badge" in it

  static void Describe(pb::Fields<PlayViewElements>&) {}

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ApplyViewSafeArea();

  std::vector<pb::Subscription> _listeners;
};

}  // namespace planetbot
