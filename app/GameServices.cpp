/*
 * Binds the platform's static service slots to a cloud backend chosen by one string: an empty URL
 * gives a module run in this process, anything else an HTTP client. Construction makes the data
 * directory first, then binds the store, then sign-in and cloud functions. On either path one
 * authentication object is shared by the sign-in slot and the function service. Calls to the
 * embedded module pass through two free functions that turn its status codes into platform error
 * kinds. The bound handlers use objects this class owns, so destruction empties the slots first.
 */
#include "app/GameServices.h"

#include <filesystem>
#include <optional>

#include "cloud/CloudModule.h"
#include "platform/core/Content.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/core/Preferences.h"
#include "platform/services/CloudPlayerAuthentication.h"
#include "platform/services/HttpAuthenticationBackend.h"
#include "platform/services/HttpClient.h"
#include "platform/services/HttpCloudFunctionService.h"
#include "platform/services/InProcessAuthenticationBackend.h"
#include "platform/services/InProcessCloudFunctionService.h"
#include "platform/services/NetworkReachability.h"
#include "platform/services/SandboxInAppStore.h"
#include "rules/products/PaidProduct.h"

namespace planetbot {

namespace {

// The module answers in the shape of HTTP; the platform services expect their error kinds.
pb::SignInAnswer SignInThrough(cloud::CloudModule& module, const std::string& token) {
  // An empty token becomes nullopt, so the module sees an absent token rather than an empty
  // string.
  cloud::CloudResponse r =
      module.SignInAnonymous(token.empty() ? std::nullopt : std::optional<std::string>(token));
  // Tested before the general failure below, which would otherwise report a refused session as a
  // plain request error.
  if (r.Status == 401)
    throw pb::TaskError(r.Body.value("error", "The session was refused."),
                        static_cast<int>(pb::AuthenticationErrorKind::Authentication));
  if (!r.Ok())
    throw pb::TaskError(r.Body.value("error", "The sign-in failed."),
                        static_cast<int>(pb::AuthenticationErrorKind::Request));
  // Unlike value() above, at() throws when a key is missing, so an incomplete answer cannot pass
  // as a sign-in with empty fields.
  return {r.Body.at("playerId").get<std::string>(), r.Body.at("sessionToken").get<std::string>()};
}

nlohmann::json CallThrough(cloud::CloudModule& module, const std::string& token, const std::string& name,
                           const std::string& function, const nlohmann::json& arguments) {
  // The choice below is two-way, so without this check every name other than ProcessBatch would
  // run ValidatePurchase.
  if (name != module.ModuleName() || (function != "ProcessBatch" && function != "ValidatePurchase"))
    throw pb::TaskError("There is no cloud function " + name + "/" + function + ".",
                        static_cast<int>(pb::CloudFunctionErrorKind::Rejected));
  cloud::CloudResponse r = function == "ProcessBatch" ? module.ProcessBatchBody(token, arguments.dump())
                                                      : module.ValidatePurchaseBody(token, arguments.dump());
  if (r.Status == 401)
    throw pb::TaskError(r.Body.value("error", "The session was refused."),
                        static_cast<int>(pb::CloudFunctionErrorKind::Unauthorized));
  // Together with the branches around it this sorts failures by status: 401 gives Unauthorized,
  // 503 gives Request and 404 gives Rejected.
  if (r.Status >= 500)
    throw pb::TaskError(r.Body.value("error", "The cloud function failed."),
                        static_cast<int>(pb::CloudFunctionErrorKind::Request));
  if (!r.Ok())
    throw pb::TaskError(r.Body.value("error", "The cloud function refused the call."),
                        static_cast<int>(pb::CloudFunctionErrorKind::Rejected));
  return r.Body;
}

}  // namespace

GameServices::GameServices(const std::string& cloudUrl) {
  // With an error_code the call reports failure instead of throwing, so the error raised can name
  // the directory. A directory that already exists is no error.
  std::error_code error;
  std::filesystem::create_directories(pb::DataDirectory::Get(), error);
  if (error)
    throw pb::InvalidOperationError("Cannot create the data directory " + pb::DataDirectory::Get().string() +
                                    ": " + error.message() + ".");
  UseSandboxStore();
  if (cloudUrl.empty()) {
    UseEmbeddedModule();
    return;
  }
  std::string host, problem;
  int port = 0;
  if (!ParseCloudUrl(cloudUrl, host, port, problem)) throw pb::ArgumentError(problem);
  UseServer(host, port);
}

GameServices::~GameServices() {
  // The services hold handlers bound to the module and the client: unbind before they go.
  pb::CloudFunctions::Set(nullptr);
  pb::PlayerAuthentication::Set(nullptr);
  pb::NetworkReachability::Set(nullptr);
  pb::InAppStore::Set(nullptr);
}

void GameServices::UseSandboxStore() {
  // The sandbox sells what the paid products table lists, at the prices it gives; a real
  // store would answer its own prices.
  std::vector<pb::StoreProduct> products;
  for (const auto& product : pb::Assets::Load<PaidProductsConfig>("Config/PaidProducts")->Products)
    products.push_back({product.ProductId, product.PriceText});
  pb::InAppStore::Set(std::make_shared<pb::SandboxInAppStore>(std::move(products), pb::ReceiptKey::Load()));
}

void GameServices::UseEmbeddedModule() {
  cloud::CloudModule::Options options;
  // Loaded the same way as the key given to the sandbox store, so the store and the module work
  // from the same setting.
  options.ReceiptKey = pb::ReceiptKey::Load();
  _module = std::make_unique<cloud::CloudModule>(std::move(options));
  // The handlers below capture this reference, not the unique_ptr. It stays valid while _module
  // holds the object, so _module must not be reset or replaced while the services are bound.
  cloud::CloudModule& module = *_module;
  auto authentication =
      std::make_shared<pb::CloudPlayerAuthentication>(std::make_shared<pb::InProcessAuthenticationBackend>(
          [&module](const std::string& token) { return SignInThrough(module, token); }));
  pb::PlayerAuthentication::Set(authentication);
  pb::CloudFunctions::Set(std::make_shared<pb::InProcessCloudFunctionService>(
      [&module](const std::string& token, const std::string& name, const std::string& function,
                const nlohmann::json& arguments) {
        return CallThrough(module, token, name, function, arguments);
      },
      authentication));
  pb::Log::Info("Playing against the embedded cloud module on " + module.Store().File().string() + ".");
}

void GameServices::UseServer(const std::string& host, int port) {
  // One client serves sign-in, function calls and the reachability check; _module stays null on
  // this path.
  _client = std::make_shared<pb::HttpClient>(host, port);
  auto authentication = std::make_shared<pb::CloudPlayerAuthentication>(
      std::make_shared<pb::HttpAuthenticationBackend>(_client));
  pb::PlayerAuthentication::Set(authentication);
  pb::CloudFunctions::Set(std::make_shared<pb::HttpCloudFunctionService>(_client, authentication));
  // A server that cannot be reached reads as no connection, so the retries wait for it.
  pb::NetworkReachability::Set(std::make_shared<pb::DeviceNetworkReachability>(_client));
  pb::Log::Info("Playing against the cloud server at http://" + host + ":" + std::to_string(port) + ".");
}

// Writes host and port only on success and problem only on failure, so a caller's defaults survive
// a refused URL.
bool GameServices::ParseCloudUrl(const std::string& url, std::string& host, int& port, std::string& problem) {
  const std::string scheme = "http://";
  // rfind from position 0 can match only at the start, which makes this a case-sensitive prefix
  // test.
  if (url.rfind(scheme, 0) != 0) {
    problem = "--cloud takes http://HOST:PORT, not \"" + url + "\".";
    return false;
  }
  std::string rest = url.substr(scheme.size());
  if (!rest.empty() && rest.back() == '/') rest.pop_back();
  // The last colon separates the port, because an IPv6 host has colons of its own: "[::1]:8080"
  // splits into "[::1]" and "8080".
  const auto colon = rest.rfind(':');
  if (colon == std::string::npos || colon == 0) {
    problem = "--cloud needs a port: http://HOST:PORT.";
    return false;
  }
  std::string name = rest.substr(0, colon);
  const std::string digits = rest.substr(colon + 1);
  // The digit and length tests run first, so stoi sees at most 99999 and can neither throw nor
  // overflow. A path after the port, as in "8080/x", fails here too.
  if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos ||
      std::stoi(digits) < 1 || std::stoi(digits) > 65535) {
    problem = "--cloud needs a port from 1 to 65535, not \"" + digits + "\".";
    return false;
  }
  // Brackets are URL syntax, not part of the address: "[::1]" becomes "::1", the form compared
  // below and handed to the client.
  if (name.size() > 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
  if (name != "127.0.0.1" && name != "localhost" && name != "::1") {
    problem =
        "--cloud reaches only a server on this machine (127.0.0.1, localhost or ::1): plain HTTP would "
        "carry the session token in the clear.";
    return false;
  }
  host = name;
  port = std::stoi(digits);
  return true;
}

}  // namespace planetbot
