#pragma once

#include "hud/HudBanner.h"
#include "platform/canvas/CanvasText.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Event.h"

namespace planetbot {

/// The loot counters: coins, tech parts and power cores of the run, each on a plate that
/// widens with its number; the coins and parts plates share the wider width. The widget fades
/// as a whole, and its counter group fades on its own while a boss bar takes its place. One per
/// Game scene, reached through `Instance()`.
class IndicatorUI : public HudBanner {
 public:
  static IndicatorUI* Instance() { return _instance.Get(); }

  /// Fades in; once the fade is over the widget takes touches.
  void Show();
  /// Stops taking touches once the fade-out is over.
  void Hide();
  void ShowIndicators();
  void HideIndicators();
  bool IndicatorsVisible() const { return _indicatorsVisible; }

  static void Describe(pb::Fields<IndicatorUI>& f) {
    DescribeBanner(f);
    f.Field("_indicators", &IndicatorUI::_indicators)
        .Field("_goldAmount", &IndicatorUI::_goldAmount)
        .Field("_goldBackground", &IndicatorUI::_goldBackground)
        .Field("_scrapAmount", &IndicatorUI::_scrapAmount)
        .Field("_scrapBackground", &IndicatorUI::_scrapBackground)
        .Field("_powerCoreAmount", &IndicatorUI::_powerCoreAmount)
        .Field("_powerCoreBackground", &IndicatorUI::_powerCoreBackground)
        .Field("_goldWidthOffset", &IndicatorUI::_goldWidthOffset)
        .Field("_scrapWidthOffset", &IndicatorUI::_scrapWidthOffset)
        .Field("_powerCoreWidthOffset", &IndicatorUI::_powerCoreWidthOffset);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Refresh();
  void SetGate(bool on);

  static inline pb::Handle<IndicatorUI> _instance;

  pb::Handle<pb::CanvasGroup> _indicators;
  pb::Handle<pb::CanvasText> _goldAmount;
  pb::Handle<pb::RectTransform> _goldBackground;
  pb::Handle<pb::CanvasText> _scrapAmount;
  pb::Handle<pb::RectTransform> _scrapBackground;
  pb::Handle<pb::CanvasText> _powerCoreAmount;
  pb::Handle<pb::RectTransform> _powerCoreBackground;
  float _goldWidthOffset = 120;       ///< canvas units added to the text's width
  float _scrapWidthOffset = 120;      ///< canvas units added to the text's width
  float _powerCoreWidthOffset = 120;  ///< canvas units added to the text's width
  bool _indicatorsVisible = true;
  pb::Tween _indicatorsFade;
  pb::Subscription _lootUpdated;
};

}  // namespace planetbot
