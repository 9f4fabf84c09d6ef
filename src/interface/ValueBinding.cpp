/*
 * Resolves a unit id and a parameter name to a number afresh at each read, keeping no pointer
 * between calls; id 0 means nothing is bound.
 */
#include "interface/ValueBinding.h"

#include "units/Unit.h"
#include "units/UnitManager.h"

Unit* ValueBinding::boundUnit() const
{
    return unit == 0 ? nullptr : unitManager().findUnit(unit);
}

const float* ValueBinding::lookUp(Unit* found) const
{
    return known ? found->findParam(*known) : found->findParam(param);
}

bool ValueBinding::bind(unsigned unitId, const std::string& paramName, std::optional<float> whileAbsent)
{
    if (paramName.empty())
        return false;
    // Replacing the whole object on success also drops the old floor, so limitBelow has to follow
    // bind.
    ValueBinding candidate;
    candidate.unit = unitId;
    candidate.param = paramName;
    candidate.known = wellKnownParam(paramName);
    candidate.absentValue = whileAbsent;
    Unit* found = candidate.boundUnit();
    if (!found || (!candidate.lookUp(found) && !whileAbsent))
        return false;
    *this = candidate;
    return true;
}

bool ValueBinding::read(float* value) const
{
    Unit* found = boundUnit();
    if (!found)
        return false;
    const float* stored = lookUp(found);
    if (!stored && !absentValue)
        return false;
    *value = stored ? *stored : *absentValue;
    if (floor && *value < *floor)
        *value = *floor;
    return true;
}
