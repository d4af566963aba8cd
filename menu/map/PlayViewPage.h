#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/CanvasText.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Component.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/presentation/Ease.h"
#include "platform/presentation/Tween.h"
#include "rules/campaign/LevelConfig.h"

namespace planetbot {

/// One page of the level map: the level's dioramas (bobbing while it is the current, reached
/// page), its number, the stage bar coloured by progress with the boss and hard-stage labels,
/// the lock on levels not yet reached and the optimal power.
///
/// Our first level holds the tutorial as an extra stage, so pages carry as many segments as
/// the longest level has stages and hide those beyond the bound level's stage count.
class PlayViewPage : public pb::Component {
 public:
  /// A tap on the optimal-power icon while it warns.
  static inline pb::Event<> OnPowerIconClick;

  bool IsCurrentPage = false;

  int PageIndex() const { return _pageIndex; }
  void SetIndex(int index);
  void BindPage(int level, const LevelConfig& levelConfig, int currentLevel, int currentStage,
                bool comingSoon, int optimalPower, int bossStage, bool battlePassLocked, int hardStage,
                bool playerPowerLow, bool optimalPowerHidden);
  /// The listener of the power icon's tap.
  void OnPowerClick();
  bool Animating() const { return _animating; }
  bool Locked() const { return _locked; }
  bool OptimalPowerIcon() const { return _optimalPowerIcon; }
  int BindCount() const { return _bindCount; }

  static void Describe(pb::Fields<PlayViewPage>& f) {
    f.Field("_level", &PlayViewPage::_level)
        .Field("_stage", &PlayViewPage::_stage)
        .Field("_powerLabel", &PlayViewPage::_powerLabel)
        .Field("_powerValue", &PlayViewPage::_powerValue)
        .Field("_powerIcon", &PlayViewPage::_powerIcon)
        .Field("_powerPadding", &PlayViewPage::_powerPadding)
        .Field("_diorama1", &PlayViewPage::_diorama1)
        .Field("_diorama2", &PlayViewPage::_diorama2)
        .Field("_lock", &PlayViewPage::_lock)
        .Field("_bars", &PlayViewPage::_bars)
        .Field("_bossIcon", &PlayViewPage::_bossIcon)
        .Field("_bossText", &PlayViewPage::_bossText)
        .Field("_hardText", &PlayViewPage::_hardText)
        .Field("_battlePassPlaceholder1", &PlayViewPage::_battlePassPlaceholder1)
        .Field("_battlePassPlaceholder2", &PlayViewPage::_battlePassPlaceholder2)
        .Field("_labelColorOnGray", &PlayViewPage::_labelColorOnGray)
        .Field("_labelColorOnGreen", &PlayViewPage::_labelColorOnGreen)
        .Field("_labelColorOnRed", &PlayViewPage::_labelColorOnRed)
        .Field("_greenMid", &PlayViewPage::_greenMid)
        .Field("_greenLeft", &PlayViewPage::_greenLeft)
        .Field("_greenRight", &PlayViewPage::_greenRight)
        .Field("_yellowMid", &PlayViewPage::_yellowMid)
        .Field("_yellowLeft", &PlayViewPage::_yellowLeft)
        .Field("_yellowRight", &PlayViewPage::_yellowRight)
        .Field("_greyMid", &PlayViewPage::_greyMid)
        .Field("_greyLeft", &PlayViewPage::_greyLeft)
        .Field("_greyRight", &PlayViewPage::_greyRight)
        .Field("_redMid", &PlayViewPage::_redMid)
        .Field("_redLeft", &PlayViewPage::_redLeft)
        .Field("_redRight", &PlayViewPage::_redRight)
        .Field("_pageIndex", &PlayViewPage::_pageIndex)
        .Field("_dioramaEase", &PlayViewPage::_dioramaEase)
        .Field("_dioramaDuration", &PlayViewPage::_dioramaDuration)
        .Field("_dioramaOffset", &PlayViewPage::_dioramaOffset)
        .Field("_diorama2Delay", &PlayViewPage::_diorama2Delay)
        .Field("_diorama2Offset", &PlayViewPage::_diorama2Offset);
    f.Method("OnPowerClick", &PlayViewPage::OnPowerClick);
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum class SegmentColor { Green, Yellow, Grey, Red };

  void BindOptimalPower(int optimalPower, bool playerPowerLow, bool hidden, bool hardOrBossStage);
  void BindStage(int level, const LevelConfig& levelConfig, int currentLevel, int currentStage,
                 bool comingSoon, bool red);
  void SetLabelColor(pb::CanvasText& label, int labelStage, int currentStage, int labelLevel,
                     int currentLevel) const;
  const std::string& Picture(SegmentColor color, int index, int count) const;
  void PlaceOnSegment(pb::GameObject& object, int stage) const;

  pb::Handle<pb::CanvasText> _level, _stage, _powerLabel, _powerValue;
  pb::Handle<pb::RectTransform> _powerIcon, _powerPadding;
  pb::Handle<pb::CanvasImage> _diorama1, _diorama2, _lock;
  std::vector<pb::Handle<pb::CanvasImage>> _bars;
  pb::Handle<pb::RectTransform> _bossIcon;
  pb::Handle<pb::CanvasText> _bossText, _hardText;
  pb::Handle<pb::GameObject> _battlePassPlaceholder1, _battlePassPlaceholder2;
  pb::Color _labelColorOnGray{1, 1, 1, 1}, _labelColorOnGreen{1, 1, 1, 1}, _labelColorOnRed{1, 1, 1, 1};
  std::string _greenMid, _greenLeft, _greenRight, _yellowMid, _yellowLeft, _yellowRight;
  std::string _greyMid, _greyLeft, _greyRight, _redMid, _redLeft, _redRight;
  int _pageIndex = 0;
  pb::Ease _dioramaEase = pb::Ease::InOutSine;
  float _dioramaDuration = 2;    ///< seconds of one half of the bobbing, > 0
  float _dioramaOffset = 4;      ///< canvas units of the bobbing height
  float _diorama2Delay = 0.75f;  ///< seconds before the second picture starts bobbing
  float _diorama2Offset = 4;     ///< canvas units, the second picture's base height

  bool _animating = false;
  bool _locked = false;
  bool _optimalPowerIcon = false;
  int _bindCount = 0;
  pb::Tween _diorama1Tween, _diorama2Tween;
  pb::Handle<pb::RectTransform> _rectTransform;
};

}  // namespace planetbot
