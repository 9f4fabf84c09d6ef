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

Debug(3, "World ready: the player's creature is unit " .. player .. ".\n")
