-- The config library. It loads config files into its tables and answers the
-- program's questions about them through six global functions; everything
-- else stays local to this file. The file format is described in
-- docs/configs.md.

local ioOpen, stdout = io.open, io.stdout
local loadstring, setfenv, pcall = loadstring, setfenv, pcall
local pairs, ipairs, type, tostring, tonumber = pairs, ipairs, type, tostring, tonumber
local sort, random, huge = table.sort, math.random, math.huge

-- configs[type][name] is the field table of one config; names[type] lists
-- the names of that type in the order they were first loaded.
local configs = {}
local names = {}

local function report(path, text)
    stdout:write("3: Config file ", path, text, "\n")
    stdout:flush()
end

local function errorText(value)
    if type(value) == "string" or type(value) == "number" then
        return tostring(value)
    end
    return "(error object is a " .. type(value) .. " value)"
end

-- Runs one file in an empty environment: the chunk reaches nothing of this
-- state, so it can only assign globals of its own. Returns those globals, or
-- nil after reporting why the file was not taken.
local function runFile(path)
    local file, openError = ioOpen(path, "rb")
    if not file then
        report(path, " failed: " .. openError)
        return nil
    end
    local text, readError = file:read("*a")
    file:close()
    if not text then
        report(path, " failed: " .. errorText(readError))
        return nil
    end
    -- Lua runs precompiled chunks without checking them.
    if text:byte(1) == 27 then
        report(path, " refused: precompiled chunk")
        return nil
    end
    local chunk, syntaxError = loadstring(text, "@" .. path)
    if not chunk then
        report(path, " failed: " .. syntaxError)
        return nil
    end
    local environment = {}
    setfenv(chunk, environment)
    local ran, runError = pcall(chunk)
    if not ran then
        report(path, " failed: " .. errorText(runError))
        return nil
    end
    return environment
end

local function sortedKeys(map)
    local keys = {}
    for key in pairs(map) do
        keys[#keys + 1] = key
    end
    sort(keys)
    return keys
end

-- The configs of one type as found in a file, by name. Names are texts;
-- a number is taken as its text unless that text is also given as a name.
local function namedConfigs(path, kind, found)
    local byName = {}
    for name, fields in pairs(found) do
        local text = type(name) == "number" and tostring(name) or name
        if type(text) ~= "string" then
            report(path, ": skipped a config of " .. kind .. ": its name is a " .. type(name))
        elseif type(name) == "number" and found[text] ~= nil then
            report(path, ": skipped " .. kind .. " " .. text .. ": name given twice")
        elseif type(fields) ~= "table" then
            report(path, ": skipped " .. kind .. " " .. text .. ": not a table of fields")
        else
            byName[text] = fields
        end
    end
    return byName
end

local function take(kind, name, fields)
    local ofKind = configs[kind]
    if not ofKind then
        ofKind = {}
        configs[kind] = ofKind
        names[kind] = {}
    end
    if ofKind[name] == nil then
        local list = names[kind]
        list[#list + 1] = name
    end
    ofKind[name] = fields
end

-- Loads one config file; returns the number of configs taken from it.
function load(path)
    path = tostring(path)
    local environment = runFile(path)
    if not environment then
        return 0
    end
    local count = 0
    for _, kind in ipairs(sortedKeys(environment)) do
        local found = environment[kind]
        if type(found) ~= "table" then
            report(path, ": skipped " .. kind .. ": not a table of configs")
        else
            local byName = namedConfigs(path, kind, found)
            for _, name in ipairs(sortedKeys(byName)) do
                take(kind, name, byName[name])
                count = count + 1
            end
        end
    end
    return count
end

-- The value of a field of a config, or nil.
function get(field, name, kind)
    local ofKind = configs[kind]
    local fields = ofKind and ofKind[name]
    return fields and fields[field]
end

-- The name of one config of a type, chosen at random with the value of the
-- weight field as its chance; configs without a positive finite weight are
-- never chosen. Nil when no config can be chosen.
function getOneFromSeveral(weightField, kind)
    local list = names[kind]
    if not list then
        return nil
    end
    local weights, total, last = {}, 0, nil
    for i, name in ipairs(list) do
        local weight = tonumber(configs[kind][name][weightField])
        if not weight or not (weight > 0 and weight < huge) then
            weight = 0
        else
            last = name
        end
        weights[i] = weight
        total = total + weight
    end
    if not last then
        return nil
    end
    local pick = random() * total
    for i, name in ipairs(list) do
        pick = pick - weights[i]
        if pick < 0 then
            return name
        end
    end
    -- Rounding can leave a tiny rest: it belongs to the last weighted config.
    return last
end

function getSubconfigsList(kind)
    local list = {}
    for i, name in ipairs(names[kind] or list) do
        list[i] = name
    end
    return list
end

function getSubconfigsLength(kind)
    local list = names[kind]
    return list and #list or 0
end

function getSubconfigs(kind)
    local list = {}
    for i, name in ipairs(names[kind] or list) do
        list[i] = configs[kind][name]
    end
    return list
end
