/*
 * Keeps one 64-bit material counter per gear type and finds the counter for a gear type key, so
 * callers need not know the field names.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "rules/catalogue/GearTypeKeys.h"

namespace planetbot {

/// Material counts per gear type.
struct MaterialsDTO {
  int64_t ArmorMaterials = 0;
  int64_t BlasterMaterials = 0;
  int64_t BootsMaterials = 0;
  int64_t GlovesMaterials = 0;
  int64_t HelmetMaterials = 0;
  int64_t JetpackMaterials = 0;
  int64_t KneePadsMaterials = 0;
  int64_t ShoulderPadsMaterials = 0;

  /// The counter of a gear type key (exact comparison); null for any other key.
  int64_t* CountOf(std::string_view type) {
    // The pointer leads into this record: writing through it changes the count, and it must not
    // outlive the record.
    if (type == GearTypeKeys::Armor) return &ArmorMaterials;
    if (type == GearTypeKeys::Blaster) return &BlasterMaterials;
    if (type == GearTypeKeys::Boots) return &BootsMaterials;
    if (type == GearTypeKeys::Gloves) return &GlovesMaterials;
    if (type == GearTypeKeys::Helmet) return &HelmetMaterials;
    if (type == GearTypeKeys::Jetpack) return &JetpackMaterials;
    if (type == GearTypeKeys::KneePads) return &KneePadsMaterials;
    if (type == GearTypeKeys::ShoulderPads) return &ShoulderPadsMaterials;
    return nullptr;
  }
  const int64_t* CountOf(std::string_view type) const {
    // The shared lookup only compares keys and takes an address, so dropping const here writes
    // nothing.
    return const_cast<MaterialsDTO*>(this)->CountOf(type);
  }
};

}  // namespace planetbot
