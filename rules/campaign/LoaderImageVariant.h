#pragma once

#include <cstdint>

namespace planetbot {

/// Which of its planet's two loading pictures a location shows.
enum class LoaderImageVariant : int32_t { Variant1 = 1, Variant2 = 2 };

}  // namespace planetbot
