#pragma once

#include "units/DynamicUnit.h"

// The player's creature (type code 1): the manager keeps at most one.
class Player : public DynamicUnit {};
