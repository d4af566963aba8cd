#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Task.h"

namespace pb {

/// How a cloud function call failed, as the `Kind` of its `TaskError`.
enum class CloudFunctionErrorKind : int {
  Request = 1,       ///< no usable answer: not reachable, a server fault, an unreadable body
  Unauthorized = 2,  ///< the session was refused
  Rejected = 3,      ///< the function refused the call (bad arguments, too large, unknown)
};

/// Calls a named function of a named cloud module with named JSON arguments.
class ICloudFunctionService {
 public:
  virtual ~ICloudFunctionService() = default;
  /// Completes with the function's JSON result, or fails with a `TaskError` whose kind is a
  /// `CloudFunctionErrorKind`. Module and function names are letters, digits, '-' and '_';
  /// any other name is an `ArgumentError`.
  virtual Task<nlohmann::json> CallModuleFunction(const std::string& module, const std::string& function,
                                                  const nlohmann::json& arguments) = 0;

  static bool IsValidName(const std::string& name);
};

/// The process-wide cloud function service (unless replaced, one that fails every call
/// because no transport was configured).
class CloudFunctions {
 public:
  static ICloudFunctionService& Get();
  static void Set(std::shared_ptr<ICloudFunctionService> service);
};

}  // namespace pb
