#include "platform/services/InProcessCloudFunctionService.h"

#include "platform/core/Errors.h"

namespace pb {

namespace {
std::shared_ptr<ICloudFunctionService>& CurrentInProcessCloudFunctionService() {
  static std::shared_ptr<ICloudFunctionService> service;
  return service;
}
}  // namespace

bool ICloudFunctionService::IsValidName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

ICloudFunctionService& CloudFunctions::Get() {
  auto& service = CurrentInProcessCloudFunctionService();
  if (!service) service = std::make_shared<InProcessCloudFunctionService>(nullptr, nullptr);
  return *service;
}

void CloudFunctions::Set(std::shared_ptr<ICloudFunctionService> service) {
  CurrentInProcessCloudFunctionService() = std::move(service);
}

Task<nlohmann::json> InProcessCloudFunctionService::CallModuleFunction(const std::string& module,
                                                                       const std::string& function,
                                                                       const nlohmann::json& arguments) {
  if (!IsValidName(module) || !IsValidName(function))
    throw ArgumentError("Cloud module and function names may hold only letters, digits, '-' and '_'.");
  if (!_handler)
    return FailedTask<nlohmann::json>("No cloud function transport is configured.",
                                      static_cast<int>(CloudFunctionErrorKind::Request));
  const std::string token = _authentication ? _authentication->AccessToken() : std::string();
  if (token.empty())
    return FailedTask<nlohmann::json>("The player is not signed in.",
                                      static_cast<int>(CloudFunctionErrorKind::Unauthorized));
  try {
    return CompletedTask(_handler(token, module, function, arguments));
  } catch (const TaskError& e) {
    if (e.Kind() == static_cast<int>(CloudFunctionErrorKind::Unauthorized))
      _authentication->SessionRejected();
    return FailedTask<nlohmann::json>(e.what(), e.Kind());
  } catch (const std::exception& e) {
    return FailedTask<nlohmann::json>(e.what(), static_cast<int>(CloudFunctionErrorKind::Rejected));
  }
}

}  // namespace pb
