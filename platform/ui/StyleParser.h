#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/StyleProperty.h"
#include "platform/ui/StyleValue.h"

namespace pb {

using StyleDeclaration = std::pair<StyleProperty, StyleValue>;

/// Reads the values of style sheets and inline style attributes.
class StyleParser {
 public:
  /// Reads one declaration ("padding", "4px 8px"); shorthands give several properties.
  /// Returns false with a reason in `error` (the output is then left unchanged).
  static bool ParseDeclaration(std::string_view name, std::string_view value,
                               std::vector<StyleDeclaration>& out, std::string& error);
  /// Reads "name: value; name: value". Bad declarations are skipped and their reasons added
  /// to `errors`.
  static std::vector<StyleDeclaration> ParseInline(std::string_view text, std::vector<std::string>& errors);

  static bool ParseNumber(std::string_view text, float& out);
  static bool ParseLength(std::string_view text, StyleLength& out);
  static bool ParseColor(std::string_view text, Color& out);
  /// Seconds from "0.25s", "250ms" or a bare number of seconds.
  static bool ParseTime(std::string_view text, float& out);
};

std::string_view TrimStyleText(std::string_view text);

}  // namespace pb
