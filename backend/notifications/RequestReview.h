#pragma once

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// Launches the store's review flow when the menu starts and a won level prepared one.
class RequestReview : public pb::Component {
 public:
  static void Describe(pb::Fields<RequestReview>& f) { f.Method("Request", &RequestReview::Request); }

  /// Launches the prepared review, if any; a review whose information has not come yet stays
  /// pending for the next start of the menu.
  void Request();

 protected:
  void Start() override { Request(); }
};

}  // namespace planetbot
