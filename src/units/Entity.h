#pragma once

#include "units/DynamicUnit.h"

// A creature of the world (type code 2).
class Entity : public DynamicUnit {};
