#pragma once

#include <cstdint>
#include <string_view>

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
    if (type == "ARMOR") return &ArmorMaterials;
    if (type == "BLASTER") return &BlasterMaterials;
    if (type == "BOOTS") return &BootsMaterials;
    if (type == "GLOVES") return &GlovesMaterials;
    if (type == "HELMET") return &HelmetMaterials;
    if (type == "JETPACK") return &JetpackMaterials;
    if (type == "KNEE_PADS") return &KneePadsMaterials;
    if (type == "SHOULDER_PADS") return &ShoulderPadsMaterials;
    return nullptr;
  }
  const int64_t* CountOf(std::string_view type) const {
    return const_cast<MaterialsDTO*>(this)->CountOf(type);
  }
};

}  // namespace planetbot
