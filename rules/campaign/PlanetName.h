/*
 * Identifies the campaign's planets by numbers that start at 1, not 0.
 */
#pragma once

#include <cstdint>

namespace planetbot {

enum class PlanetName : int32_t { Frio = 1, Taren = 2, Sotaka = 3 };

}  // namespace planetbot
