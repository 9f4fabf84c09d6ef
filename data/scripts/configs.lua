-- The config library. It loads config files into its tables and answers the
-- program's questions about them through global functions; everything else
-- stays local to this file. The file format is described in
-- docs/configs.md.

local stdout = io.stdout
local loadstring, setfenv, pcall, collectgarbage = loadstring, setfenv, pcall, collectgarbage
local pairs, ipairs, type, tostring, tonumber, error = pairs, ipairs, type, tostring, tonumber, error
local sort, random, huge = table.sort, math.random, math.huge

-- The program's file reader takes only regular files; it is no global of
-- this state afterwards.
local readFile = readConfigFile
readConfigFile = nil

-- configs[type][name] is the field table of one config; names[type] lists
-- the names of that type in the order they were first loaded.
local configs = {}
local names = {}
-- origins[type][name] tells the data checker which file each part of a
-- config came from: { path = the file of the config, fields = { [field] =
-- { path = the file of the field, entries = { [key] = the file of the
-- entry } } } }, field and key as texts. Only the parts that extensions
-- changed are listed; the others come from the file of the part above.
-- reports lists every refusal as printed, with the type and name of the
-- entry it is about when there is one.
local origins = {}
local reports = {}

local function report(path, text, kind, name)
    stdout:write("3: Config file ", path, text, "\n")
    stdout:flush()
    reports[#reports + 1] = { path, text, kind or "", name or "" }
end

local memoryError = "not enough memory"

local function errorText(path, value)
    if value == memoryError then
        return path .. ": " .. memoryError
    end
    if type(value) == "string" or type(value) == "number" then
        return tostring(value)
    end
    return "(error object is a " .. type(value) .. " value)"
end

-- Pattern matching and repetition run in C, out of reach of the instruction
-- budget, and matching recurses on the C stack once per quantifier. So the
-- string functions a config file can reach through its texts refuse work
-- beyond what the budget would allow: a pattern is taken as costing
-- (length + 1) for each quantifier, and once more for every start position
-- unless it is anchored.
local string = string
local patternWork = 1e8
local maximumQuantifiers = 32

local function quantifiers(pattern)
    local count, i = 0, 1
    while i <= #pattern do
        local c = pattern:byte(i)
        if c == 37 then -- "%" escapes the next character
            i = i + 1
        elseif c == 42 or c == 43 or c == 45 or c == 63 then -- * + - ?
            count = count + 1
        end
        i = i + 1
    end
    return count
end

local function checkPattern(subject, pattern, anchors)
    if type(pattern) == "number" then
        pattern = tostring(pattern)
    end
    if type(pattern) ~= "string" or (type(subject) ~= "string" and type(subject) ~= "number") then
        return -- the original function raises its own argument error
    end
    local count = quantifiers(pattern)
    local anchored = anchors and pattern:byte(1) == 94 -- "^"
    local work = anchored and 1 or #tostring(subject) + 1
    for _ = 1, count do
        work = work * (#tostring(subject) + 1)
    end
    if count > maximumQuantifiers or work > patternWork then
        error("took too long", 3)
    end
end

local function bounded(name, anchors)
    local original = string[name]
    string[name] = function(subject, pattern, ...)
        checkPattern(subject, pattern, anchors)
        return original(subject, pattern, ...)
    end
end
bounded("find", true)
bounded("match", true)
bounded("gsub", true)
bounded("gmatch", false)

-- A text longer than the memory ceiling cannot be made anyway; refusing it
-- up front spares the C loop of string.rep its billions of rounds.
local rep = string.rep
local maximumText = 2 ^ 27
string.rep = function(text, count)
    local times = tonumber(count)
    if times and (type(text) == "string" or type(text) == "number") then
        local length = #tostring(text)
        if length == 0 then
            return ""
        end
        if length * times > maximumText then
            error(memoryError, 2)
        end
    end
    return rep(text, count)
end

-- Runs one file in an empty environment: the chunk reaches nothing of this
-- state, so it can only assign globals of its own. Returns those globals, or
-- nil after reporting why the file was refused; raises the error text when it
-- fails.
local function runFile(path)
    local text, readError = readFile(path)
    if not text then
        error(readError, 0)
    end
    -- Lua runs precompiled chunks without checking them.
    if text:byte(1) == 27 then
        report(path, " refused: precompiled chunk")
        return nil
    end
    local chunk, syntaxError = loadstring(text, "@" .. path)
    if not chunk then
        error(syntaxError, 0)
    end
    text = nil
    local environment = {}
    setfenv(chunk, environment)
    chunk()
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
            report(path, ": skipped a config of " .. kind .. ": its name is a " .. type(name), kind)
        elseif type(name) == "number" and found[text] ~= nil then
            report(path, ": skipped " .. kind .. " " .. text .. ": name given twice", kind, text)
        elseif type(fields) ~= "table" then
            report(path, ": skipped " .. kind .. " " .. text .. ": not a table of fields", kind, text)
        else
            byName[text] = fields
        end
    end
    return byName
end

local function take(kind, name, fields, origin)
    local ofKind = configs[kind]
    if not ofKind then
        ofKind = {}
        configs[kind] = ofKind
        names[kind] = {}
        origins[kind] = {}
    end
    origins[kind][name] = origin
    if ofKind[name] == nil then
        local list = names[kind]
        list[#list + 1] = name
    end
    ofKind[name] = fields
end

-- A list holds entries numbered 1 to n and nothing else.
local function isList(value)
    local length = #value
    if length == 0 then
        return false
    end
    local count = 0
    for key in pairs(value) do
        if type(key) ~= "number" or key % 1 ~= 0 or key < 1 or key > length then
            return false
        end
        count = count + 1
    end
    return count == length
end

local function copy(value)
    local result = {}
    for key, entry in pairs(value) do
        result[key] = entry
    end
    return result
end

-- The earlier config with the fields of an extension in place of its own,
-- and its origins. A table of named entries merges into the earlier table
-- of its field entry by entry; a list or any other value replaces it. The
-- result is made of new tables: the earlier config stays as it is until the
-- file has run through, and tables it shares with other configs stay too.
local function extended(path, earlier, origin, changes)
    local fields, fieldOrigins = copy(earlier), copy(origin.fields)
    for field, value in pairs(changes) do
        if field ~= "extends" then
            local old, text = fields[field], tostring(field)
            if type(value) == "table" and type(old) == "table" and not isList(value) then
                local merged, was = copy(old), fieldOrigins[text]
                local entries = was and copy(was.entries) or {}
                for key, entry in pairs(value) do
                    merged[key] = entry
                    entries[tostring(key)] = path
                end
                fields[field] = merged
                fieldOrigins[text] = { path = was and was.path or origin.path, entries = entries }
            else
                fields[field] = value
                fieldOrigins[text] = { path = path, entries = {} }
            end
        end
    end
    return fields, { path = origin.path, fields = fieldOrigins }
end

-- A config as a file gives it, or as it extends the config of its type and
-- name loaded before (the reserved field extends = true): its fields and
-- origins, or nil when it is skipped.
local function prepared(path, kind, name, fields)
    local extends = fields.extends
    if extends == nil then
        return fields, { path = path, fields = {} }
    end
    local earlier = configs[kind] and configs[kind][name]
    if extends ~= true then
        report(path, ": skipped " .. kind .. " " .. name .. ": extends is not true", kind, name)
    elseif earlier == nil then
        report(path, ": skipped " .. kind .. " " .. name .. ": extends no config loaded before it", kind, name)
    else
        return extended(path, earlier, origins[kind][name], fields)
    end
    return nil
end

-- The configs one file offers, as parallel lists of kinds, names, field
-- tables and origins in load order; nil when the file was refused.
local function readConfigs(path)
    local environment = runFile(path)
    if not environment then
        return nil
    end
    local kinds, taken, fieldTables, fieldOrigins = {}, {}, {}, {}
    for _, kind in ipairs(sortedKeys(environment)) do
        local found = environment[kind]
        if type(found) ~= "table" then
            report(path, ": skipped " .. kind .. ": not a table of configs", kind)
        else
            local byName = namedConfigs(path, kind, found)
            for _, name in ipairs(sortedKeys(byName)) do
                local fields, origin = prepared(path, kind, name, byName[name])
                if fields then
                    local n = #kinds + 1
                    kinds[n], taken[n], fieldTables[n], fieldOrigins[n] = kind, name, fields, origin
                end
            end
        end
    end
    return kinds, taken, fieldTables, fieldOrigins
end

-- Loads one config file; returns the number of configs taken from it, or
-- false when it failed. A file that fails anywhere, out of memory or time
-- included, takes nothing.
function load(path)
    path = tostring(path)
    local ran, kinds, taken, fieldTables, fieldOrigins = pcall(readConfigs, path)
    if not ran then
        local problem = kinds
        kinds = nil
        -- What the failed file built is garbage now; the report needs room.
        collectgarbage("collect")
        report(path, " failed: " .. errorText(path, problem))
        return false
    end
    if not kinds then
        return false
    end
    for i = 1, #kinds do
        take(kinds[i], taken[i], fieldTables[i], fieldOrigins[i])
    end
    return #kinds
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

-- The path of the file a config, or a field of it, or an entry of a field's
-- table, was last taken from; nil when there is no such config.
function getOrigin(kind, name, field, entry)
    local ofKind = origins[kind]
    local origin = ofKind and ofKind[name]
    if not origin then
        return nil
    end
    local ofField = origin.fields[field]
    return ofField and (ofField.entries[entry] or ofField.path) or origin.path
end

-- The config types loaded, sorted.
function getTypes()
    return sortedKeys(configs)
end

-- Every refusal so far: the file's path, what was printed after it, and the
-- type and name of the entry it is about ("" when there is none), in turn.
function getReports()
    local list = {}
    for _, entry in ipairs(reports) do
        for _, part in ipairs(entry) do
            list[#list + 1] = part
        end
    end
    return list
end
