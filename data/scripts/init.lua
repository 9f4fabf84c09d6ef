-- Start-up script of the game. It runs once, before the key bindings, the
-- tile types and the map are read, so it loads every config they need.

-- The player's creature picks its definition like every creature: at random
-- among the loaded "entity" configs, weighted by "meeting". So its own file
-- is loaded alone first, where the one config with a weight is "player",
-- which sends every read on to the hero. The world's definitions, loaded
-- next, give "player" no weight, so no wild creature is ever a hero.
LoadAllConfigs("player")
local player = CreateUnit(1, 0, 0)
SetCameraTarget(player)

-- Bindings, tiles, the map region, creatures, plants and corpses.
LoadAllConfigs("defs")

-- A few neighbours to start with; the spawner adds more out of sight.
for _, unit in ipairs({
    {2, 220, 90}, {2, -260, -120}, {2, 120, -210},
    {3, -200, -90}, {3, 170, 180}, {3, -60, -200},
}) do
    CreateUnit(unit[1], unit[2], unit[3])
end

-- The interface: the frame rate, the part of the day and the player's
-- status panel, whose bars and numbers follow the player's creature.
LoadWidget("fps")
LoadWidget("time")
local panel = WidgetChildren(LoadWidget("pstats"))
for _, bar in ipairs({ { "hp", "hpmax" }, { "fed" }, { "exp", "expmax" } }) do
    BindWidget(panel[bar[1]], player, bar[1])
    if bar[2] then
        BindWidgetMaxBar(panel[bar[1]], player, bar[2])
    else
        WidgetSetBarSize(panel[bar[1]], 100)
    end
end
for _, number in ipairs({ "level", "kills", "days" }) do
    BindWidget(panel[number], player, number)
end

Debug(3, "World ready: the player's creature is unit " .. player .. ".\n")
