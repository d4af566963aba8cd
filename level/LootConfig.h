#pragma once

#include "platform/core/Reflection.h"

namespace planetbot {

/// What kills drop and what each pickup yields ("Config/Level/LootConfig"). Ranges are
/// inclusive at both ends; counts are pickups, yields are amounts credited per pickup.
struct LootConfig {
  int CommonMinParts = 3;                   ///< tech-part pickups of a non-boss kill, >= 0
  int CommonMaxParts = 4;                   ///< >= CommonMinParts
  int CommonMinCoins = 0;                   ///< coin pickups of a non-boss kill, >= 0
  int CommonMaxCoins = 1;                   ///< >= CommonMinCoins
  int MinCommonEnemiesToDropPowerCore = 4;  ///< non-boss kills per power-core pickup, > 0
  int MaxCommonEnemiesToDropPowerCore = 6;  ///< >= the minimum
  int BossMinParts = 4;                     ///< tech-part pickups of a boss kill
  int BossMaxParts = 6;
  int BossMinCoins = 1;  ///< coin pickups of a boss kill
  int BossMaxCoins = 2;
  int BossMinPowerCores = 2;  ///< power-core pickups of a boss kill
  int BossMaxPowerCores = 3;
  float MedpackMaxPlayerHealth = 0.9f;  ///< fraction; kept with the tuning, read by no rule
  int MinEnemiesToDropMedpack = 8;      ///< kills per medpack turn, > 0
  int MaxEnemiesToDropMedpack = 12;
  int MinEnemiesToDropMedpackWhenBelowOptimalPower = 18;  ///< the same below optimal power, > 0
  int MaxEnemiesToDropMedpackWhenBelowOptimalPower = 22;
  int BasePartsYield = 10;     ///< tech parts per scrap pickup from the third campaign level on
  int BaseCoinsYield = 7;      ///< coins per coin pickup from the third campaign level on
  int BasePowerCoreYield = 2;  ///< power cores per power-core pickup
  int Level1PartsYield = 2;    ///< tech parts per scrap pickup in the first two campaign levels
  int Level1CoinsYield = 1;    ///< coins per coin pickup in the first two campaign levels

  /// `level` is the campaign level index (from 0; -1 when unknown).
  int GetPartsYield(int level) const { return level < 2 ? Level1PartsYield : BasePartsYield; }
  int GetCoinsYield(int level) const { return level < 2 ? Level1CoinsYield : BaseCoinsYield; }
  int GetPowerCoreYield() const { return BasePowerCoreYield; }
  /// A fresh target drawn from the power-core range.
  int GetCommonEnemiesToDropPowerCore() const;
  /// A fresh target drawn from the medpack range for the flag.
  int GetEnemiesToDropMedpack(bool belowOptimalPower) const;

  static void Describe(pb::Fields<LootConfig>& f) {
    f.Field("CommonMinParts", &LootConfig::CommonMinParts)
        .Field("CommonMaxParts", &LootConfig::CommonMaxParts)
        .Field("CommonMinCoins", &LootConfig::CommonMinCoins)
        .Field("CommonMaxCoins", &LootConfig::CommonMaxCoins)
        .Field("MinCommonEnemiesToDropPowerCore", &LootConfig::MinCommonEnemiesToDropPowerCore)
        .Field("MaxCommonEnemiesToDropPowerCore", &LootConfig::MaxCommonEnemiesToDropPowerCore)
        .Field("BossMinParts", &LootConfig::BossMinParts)
        .Field("BossMaxParts", &LootConfig::BossMaxParts)
        .Field("BossMinCoins", &LootConfig::BossMinCoins)
        .Field("BossMaxCoins", &LootConfig::BossMaxCoins)
        .Field("BossMinPowerCores", &LootConfig::BossMinPowerCores)
        .Field("BossMaxPowerCores", &LootConfig::BossMaxPowerCores)
        .Field("MedpackMaxPlayerHealth", &LootConfig::MedpackMaxPlayerHealth)
        .Field("MinEnemiesToDropMedpack", &LootConfig::MinEnemiesToDropMedpack)
        .Field("MaxEnemiesToDropMedpack", &LootConfig::MaxEnemiesToDropMedpack)
        .Field("MinEnemiesToDropMedpackWhenBelowOptimalPower",
               &LootConfig::MinEnemiesToDropMedpackWhenBelowOptimalPower)
        .Field("MaxEnemiesToDropMedpackWhenBelowOptimalPower",
               &LootConfig::MaxEnemiesToDropMedpackWhenBelowOptimalPower)
        .Field("BasePartsYield", &LootConfig::BasePartsYield)
        .Field("BaseCoinsYield", &LootConfig::BaseCoinsYield)
        .Field("BasePowerCoreYield", &LootConfig::BasePowerCoreYield)
        .Field("Level1PartsYield", &LootConfig::Level1PartsYield)
        .Field("Level1CoinsYield", &LootConfig::Level1CoinsYield);
  }
};

}  // namespace planetbot
