#pragma once

#include "platform/core/Component.h"
#include "platform/core/Reflection.h"

namespace planetbot {

/// Launches the store's review flow when its scene starts and a won level prepared a review.
class RequestReview : public pb::Component {
 public:
  void Request();

  static void Describe(pb::Fields<RequestReview>& f) { f.Method("Request", &RequestReview::Request); }

 protected:
  void Start() override { Request(); }
};

}  // namespace planetbot
