#pragma once

#include <string>
#include <vector>

#include "platform/core/Reflection.h"
#include "player/WorkbenchUpgrade.h"

namespace planetbot {

/// The workbench upgrades' record (content "Config/WorkbenchConfig"): the offer's texts and
/// icons, the lowest player level each upgrade is offered at, and the numbers the weapons and
/// the enemies read (the blast's chill, the missiles' confusion). Unlock levels without a
/// default are 0 in code and set by content.
struct WorkbenchConfig {
  std::string PrimaryRicochetName;
  std::string PrimaryRicochetBoostName;  ///< with IncreaseChanceOfRicochet
  std::string PrimaryRicochetDescription;
  std::string PrimaryRicochetBoostDescription;  ///< with IncreaseChanceOfRicochet
  std::string PrimaryRicochetIcon;              ///< content path of the picture
  float PrimaryRicochetChance = 0.5f;           ///< chance granted, 0 .. 1
  int PrimaryRicochetUnlockLevel = 0;           ///< lowest player level offered at, >= 0
  std::string PrimaryCriticalName;
  std::string PrimaryCriticalDescription;
  std::string PrimaryCriticalIcon;
  float PrimaryCriticalChance = 0.15f;  ///< chance granted, 0 .. 1
  int PrimaryCriticalUnlockLevel = 9;
  std::string MissileAreaName;
  std::string MissileAreaDescription;
  std::string MissileAreaIcon;
  int MissileAreaUnlockLevel = 0;
  std::string MissileSplitName;
  std::string MissileSplitBoostName;  ///< with TripleRockets
  std::string MissileSplitDescription;
  std::string MissileSplitBoostDescription;  ///< with TripleRockets
  std::string MissileSplitIcon;
  int MissileSplitUnlockLevel = 0;
  std::string MissileConfuseName;
  std::string MissileConfuseDescription;
  std::string MissileConfuseIcon;
  float MissileConfuseRadius = 3;           ///< units around an explosion, >= 0
  float MissileConfuseDuration = 5;         ///< seconds an enemy stays confused, >= 0
  float MissileBossConfuseDuration = 2.5f;  ///< seconds a boss stays confused, >= 0
  int MissileConfuseUnlockLevel = 6;
  std::string ShotgunChillName;
  std::string ShotgunChillDescription;
  std::string ShotgunChillIcon;
  float ShotgunChillSpeedModifier = 0.6f;   ///< speed factor of a chilled enemy, > 0
  float ShotgunChillDamageModifier = 1.5f;  ///< damage factor on a chilled enemy, >= 0
  int ShotgunChillUnlockLevel = 9;
  std::string ShotgunFinishingTouchName;
  std::string ShotgunFinishingTouchDescription;
  std::string ShotgunFinishingTouchIcon;
  int ShotgunFinishingTouchUnlockLevel = 12;

  /// How many upgrades an offer shows.
  static constexpr int OfferSize = 3;
  /// The highest player level `Check` looks at: the unlock levels are all below it.
  static constexpr int CheckedLevels = 200;

  /// The offer title; the boost title for the ricochet with IncreaseChanceOfRicochet and for
  /// the split with TripleRockets in the run loadout. Outside the enumeration: not implemented.
  const std::string& GetName(WorkbenchUpgrade upgrade) const;
  const std::string& GetDescription(WorkbenchUpgrade upgrade) const;
  const std::string& GetIcon(WorkbenchUpgrade upgrade) const;
  int GetUnlockLevel(WorkbenchUpgrade upgrade) const;
  /// The offer at a player level: up to three unlocked upgrades in random order, none twice.
  std::vector<WorkbenchUpgrade> PickRandom(int playerLevel) const;
  /// What is wrong with the record, one sentence each: numbers out of range, a missing text,
  /// a player level from 1 at which fewer than three upgrades are open.
  std::vector<std::string> Check() const;
  /// `Check` with each problem logged as an error, once per record.
  void CheckOnce() const;

