// Script functions of the unit group (making and removing units) and of the
// camera group (the followed unit).

#include "scripts/ScriptFunctions.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "world/Camera.h"

#include <cmath>

namespace {

// The work runs in frames of its own, gone before results are pushed.
unsigned createUnit(int typeCode, float x, float y)
{
    const Unit* unit = unitManager().createUnit(typeCode, x, y);
    return unit ? unit->unitId() : 0;
}

bool deleteUnit(unsigned id)
{
    Unit* unit = id == 0 ? nullptr : unitManager().findUnit(id);
    unitManager().removeUnit(unit);
    return unit != nullptr;
}

int CreateUnit(lua_State* state)
{
    checkNumber(state, 1, "Unit type not given.");
    const int typeCode = static_cast<int>(lua_tointeger(state, 1));
    // A position that is not finite as a float has no place on the map.
    for (int argument = 2; argument <= 3; ++argument)
        if (!std::isfinite(static_cast<float>(lua_tonumber(state, argument))))
            luaL_argerror(state, argument, "Finite position expected.");
    const float x = static_cast<float>(lua_tonumber(state, 2));
    const float y = static_cast<float>(lua_tonumber(state, 3));
    lua_pushinteger(state, createUnit(typeCode, x, y));
    return 1;
}

int DeleteUnit(lua_State* state)
{
    checkNumber(state, 1, "Unit id not given.");
    lua_pushboolean(state, deleteUnit(unitIdArgument(state, 1)));
    return 1;
}

int SetCameraTarget(lua_State* state)
{
    if (!lua_isnoneornil(state, 1) && !lua_isnumber(state, 1))
        luaL_argerror(state, 1, "Number or none expected.");
    camera().setTarget(lua_isnumber(state, 1) ? unitIdArgument(state, 1) : 0, unitPosition);
    return 0;
}

} // namespace

const ScriptFunction unitFunctions[] = {
    {"CreateUnit", scriptFunction<CreateUnit>},
    {"DeleteUnit", scriptFunction<DeleteUnit>},
    {nullptr, nullptr},
};

const ScriptFunction cameraFunctions[] = {
    {"SetCameraTarget", scriptFunction<SetCameraTarget>},
    {nullptr, nullptr},
};
