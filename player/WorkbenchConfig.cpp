/*
 * Looks up what each workbench upgrade shows and requires, draws the random offer and validates
 * the record. The lookups switch from an upgrade to its field; names and descriptions also depend
 * on the unique effects in the run loadout at the time of the call. PickRandom and Check both walk
 * BaseOrder and ask GetUnlockLevel, so an upgrade absent from that list is neither offered nor
 * checked. Check only collects sentences, and CheckOnce is what logs them.
 */
#include "player/WorkbenchConfig.h"

#include <algorithm>
#include <array>
#include <utility>

#include "backend/run/PlayerLoadout.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace planetbot {

// These strings go into the sentences of Check, which appends "UnlockLevel" to them to name a
// field, as in "MissileAreaUnlockLevel"; keep them equal to the field prefixes.
const char* WorkbenchUpgradeName(WorkbenchUpgrade upgrade) {
  switch (upgrade) {
    case WorkbenchUpgrade::PrimaryRicochet:
      return "PrimaryRicochet";
    case WorkbenchUpgrade::PrimaryCritical:
      return "PrimaryCritical";
    case WorkbenchUpgrade::MissileArea:
      return "MissileArea";
    case WorkbenchUpgrade::MissileSplit:
      return "MissileSplit";
    case WorkbenchUpgrade::MissileConfuse:
      return "MissileConfuse";
    case WorkbenchUpgrade::ShotgunChill:
      return "ShotgunChill";
    case WorkbenchUpgrade::ShotgunFinishingTouch:
      return "ShotgunFinishingTouch";
  }
  // Reached only by a value outside the listed cases; the switch has no default, so a compiler can
  // warn about an enumerator that was not added.
  throw pb::NotImplementedError();
}

namespace {

// Whether the run loadout holds the effect that strengthens this upgrade. Only the ricochet and
// the split have such an effect; every other upgrade answers false.
bool Boosted(WorkbenchUpgrade upgrade) {
  const PlayerLoadout& loadout = PlayerLoadout::Instance();
  if (upgrade == WorkbenchUpgrade::PrimaryRicochet)
    return loadout.HasUniqueEffect(UniqueEffect::IncreaseChanceOfRicochet);
  if (upgrade == WorkbenchUpgrade::MissileSplit) return loadout.HasUniqueEffect(UniqueEffect::TripleRockets);
  return false;
}

// The offer's base order: equal random keys keep it.
constexpr std::array<WorkbenchUpgrade, 7> BaseOrder = {
    WorkbenchUpgrade::PrimaryRicochet, WorkbenchUpgrade::PrimaryCritical,
    WorkbenchUpgrade::ShotgunChill,    WorkbenchUpgrade::ShotgunFinishingTouch,
    WorkbenchUpgrade::MissileArea,     WorkbenchUpgrade::MissileSplit,
    WorkbenchUpgrade::MissileConfuse};

}  // namespace

// The reference points into this record, so it is valid only while the record lives and the field
// is unchanged. The boost choice is made per call, so the same upgrade can return another title
// once the loadout changes.
const std::string& WorkbenchConfig::GetName(WorkbenchUpgrade upgrade) const {
  switch (upgrade) {
    case WorkbenchUpgrade::PrimaryRicochet:
      return Boosted(upgrade) ? PrimaryRicochetBoostName : PrimaryRicochetName;
    case WorkbenchUpgrade::PrimaryCritical:
      return PrimaryCriticalName;
    case WorkbenchUpgrade::MissileArea:
      return MissileAreaName;
    case WorkbenchUpgrade::MissileSplit:
      return Boosted(upgrade) ? MissileSplitBoostName : MissileSplitName;
    case WorkbenchUpgrade::MissileConfuse:
      return MissileConfuseName;
    case WorkbenchUpgrade::ShotgunChill:
      return ShotgunChillName;
    case WorkbenchUpgrade::ShotgunFinishingTouch:
      return ShotgunFinishingTouchName;
  }
  throw pb::NotImplementedError();
}

