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

-- Neighbours to start with, on open ground: a script thread walks rings
-- around the player's creature and stops at every spot whose cell a walker
-- crosses at nearly full pace (no water, no rock), reading the tiles and the region from the world file as
-- the map does. So an author who moves the lake or a rock never puts a
-- creature into it. The spawner adds more out of sight.
local function loadWorld(path)
    local world = {}
    local chunk = assert(loadfile(path))
    setfenv(chunk, world)
    chunk()
    local cells = {}
    for _, record in ipairs(world.mapregion.test.tiles) do
        cells[(record.x or 0) .. "," .. (record.y or 0)] = record.type
    end
    return world.tiles, cells
end

local tiles, cells = loadWorld("data/defs/world.defs")
local tileSize = 64

-- The cell holding a world point of whole pixels, as the map finds it (x to
-- the right, y up): each sum is halved toward zero, then divided by half a
-- tile rounding down. A floored division by the tile would differ where a sum
-- is negative and one below a multiple of the tile size.
local function halved(sum)
    return sum < 0 and math.ceil(sum / 2) or math.floor(sum / 2)
end

local function open(x, y)
    local gx = math.floor(halved(x + 2 * y) / (tileSize / 2))
    local gy = math.floor(halved(2 * y - x) / (tileSize / 2))
    local tile = tiles[tostring(cells[gx .. "," .. gy] or 1)]
    return tile ~= nil and (tile.passability or 0) >= 0.8
end

local spot
local spots = NewThread(function()
    for ring = 1, 10 do
        local radius = 130 + 60 * ring
        for step = 0, 6 do
            local angle = (step + 0.5 * ring) * 2 * math.pi / 7
            local x = math.floor(radius * math.cos(angle))
            local y = math.floor(0.5 * radius * math.sin(angle))
            if open(x, y) then
                spot = { x, y }
                ThreadWait(0)
            end
        end
    end
    spot = nil
end)

-- Five creatures and six plants, taking turns.
for _, code in ipairs({ 2, 3, 3, 2, 3, 2, 3, 2, 3, 2, 3 }) do
    ResumeThread(spots)
    if not spot then
        break
    end
    CreateUnit(code, spot[1], spot[2])
end

-- The interface: the frame rate, the part of the day, the label shown while
-- the game is paused, the help panel that lists the keys (the game fills it
-- and hides both) and the player's status panel, whose bars and numbers
-- follow the player's creature.
LoadWidget("fps")
LoadWidget("time")
LoadWidget("gameover")
LoadWidget("paused")
LoadWidget("help")
LoadWidget("reloadfindings")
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
