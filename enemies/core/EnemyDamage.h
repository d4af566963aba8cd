#pragma once

// The hit record is declared with the robot's weapons, which make it; the enemies take it.
#include "player/EnemyDamage.h"
