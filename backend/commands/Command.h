#pragma once

#include "rules/profile/BatchCommandDTO.h"

namespace planetbot {

/// A pending command with the id the queue gave it.
struct Command {
  int Id = 0;
  BatchCommandDTO CommandDTO;
};

}  // namespace planetbot
