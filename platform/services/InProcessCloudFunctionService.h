#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services/CloudFunctionService.h"
#include "platform/services/PlayerAuthentication.h"

namespace pb {

/// Calls the cloud module inside this process (the app binds the handler to it) on behalf of
/// the signed-in player. The handler returns the result or raises: a `TaskError` keeps its
/// kind, any other error counts as a refused call.
class InProcessCloudFunctionService final : public ICloudFunctionService {
 public:
  using Handler = std::function<nlohmann::json(const std::string& sessionToken, const std::string& module,
                                               const std::string& function, const nlohmann::json& arguments)>;

  InProcessCloudFunctionService(Handler handler, std::shared_ptr<IPlayerAuthentication> authentication)
      : _handler(std::move(handler)), _authentication(std::move(authentication)) {}

  Task<nlohmann::json> CallModuleFunction(const std::string& module, const std::string& function,
                                          const nlohmann::json& arguments) override;

 private:
  Handler _handler;
  std::shared_ptr<IPlayerAuthentication> _authentication;
};

}  // namespace pb
