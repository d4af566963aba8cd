#pragma once

#include <memory>
#include <vector>

#include "menu/InventoryViewController.h"
#include "menu/map/PlayViewPage.h"
#include "platform/canvas/CanvasScrollRect.h"
#include "platform/core/Component.h"
#include "platform/core/Content.h"
#include "platform/core/ContentRefs.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "rules/campaign/StoryConfig.h"
#include "rules/catalogue/InventoryConfig.h"
#include "rules/unlocks/LockingConfig.h"

namespace planetbot {

/// Keeps the map's few page objects on the page under the scroll position and its two
/// neighbours: a page object whose level leaves that window takes a level that entered it
/// and is bound again; the others are left alone.
class RecyclePages : public pb::Component {
 public:
  void BindView();
  void SetCurrentPage(int page);
  static int FindBossStage(const StoryConfig& story, int level);
  static int FindHardStage(const StoryConfig& story, int level);

  static void Describe(pb::Fields<RecyclePages>& f) {
    f.Field("_storyConfig", &RecyclePages::_storyConfig)
        .Field("_inventoryConfig", &RecyclePages::_inventoryConfig)
        .Field("_lockingConfig", &RecyclePages::_lockingConfig)
        .Field("_pages", &RecyclePages::_pages)
        .Field("_inventoryViewController", &RecyclePages::_inventoryViewController);
  }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Bind(PlayViewPage& page, int index, int playerPower) const;
  int PlayerPower() const;
  int PageCount() const;

  std::shared_ptr<const StoryConfig> _storyConfig;
  std::shared_ptr<const InventoryConfig> _inventoryConfig;
  std::shared_ptr<const LockingConfig> _lockingConfig;
  std::vector<pb::Handle<PlayViewPage>> _pages;
  pb::Handle<InventoryViewController> _inventoryViewController;
  pb::Handle<pb::CanvasScrollRect> _scrollRect;
  int _currentPage = -1;
  int _currentLevel = -1;
  int _currentStage = -1;
  bool _comingSoon = false;
  bool _battlePassLocked = false;
  int _optimalPower = 0;
  bool _optimalPowerHidden = true;
  pb::Subscription _dataUpdated;
};

}  // namespace planetbot
