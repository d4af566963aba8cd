/*
 * Rethrows a captured listener exception to learn its type, then logs it, with its message when it
 * has one.
 */
#include "platform/core/Event.h"

namespace pb::detail {

void LogListenerException(std::exception_ptr error, const char* where) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Log::Error(std::string("Exception in ") + where + ": " + e.what());
  } catch (...) {
    Log::Error(std::string("Unknown exception in ") + where + ".");
  }
}

}  // namespace pb::detail
