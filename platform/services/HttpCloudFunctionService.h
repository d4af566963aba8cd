#pragma once

#include <memory>

#include "platform/services/CloudFunctionService.h"
#include "platform/services/HttpClient.h"
#include "platform/services/PlayerAuthentication.h"

namespace pb {

/// A client of the cloud server: POST /v1/modules/{module}/functions/{function} with the
/// arguments as the JSON body and the session as bearer. 200 gives the result; 401 refuses the
/// session (the player counts as signed out); 400, 404 and 413 are refused calls; anything
/// else, no answer, or a body that is not JSON is a failed request. The request runs off the
/// main thread; its completion is seen by the frame loop.
class HttpCloudFunctionService final : public ICloudFunctionService {
 public:
  HttpCloudFunctionService(std::shared_ptr<HttpClient> client,
                           std::shared_ptr<IPlayerAuthentication> authentication)
      : _client(std::move(client)), _authentication(std::move(authentication)) {}

  Task<nlohmann::json> CallModuleFunction(const std::string& module, const std::string& function,
                                          const nlohmann::json& arguments) override;

 private:
  std::shared_ptr<HttpClient> _client;
  std::shared_ptr<IPlayerAuthentication> _authentication;
};

}  // namespace pb
