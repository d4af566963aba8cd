/*
 * Matches a path exactly, against whichever fields the binding's kind uses.
 */
#include "platform/input/InputBinding.h"

namespace pb {

bool InputBinding::Reads(const std::string& path) const {
  if (!IsComposite()) return Path == path;
  return Up == path || Down == path || Left == path || Right == path;
}

}  // namespace pb
