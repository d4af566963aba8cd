#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/services/CloudFunctionService.h"

namespace pb {

/// A cloud for tests: every call is recorded and stays pending until the test answers it, in
/// the order the calls came.
class ScriptedCloudFunctionService final : public ICloudFunctionService {
 public:
  struct Call {
    std::string Module;
    std::string Function;
    nlohmann::json Arguments;
  };

  Task<nlohmann::json> CallModuleFunction(const std::string& module, const std::string& function,
                                          const nlohmann::json& arguments) override;

  /// Every call made so far, oldest first.
  const std::vector<Call>& Calls() const { return _calls; }
  int PendingCount() const { return static_cast<int>(_pending.size()); }
  /// Answers the oldest pending call.
  void Respond(nlohmann::json result);
  void Fail(const std::string& message, CloudFunctionErrorKind kind = CloudFunctionErrorKind::Request);

 private:
  TaskSource<nlohmann::json> TakeOldest();

  std::vector<Call> _calls;
  std::deque<TaskSource<nlohmann::json>> _pending;
};

}  // namespace pb
