#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace planetbot::cloud {

/// The answer of a cloud call, shaped like an HTTP answer so the server passes it on as it is:
/// 200 with the result, or an error status with {"error": "..."}.
struct CloudResponse {
  int Status = 200;
  nlohmann::json Body = nlohmann::json::object();

  bool Ok() const { return Status == 200; }
  static CloudResponse Error(int status, const std::string& message) {
    return CloudResponse{status, nlohmann::json{{"error", message}}};
  }
};

}  // namespace planetbot::cloud
