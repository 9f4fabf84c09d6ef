#include "interface/ValueBinding.h"

#include "units/Unit.h"
#include "units/UnitManager.h"

float* ValueBinding::lookUp() const
{
    Unit* found = unit == 0 ? nullptr : unitManager.findUnit(unit);
    if (!found)
        return nullptr;
    return known ? found->findParam(*known) : found->findParam(param);
}

bool ValueBinding::bind(unsigned unitId, const std::string& paramName)
{
    if (paramName.empty())
        return false;
    ValueBinding candidate;
    candidate.unit = unitId;
    candidate.param = paramName;
    candidate.known = wellKnownParam(paramName);
    if (!candidate.lookUp())
        return false;
    *this = candidate;
    return true;
}

bool ValueBinding::read(float* value) const
{
    const float* stored = lookUp();
    if (!stored)
        return false;
    *value = *stored;
    return true;
}
