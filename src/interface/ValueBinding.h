#pragma once

#include "units/ParamTable.h"

#include <optional>
#include <string>

// A number a widget shows, named by the unit's id and the parameter's name
// and looked up again at each read, so that a removed unit is never touched.
class ValueBinding {
public:
    // Binds when the unit exists and has the parameter now; otherwise false
    // and the earlier binding stays.
    bool bind(unsigned unitId, const std::string& paramName);
    // The value now; false while unbound or once the unit or the parameter is gone.
    bool read(float* value) const;

private:
    float* lookUp() const;

    unsigned unit = 0;
    std::string param;
    // The well-known parameters are read from their fixed slots, without
    // comparing names in every update.
    std::optional<Param> known;
};