  static void Describe(pb::Fields<WorkbenchConfig>& f) {
    f.Field("PrimaryRicochetName", &WorkbenchConfig::PrimaryRicochetName)
        .Field("PrimaryRicochetBoostName", &WorkbenchConfig::PrimaryRicochetBoostName)
        .Field("PrimaryRicochetDescription", &WorkbenchConfig::PrimaryRicochetDescription)
        .Field("PrimaryRicochetBoostDescription", &WorkbenchConfig::PrimaryRicochetBoostDescription)
        .Field("PrimaryRicochetIcon", &WorkbenchConfig::PrimaryRicochetIcon)
        .Field("PrimaryRicochetChance", &WorkbenchConfig::PrimaryRicochetChance)
        .Field("PrimaryRicochetUnlockLevel", &WorkbenchConfig::PrimaryRicochetUnlockLevel)
        .Field("PrimaryCriticalName", &WorkbenchConfig::PrimaryCriticalName)
        .Field("PrimaryCriticalDescription", &WorkbenchConfig::PrimaryCriticalDescription)
        .Field("PrimaryCriticalIcon", &WorkbenchConfig::PrimaryCriticalIcon)
        .Field("PrimaryCriticalChance", &WorkbenchConfig::PrimaryCriticalChance)
        .Field("PrimaryCriticalUnlockLevel", &WorkbenchConfig::PrimaryCriticalUnlockLevel)
        .Field("MissileAreaName", &WorkbenchConfig::MissileAreaName)
        .Field("MissileAreaDescription", &WorkbenchConfig::MissileAreaDescription)
        .Field("MissileAreaIcon", &WorkbenchConfig::MissileAreaIcon)
        .Field("MissileAreaUnlockLevel", &WorkbenchConfig::MissileAreaUnlockLevel)
        .Field("MissileSplitName", &WorkbenchConfig::MissileSplitName)
        .Field("MissileSplitBoostName", &WorkbenchConfig::MissileSplitBoostName)
        .Field("MissileSplitDescription", &WorkbenchConfig::MissileSplitDescription)
        .Field("MissileSplitBoostDescription", &WorkbenchConfig::MissileSplitBoostDescription)
        .Field("MissileSplitIcon", &WorkbenchConfig::MissileSplitIcon)
        .Field("MissileSplitUnlockLevel", &WorkbenchConfig::MissileSplitUnlockLevel)
        .Field("MissileConfuseName", &WorkbenchConfig::MissileConfuseName)
        .Field("MissileConfuseDescription", &WorkbenchConfig::MissileConfuseDescription)
        .Field("MissileConfuseIcon", &WorkbenchConfig::MissileConfuseIcon)
        .Field("MissileConfuseRadius", &WorkbenchConfig::MissileConfuseRadius)
        .Field("MissileConfuseDuration", &WorkbenchConfig::MissileConfuseDuration)
        .Field("MissileBossConfuseDuration", &WorkbenchConfig::MissileBossConfuseDuration)
        .Field("MissileConfuseUnlockLevel", &WorkbenchConfig::MissileConfuseUnlockLevel)
        .Field("ShotgunChillName", &WorkbenchConfig::ShotgunChillName)
        .Field("ShotgunChillDescription", &WorkbenchConfig::ShotgunChillDescription)
        .Field("ShotgunChillIcon", &WorkbenchConfig::ShotgunChillIcon)
        .Field("ShotgunChillSpeedModifier", &WorkbenchConfig::ShotgunChillSpeedModifier)
        .Field("ShotgunChillDamageModifier", &WorkbenchConfig::ShotgunChillDamageModifier)
        .Field("ShotgunChillUnlockLevel", &WorkbenchConfig::ShotgunChillUnlockLevel)
        .Field("ShotgunFinishingTouchName", &WorkbenchConfig::ShotgunFinishingTouchName)
        .Field("ShotgunFinishingTouchDescription", &WorkbenchConfig::ShotgunFinishingTouchDescription)
        .Field("ShotgunFinishingTouchIcon", &WorkbenchConfig::ShotgunFinishingTouchIcon)
        .Field("ShotgunFinishingTouchUnlockLevel", &WorkbenchConfig::ShotgunFinishingTouchUnlockLevel);
  }

 private:
  mutable bool _checked = false;
};

}  // namespace planetbot
