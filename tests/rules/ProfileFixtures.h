/*
 * Loads a JSON fixture from the source tree, throwing std::runtime_error with the full path when
 * it cannot be opened, while malformed text makes the parser throw.
 */
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <string>

namespace planetbot::test {

/// A hand-written JSON file of tests/rules/fixtures.
inline nlohmann::json LoadFixture(const std::string& name) {
  const std::string path = std::string(PLANETBOT_SOURCE_DIR) + "/tests/rules/fixtures/" + name;
  std::ifstream in(path);
  if (!in) throw std::runtime_error("Missing fixture " + path);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::json::parse(text.str());
}

}  // namespace planetbot::test