// Picks the boost text under the same condition as GetName, which keeps title and description in
// step.
const std::string& WorkbenchConfig::GetDescription(WorkbenchUpgrade upgrade) const {
  switch (upgrade) {
    case WorkbenchUpgrade::PrimaryRicochet:
      return Boosted(upgrade) ? PrimaryRicochetBoostDescription : PrimaryRicochetDescription;
    case WorkbenchUpgrade::PrimaryCritical:
      return PrimaryCriticalDescription;
    case WorkbenchUpgrade::MissileArea:
      return MissileAreaDescription;
    case WorkbenchUpgrade::MissileSplit:
      return Boosted(upgrade) ? MissileSplitBoostDescription : MissileSplitDescription;
    case WorkbenchUpgrade::MissileConfuse:
      return MissileConfuseDescription;
    case WorkbenchUpgrade::ShotgunChill:
      return ShotgunChillDescription;
    case WorkbenchUpgrade::ShotgunFinishingTouch:
      return ShotgunFinishingTouchDescription;
  }
  throw pb::NotImplementedError();
}

// Icons have no boost variant, so the loadout plays no part here.
const std::string& WorkbenchConfig::GetIcon(WorkbenchUpgrade upgrade) const {
  switch (upgrade) {
    case WorkbenchUpgrade::PrimaryRicochet:
      return PrimaryRicochetIcon;
    case WorkbenchUpgrade::PrimaryCritical:
      return PrimaryCriticalIcon;
    case WorkbenchUpgrade::MissileArea:
      return MissileAreaIcon;
    case WorkbenchUpgrade::MissileSplit:
      return MissileSplitIcon;
    case WorkbenchUpgrade::MissileConfuse:
      return MissileConfuseIcon;
    case WorkbenchUpgrade::ShotgunChill:
      return ShotgunChillIcon;
    case WorkbenchUpgrade::ShotgunFinishingTouch:
      return ShotgunFinishingTouchIcon;
  }
  throw pb::NotImplementedError();
}

int WorkbenchConfig::GetUnlockLevel(WorkbenchUpgrade upgrade) const {
  switch (upgrade) {
    case WorkbenchUpgrade::PrimaryRicochet:
      return PrimaryRicochetUnlockLevel;
    case WorkbenchUpgrade::PrimaryCritical:
      return PrimaryCriticalUnlockLevel;
    case WorkbenchUpgrade::MissileArea:
      return MissileAreaUnlockLevel;
    case WorkbenchUpgrade::MissileSplit:
      return MissileSplitUnlockLevel;
    case WorkbenchUpgrade::MissileConfuse:
      return MissileConfuseUnlockLevel;
    case WorkbenchUpgrade::ShotgunChill:
      return ShotgunChillUnlockLevel;
    case WorkbenchUpgrade::ShotgunFinishingTouch:
      return ShotgunFinishingTouchUnlockLevel;
  }
  throw pb::NotImplementedError();
}

// Shuffles by sorting on random keys. At player level 6 with the default unlock levels, ricochet,
// area, split and confuse are open; keys 0.7, 0.2, 0.9 and 0.4 give the offer area, confuse,
// ricochet.
std::vector<WorkbenchUpgrade> WorkbenchConfig::PickRandom(int playerLevel) const {
  std::vector<std::pair<float, WorkbenchUpgrade>> keyed;
  // Locked upgrades are left out before the draw, so they never take up a place in the offer. The
  // unlock level itself already counts as open.
  for (WorkbenchUpgrade u : BaseOrder)
    if (playerLevel >= GetUnlockLevel(u)) keyed.emplace_back(pb::Random::Value(), u);
  // Compares the keys alone; the stable sort is what lets equal keys fall back to the base order.
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<WorkbenchUpgrade> offer;
  // Stops at whichever ends first, so with two open upgrades the offer has two entries, and with
  // none it is empty.
  for (size_t i = 0; i < keyed.size() && offer.size() < OfferSize; ++i) offer.push_back(keyed[i].second);
  return offer;
}

