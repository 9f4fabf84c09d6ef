#include "interface/ValueBinding.h"

#include "units/Unit.h"
#include "units/UnitManager.h"

namespace {

float* lookUp(unsigned unitId, const std::string& paramName)
{
    Unit* found = unitId == 0 ? nullptr : unitManager.findUnit(unitId);
    return found ? found->findParam(paramName) : nullptr;
}

} // namespace

bool ValueBinding::bind(unsigned unitId, const std::string& paramName)
{
    if (paramName.empty() || !lookUp(unitId, paramName))
        return false;
    unit = unitId;
    param = paramName;
    return true;
}

bool ValueBinding::read(float* value) const
{
    const float* stored = lookUp(unit, param);
    if (!stored)
        return false;
    *value = *stored;
    return true;
}
