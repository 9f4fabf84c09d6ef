#pragma once

#include "units/ParamTable.h"

#include <optional>
#include <string>

class Unit;

// A number a widget shows, named by the unit's id and the parameter's name
// and looked up again at each read, so that a removed unit is never touched.
class ValueBinding {
public:
    // Binds when the unit exists and has the parameter now; otherwise false
    // and the earlier binding stays. With a value for while the parameter is
    // absent, a unit that lacks the parameter is bound too, and reads as that
    // value until the parameter appears.
    bool bind(unsigned unitId, const std::string& paramName, std::optional<float> whileAbsent = std::nullopt);
    // Until the next bind, a value below lowest reads as lowest.
    void limitBelow(float lowest) { floor = lowest; }
    // The value now; false while unbound, once the unit is gone, or once the
    // parameter is gone and no value stands in for it.
    bool read(float* value) const;

private:
    Unit* boundUnit() const;
    const float* lookUp(Unit* found) const;

    unsigned unit = 0;
    std::string param;
    // The well-known parameters are read from their fixed slots, without
    // comparing names in every update.
    std::optional<Param> known;
    std::optional<float> absentValue;
    std::optional<float> floor;
};
