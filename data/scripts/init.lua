-- Start-up script of the game. It runs once, before the key bindings, the
-- tile types and the map are read, so it first loads every world config
-- (bindings, tiles, map regions, units, widgets) into the config state.
LoadAllConfigs("defs")

Debug(3, "World data ready.\n")