std::vector<std::string> WorkbenchConfig::Check() const {
  std::vector<std::string> problems;
  auto chance = [&](const char* name, float v) {
    // Written as a negated range test so that NaN, which fails every comparison, is reported too.
    // Both 0 and 1 pass.
    if (!(v >= 0 && v <= 1))
      problems.push_back(std::string("The workbench's ") + name + " must lie between 0 and 1.");
  };
  auto positive = [&](const char* name, float v, bool strict) {
    // Negated for the same reason as in chance. With strict set, 0 itself is a problem.
    if (strict ? !(v > 0) : !(v >= 0))
      problems.push_back(std::string("The workbench's ") + name +
                         (strict ? " must be above 0." : " must be at least 0."));
  };
  chance("PrimaryRicochetChance", PrimaryRicochetChance);
  chance("PrimaryCriticalChance", PrimaryCriticalChance);
  positive("MissileConfuseRadius", MissileConfuseRadius, false);
  positive("MissileConfuseDuration", MissileConfuseDuration, false);
  positive("MissileBossConfuseDuration", MissileBossConfuseDuration, false);
  // The only strict one here: a speed factor of 0 is refused, while a damage factor of 0 is
  // accepted.
  positive("ShotgunChillSpeedModifier", ShotgunChillSpeedModifier, true);
  positive("ShotgunChillDamageModifier", ShotgunChillDamageModifier, false);
  for (WorkbenchUpgrade u : BaseOrder) {
    std::string name = WorkbenchUpgradeName(u);
    if (GetUnlockLevel(u) < 0)
      problems.push_back("The workbench's " + name + "UnlockLevel must be at least 0.");
    // The texts as the offer shows them, boost variants included.
    bool boost = u == WorkbenchUpgrade::PrimaryRicochet || u == WorkbenchUpgrade::MissileSplit;
    // Reads the plain fields of the two boostable upgrades directly, because GetName would return
    // the boost title whenever the current loadout has the effect, and an empty plain title would
    // then go unnoticed.
    const std::string& title = u == WorkbenchUpgrade::PrimaryRicochet ? PrimaryRicochetName
                               : u == WorkbenchUpgrade::MissileSplit  ? MissileSplitName
                                                                      : GetName(u);
    const std::string& text = u == WorkbenchUpgrade::PrimaryRicochet ? PrimaryRicochetDescription
                              : u == WorkbenchUpgrade::MissileSplit  ? MissileSplitDescription
                                                                     : GetDescription(u);
    // One sentence covers all three, so it does not tell which of them is empty.
    if (title.empty() || text.empty() || GetIcon(u).empty())
      problems.push_back("The workbench's " + name + " has no title, description or icon.");
    // Checks the boost texts whether or not the run has the effect, so the outcome of Check does
    // not depend on the loadout.
    if (boost) {
      bool ricochet = u == WorkbenchUpgrade::PrimaryRicochet;
      const std::string& boostTitle = ricochet ? PrimaryRicochetBoostName : MissileSplitBoostName;
      const std::string& boostText =
          ricochet ? PrimaryRicochetBoostDescription : MissileSplitBoostDescription;
      if (boostTitle.empty() || boostText.empty())
        problems.push_back("The workbench's " + name + " has no boost title or description.");
    }
  }
  // The offer shows three: from player level 1 on (the workbench's first level) at least
  // three must be open. Levels only open more, so the first level is the one that counts,
  // but each is looked at so the sentence names it.
  for (int level = 1; level <= CheckedLevels; ++level) {
    // Counts with the same comparison as PickRandom. By default ricochet, area and split are open
    // at level 1, exactly enough; raising the split to level 4 leaves 2 and is reported for level
    // 1.
    int open = 0;
    for (WorkbenchUpgrade u : BaseOrder)
      if (level >= GetUnlockLevel(u)) ++open;
    if (open < OfferSize) {
      problems.push_back("The workbench offers only " + std::to_string(open) + " upgrades at player level " +
                         std::to_string(level) + "; it needs 3.");
      // One sentence is enough: without this, every further level that falls short would add its
      // own.
      break;
    }
  }
  return problems;
}

void WorkbenchConfig::CheckOnce() const {
  if (_checked) return;
  // Set before the check runs, and mutable so that a const record can remember it. Later calls do
  // nothing, even if the fields have changed since; a copy of the record takes the flag along.
  _checked = true;
  for (const std::string& p : Check()) pb::Log::Error(p);
}

}  // namespace planetbot
