#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// A note for the scene's authors; it does nothing.
class CustomNote : public pb::Component {
 public:
  static void Describe(pb::Fields<CustomNote>& f) { f.Field("_notes", &CustomNote::_notes); }

 private:
  std::string _notes;
};

}  // namespace planetbot
