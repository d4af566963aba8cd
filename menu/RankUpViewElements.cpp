/*
 * Resolves the reveal's elements once in Awake and, between OnEnable and OnDisable, turns geometry
 * changes into safe-area updates and taps into close messages. The lookups are nested, so an
 * element has to be found before those searched below it. RootElement, assigned at the end of
 * Awake, is what OnEnable goes by.
 */
#include "menu/RankUpViewElements.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"

namespace planetbot {

PB_REGISTER_COMPONENT(RankUpViewElements);

void RankUpViewElements::Awake() {
  auto root = FindRoot();
  View = Find(*root, "rank-up-confirm-view");
  Container = Find(*View, "rank-up-container");
  SafeAreaTop = Find(*View, "safe-area-top");
  SafeAreaBottom = Find(*View, "safe-area-bottom");
  TitleLabel = Find<pb::Label>(*View, "title-label");
  CloseLabel = Find<pb::Label>(*View, "close-label");
  Icon = Find(*View, "icon");
  IconBorder = Find(*Icon, "border");
  Thumbnail = Find(*Icon, "thumbnail");
  RankLabel = Find<pb::Label>(*View, "rank-label");
  RankTitle = Find<pb::Label>(*View, "rank-title");
  Progress = Find(*View, "progress");
  ContentContainer = Find(*View, "content-container");
  Stats = Find(*View, "stats");
  Stat1 = Find(*View, "stat-1");
  // The label is named "text" in either stat, so the search starts at the stat's own element
  // instead of the view.
  Stat1Text = Find<pb::Label>(*Stat1, "text");
  Stat2 = Find(*View, "stat-2");
  Stat2Text = Find<pb::Label>(*Stat2, "text");
  ScreenFlashOverlay = Find(*View, "screen-flash-overlay");
  RootElement = root;  // last: a document missing an element leaves the component inert
}

void RankUpViewElements::OnEnable() {
  if (!RootElement) return;
  // The lambda captures this, so its subscription is kept in the list that OnDisable empties.
  _listeners.push_back(RootElement->OnGeometryChanged.Subscribe(
      [this](const pb::GeometryChangedEvent&) { ApplySafeArea(SafeAreaTop.get(), SafeAreaBottom.get()); }));
  _listeners.push_back(Container->OnClick.Subscribe([this](const pb::ClickEvent&) {
    GetGameObject().SendMessage<IRankUpViewEvents>([](IRankUpViewEvents& e) { e.OnCloseClick(); });
  }));
}

void RankUpViewElements::OnDisable() {
  _listeners.clear();
}

}  // namespace planetbot
