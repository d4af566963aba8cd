#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "rules/profile/BalanceDTO2.h"
#include "rules/profile/BattlePassDTO.h"
#include "rules/profile/DailyShopDTO.h"
#include "rules/profile/InventoryItemDTO.h"
#include "rules/profile/MaterialsDTO.h"
#include "rules/profile/StarterPackDTO.h"
#include "rules/profile/TasksDTO.h"

namespace planetbot {

/// The whole profile as the cloud function returns it.
///
/// Nested records are held by shared pointers: screens keep the records the queries hand
/// out between rebinds, and a record stays alive (and unchanged) after a sync replaces the
/// profile it came from, until the screen lets it go. Local updates change the records in
/// place, so a screen holding one sees them. In a decoded or installed profile no pointer
/// is null; the defaults below make a fresh profile complete as well.
struct PlayerDataDTO {
  int64_t Level = 0;  ///< global index of the next stage to play; <= 0 before the tutorial is won
  std::shared_ptr<BalanceDTO2> Balance = std::make_shared<BalanceDTO2>();
  std::shared_ptr<MaterialsDTO> Materials = std::make_shared<MaterialsDTO>();
  std::vector<std::shared_ptr<InventoryItemDTO>> Inventory;
  std::shared_ptr<DailyShopDTO> DailyShop = std::make_shared<DailyShopDTO>();
  int64_t Chests = 0;  ///< material chests held and not yet opened
  int64_t Opened = 0;  ///< material chests opened so far
  std::shared_ptr<StarterPackDTO> StarterPack = std::make_shared<StarterPackDTO>();
  bool SkipAllAds = false;
  bool FrioPackAvailable = false;
  bool TarenPackAvailable = false;
  std::shared_ptr<BattlePassDTO> BattlePass = std::make_shared<BattlePassDTO>();
  std::shared_ptr<TasksDTO> Tasks = std::make_shared<TasksDTO>();
};

}  // namespace planetbot
