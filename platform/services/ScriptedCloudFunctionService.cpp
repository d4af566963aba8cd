#include "platform/services/ScriptedCloudFunctionService.h"

#include "platform/core/Errors.h"

namespace pb {

Task<nlohmann::json> ScriptedCloudFunctionService::CallModuleFunction(const std::string& module,
                                                                      const std::string& function,
                                                                      const nlohmann::json& arguments) {
  if (!IsValidName(module) || !IsValidName(function))
    throw ArgumentError("Cloud module and function names may hold only letters, digits, '-' and '_'.");
  _calls.push_back({module, function, arguments});
  _pending.emplace_back();
  return _pending.back().GetTask();
}

TaskSource<nlohmann::json> ScriptedCloudFunctionService::TakeOldest() {
  if (_pending.empty()) throw InvalidOperationError("No cloud function call is pending.");
  TaskSource<nlohmann::json> source = _pending.front();
  _pending.pop_front();
  return source;
}

void ScriptedCloudFunctionService::Respond(nlohmann::json result) {
  TakeOldest().SetResult(std::move(result));
}

void ScriptedCloudFunctionService::Fail(const std::string& message, CloudFunctionErrorKind kind) {
  TakeOldest().SetError(message, static_cast<int>(kind));
}

}  // namespace pb
