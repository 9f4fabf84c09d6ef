// Bad data must never hang, crash or escape: each case starts the real game
// on a data tree with one bad value and checks its message and how the game
// ends. Time is bounded only by the harness's generous deadlines.
#include "GameFolder.h"
#include "GameProcess.h"
#include "WidgetChain.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <sys/stat.h>

namespace {

// Selects which half of the test body a case runs: one waits for the window and lets the game play
// on, the other ends it while its start-up script is still running.
enum class Outcome {
    keepsRunning, // reaches the main loop and ends normally on SIGTERM
    stoppedWhileLoading, // SIGTERM sent once `message` appeared; must end with exitCode
};

// One row of the case table. The last three fields have defaults, so a row that gives only a name,
// a change and a message expects the game to keep running and does not count how often the message
// appears.
struct BadData {
    // Becomes the test's name, so it has to be unique and hold only letters, digits and
    // underscores, as GoogleTest demands.
    const char* name;
    // Runs after the minimal game is written and before the process starts, so it can replace
    // files as well as add them.
    std::function<void(const GameFolder&)> breakData;
    // Looked for as a part of the output, so a row may stop before a detail it does not want to
    // pin down. A leading digit such as "3: " is the level of the debug call that printed it.
    std::string message;
    Outcome outcome = Outcome::keepsRunning;
    // Compared only for stoppedWhileLoading; a game that keeps running must end with 0 whatever
    // stands here.
    int exitCode = 0;
    // Above 0: the message appears exactly once in that many milliseconds of play.
    int onceIn = 0;
};

// GoogleTest finds this overload by the type of its argument and uses it to show the parameter;
// without it a failing case would be shown as raw bytes.
void PrintTo(const BadData& data, std::ostream* out)
{
    *out << data.name;
}

// The minimal game's general config with one field replaced (a later field
// of a table constructor wins).
void setGeneral(const GameFolder& folder, const std::string& field)
{
    // The field is pasted in as Lua text, so it may hold several fields separated by commas, and a
    // nil removes the default before it, which is how TileSizeMissing takes map_tile_size away.
    folder.write("data/defs/general.config",
                 "general = { general = { windows_width = 320, windows_height = 240, maximum_frame_rate = 60, "
                 "minimum_frame_rate = 30, images_path = \"data/images/\", default_image_name = \"default.png\", "
                 "map_tile_size = 64, map_default_tile = 1, " +
                     field + " } }\n");
}

// The frame-rate label with the given fields, which the game gives a new
// text four times a second.
void writeFrameRateLabel(const GameFolder& folder, const std::string& fields)
{
    // At four new texts a second, the 3000 ms of MissingFontReportedOnce give about twelve chances
    // to print the font message again.
    folder.write("data/defs/label.defs", "widget = { fps = { type = 2, name = \"fps\", " + fields + " } }\n");
    folder.write("data/scripts/init.lua", "LoadAllConfigs('defs')\nLoadWidget('fps')\n");
}

// Takes a whole Lua chunk rather than fields, for the cases where running the config is itself the
// trouble. The fixed file name is the one their messages quote.
void writeConfig(const GameFolder& folder, const std::string& content)
{
    folder.write("data/defs/bad.config", content);
}

// A start-up script that loads one creature, standing still, of the given
// fields (which replace the defaults: a later field of a table constructor
// wins).
void writeUnitScript(const GameFolder& folder, const std::string& fields, const std::string& script)
{
    // The defaults have no width, height, imagecols or imagerows, so a case that needs a creature
    // with frames gives all four.
    folder.write("data/defs/blob.units",
                 "entity = { blob = { meeting = 1, name = \"blob\", image = \"default.png\", hp = 10, speed = 0, " +
                     fields + " } }\n");
    // The configs are loaded before the case's script runs, because its CreateUnit calls need
    // them.
    folder.write("data/scripts/init.lua", "LoadAllConfigs('units')\n" + script);
}

// Each row breaks one thing and leaves the rest of the minimal game usable, so that the message
// can be traced to it. Helpers that write the same path replace each other's file: of two calls
// that write data/scripts/init.lua, the later one counts.
const BadData badData[] = {
    {"ScriptsPathWithNulByte",
     [](const GameFolder& folder) { setGeneral(folder, "scripts_path = \"data/defs/general.config\\0\""); },
     "1: Setting scripts_path = \"data/defs/general.config\\0\" holds a NUL byte; it is left empty.\n"},
    // Were the file planted among the configs run as the start-up script, the game would end with 3.
    {"ScriptsPathInTheConfigsFolder",
     [](const GameFolder& folder) {
         setGeneral(folder, "scripts_path = \"data/defs/\"");
         folder.write("data/defs/init.lua", "os.exit(3)\n");
     },
     "1: Setting scripts_path = \"data/defs/\" is a config folder or lies inside one; data/scripts/ is used.\n"},
    {"TileImageWithNulByte",
     [](const GameFolder& folder) {
         // The doubled backslash puts the two characters \0 into the config, where Lua reads them
         // as a NUL byte. The message spells that byte as \0 again, and its tile number comes from
         // the name "1".
         folder.write("data/defs/tiles.config", "tiles = { [\"1\"] = { name = \"1\", image = \"default.png\\0.lua\", "
                                                "passability = 1 } }\n");
     },
     "3: Tile 1: image name \"default.png\\0.lua\" holds a NUL byte and is not used.\n"},
    {"UnitImageWithNulByte",
     [](const GameFolder& folder) {
         writeUnitScript(folder, "image = \"default.png\\0.lua\", width = 32, height = 32, imagecols = 1, imagerows = 1",
                         "CreateUnit(2, 0, 0)\n");
     },
     "3: Image name \"default.png\\0.lua\" holds a NUL byte and is not used.\n"},
    // A sound that cannot be had stays silent, reported once for the run.
    {"SoundFileMissing",
     [](const GameFolder& folder) {
         setGeneral(folder, "sound_on = 1, sounds_path = \"data/sounds/\"");
         // Both creatures come from the one config and share its sound file, so a report made per
         // unit would appear twice and fail the onceIn check of 1000 ms.
         writeUnitScript(folder, "width = 32, height = 32, imagecols = 1, imagerows = 1, sounds = { hit = \"gone.wav\" }",
                         "CreateUnit(2, 0, 0)\nCreateUnit(2, 10, 0)\n");
     },
     "3: Sound file data/sounds/gone.wav of creature blob: No such file or directory; it stays silent.\n",
     Outcome::keepsRunning, 0, 1000},
    {"SoundFileThatIsNoSound",
     [](const GameFolder& folder) {
         setGeneral(folder, "sound_on = 1, sounds_path = \"data/sounds/\", ambience = { Morning = \"text.wav\" }");
         // The file exists and can be opened, so the failure has to come from its content, unlike
         // in SoundFileMissing.
         folder.write("data/sounds/text.wav", "RIFF, but no more\n");
     },
     "3: Sound file data/sounds/text.wav of the ambience at Morning: Unrecognized file type (not WAVE); it stays "
     "silent.\n"},
    {"SoundFileThatIsAFifo",
     [](const GameFolder& folder) {
         setGeneral(folder, "sound_on = 1, sounds_path = \"data/sounds/\", ambience = { Morning = \"fifo.wav\" }");
         // mkfifo does not create parent folders, so the folder has to be there first.
         folder.makeFolder("data/sounds");
         // Opening a FIFO for reading normally blocks until something opens it for writing, which
         // nothing here does. A game that opened it like a plain file would hang, so the message
         // has to come from a look at the file's type.
         mkfifo((folder.path() + "/data/sounds/fifo.wav").c_str(), 0600);
     },
     "3: Sound file data/sounds/fifo.wav of the ambience at Morning: not a regular file; it stays silent.\n"},
    {"ConfigThatIsAFifo",
     [](const GameFolder& folder) { mkfifo((folder.path() + "/data/defs/fifo.config").c_str(), 0600); },
     "3: Config file data/defs/fifo.config failed: data/defs/fifo.config: not a regular file\n"},
    {"ConfigLinkedToDevZero", [](const GameFolder& folder) { folder.link("data/defs/zero.config", "/dev/zero"); },
     "3: Config file data/defs/zero.config failed: data/defs/zero.config: not a regular file\n"},
    {"FontThatIsAFifo",
     [](const GameFolder& folder) {
         // Points the fonts into the data tree, where the case can plant its own file; the font
         // name "Pipe" then leads to data/fonts/Pipe.ttf.
         setGeneral(folder, "fonts_path = \"data/fonts/\"");
         folder.makeFolder("data/fonts");
         mkfifo(folder.full("data/fonts/Pipe.ttf").c_str(), 0600);
         // The label is what asks for the font.
         writeFrameRateLabel(folder, "font = \"Pipe\", fontsize = 11");
     },
     "3: Font file data/fonts/Pipe.ttf: not a regular file\n"},
    {"MissingFontReportedOnce",
     [](const GameFolder& folder) { writeFrameRateLabel(folder, "font = \"NoSuchFont\", fontsize = 11"); },
     "3: Font file /usr/share/fonts/truetype/dejavu/NoSuchFont.ttf: No such file or directory\n",
     Outcome::keepsRunning, 0, 3000},
    {"HugeTextAtTheLargestFontSize",
     [](const GameFolder& folder) {
         // The text is built by Lua, so the config file itself stays short. The expected message
         // ends before the limit it names, so the case does not depend on that number.
         writeFrameRateLabel(folder, "text = ('x'):rep(1000000), font = \"DejaVuSans\", fontsize = 999");
     },
     "3: Widget fps: the text of 1000000 characters is larger than "},
    {"ConfigLoopingForever", [](const GameFolder& folder) { writeConfig(folder, "while true do end\n"); },
     "3: Config file data/defs/bad.config failed: data/defs/bad.config: took too long\n"},
    {"ConfigTailCallingForever",
     [](const GameFolder& folder) { writeConfig(folder, "local function f() return f() end\nreturn f()\n"); },
     "3: Config file data/defs/bad.config failed: data/defs/bad.config: took too long\n"},
    {"ConfigWithACostlyPattern",
     [](const GameFolder& folder) { writeConfig(folder, "x = ('a'):rep(100000):find('.-.-.-.-b')\n"); },
     "3: Config file data/defs/bad.config failed: data/defs/bad.config:1: took too long\n"},
    {"ConfigRepeatingAHugeText",
     [](const GameFolder& folder) { writeConfig(folder, "x = ('x'):rep(2^30):rep(64)\n"); },
     "3: Config file data/defs/bad.config failed: data/defs/bad.config:1: not enough memory\n"},
    {"ConfigDoublingATextForever",
     [](const GameFolder& folder) { writeConfig(folder, "local s = 'x'\nwhile true do s = s .. s end\n"); },
     "3: Config file data/defs/bad.config failed: data/defs/bad.config: not enough memory\n"},
    {"ConfigGrowingATableForever",
     [](const GameFolder& folder) {
         // The expected text stops after the file name, so the case passes whether the script runs
         // out of time or out of memory first.
         writeConfig(folder, "t = {}\nlocal i = 0\nwhile true do i = i + 1; t[i] = { i, i } end\n");
     },
     "3: Config file data/defs/bad.config failed: data/defs/bad.config: "},
    {"NegativeFrameRate", [](const GameFolder& folder) { setGeneral(folder, "maximum_frame_rate = -60"); },
     "1: Setting maximum_frame_rate = -60 is outside 1 to 1000; 60 is used.\n"},
    {"InfiniteFrameRate", [](const GameFolder& folder) { setGeneral(folder, "maximum_frame_rate = 1/0"); },
     "1: Setting maximum_frame_rate = inf is outside 1 to 1000; 60 is used.\n"},
    {"HugeFrameRate", [](const GameFolder& folder) { setGeneral(folder, "maximum_frame_rate = 1e7"); },
     "1: Setting maximum_frame_rate = 10000000 is outside 1 to 1000; 60 is used.\n"},
    {"TileSizeOfTwo", [](const GameFolder& folder) { setGeneral(folder, "map_tile_size = 2"); },
     "1: Setting map_tile_size = 2 is outside 8 to 1024 or not a power of two; 64 is used.\n"},
    {"HugeTileSize", [](const GameFolder& folder) { setGeneral(folder, "map_tile_size = 2147483647"); },
     "1: Setting map_tile_size = 2147483647 is outside 8 to 1024 or not a power of two; 64 is used.\n"},
    {"TileSizeMissing", [](const GameFolder& folder) { setGeneral(folder, "map_tile_size = nil"); },
     "1: Setting map_tile_size is missing or not a number; 64 is used.\n"},
    {"WindowWidthNotANumber", [](const GameFolder& folder) { setGeneral(folder, "windows_width = 0/0"); },
     "1: Setting windows_width = -nan is outside 64 to 8192; 800 is used.\n"},
    {"WindowHeightOfTheWrongType", [](const GameFolder& folder) { setGeneral(folder, "windows_height = {}"); },
     "1: Setting windows_height is missing or not a number; 600 is used.\n"},
    {"FrameGridBeyondItsImage",
     [](const GameFolder& folder) {
         // The message shows 4096 x 4096 because the counts are brought into their range before
         // the grid is checked. Even so, 4096 frames of 32 pixels need 131072 pixels across, and
         // the image has 64.
         writeUnitScript(folder, "width = 32, height = 32, imagecols = 2147483647, imagerows = 2147483647",
                         "CreateUnit(2, 0, 0)\n");
     },
     "3: Config blob: 4096 x 4096 frames of 32x32 pixels do not fit its 64x64 image (or are more than 4096); the "
     "unit has no frames.\n"},
    {"FrameGridOfHugeFrames",
     [](const GameFolder& folder) {
         // Here the frame width is the number cut down, to 32767. Two such frames need 65534
         // pixels across a 64 pixel image, while the height of 32 would fit.
         writeUnitScript(folder, "width = 2147483647, height = 32, imagecols = 2, imagerows = 1",
                         "CreateUnit(2, 0, 0)\n");
     },
     "3: Config blob: 2 x 1 frames of 32767x32 pixels do not fit its 64x64 image"},
    // Every number a creature, a plant and a tile give is infinite or not a
    // number; the creature walks and the view moves over the tiles.
    {"NonFiniteUnitAndTileNumbers",
     [](const GameFolder& folder) {
         setGeneral(folder, "max_spawn = 3, max_edibles = 3, action_interval = 50, day_length = 1");
         // These offsets go through offset() in the tile table, where limitedNumber takes what
         // atof read into the field's range before it becomes a float.
         folder.write("data/defs/tiles.config",
                      "tiles = { [\"1\"] = { name = \"1\", image = \"default.png\", offsetx = 1/0, "
                      "offsety = 0/0, passability = -1/0 } }\n");
         // The values fail at different points: 1e300 is finite only as a double, 1e39 is already
         // too large for a float, and 1e38 fits a float but overflows when squared. The blob's
         // frame grid is bad as well, while runner and sprinter have 2 x 2 frames of 16 pixels,
         // which fit the 64x64 image, so their other numbers are reached too.
         folder.write("data/defs/blob.units",
                      "entity = { blob = { meeting = 1, name = \"blob\", image = \"default.png\", width = 1/0, "
                      "height = 0/0, imagecols = -1/0, imagerows = 1e300, imgx = 1/0, imgy = 0/0, hp = 1/0, "
                      "damage = 0/0, speed = 1e38, bloodcolor = { 1/0, 0/0, -1/0 }, "
                      "animation = { down = { 1/0, 0/0 }, left = { -1/0, 1e300 } } },\n"
                      "  runner = { meeting = 1, name = \"runner\", image = \"default.png\", width = 16, "
                      "height = 16, imagecols = 2, imagerows = 2, hp = 1e39, damage = 1/0, speed = 0/0, "
                      "bloodcolor = 0/0, animation = { down = { 0, 1/0 }, up = { 0/0, 2 }, right = { 1, 2 }, "
                      "left = { 0, 2 } } },\n"
                      "  sprinter = { meeting = 1, name = \"sprinter\", image = \"default.png\", width = 16, "
                      "height = 16, imagecols = 2, imagerows = 2, hp = 0/0, damage = -1e39, speed = 1e38, "
                      "animation = { down = { 0, 2 }, up = { 0, 2 }, right = { 1, 2 }, left = { 0, 2 } } } }\n"
                      "plant = { bush = { meeting = 1/0, name = \"bush\", image = \"default.png\", width = 0/0, "
                      "height = 1/0, imagecols = 1, imagerows = 1, hp = 0/0, nutritive = 1/0 } }\n"
                      "corpse = { bones = { meeting = 0/0, name = \"bones\", image = \"default.png\", "
                      "width = 1e300, height = 1, imagecols = 1, imagerows = 1, hp = 1/0, nutritive = 0/0 } }\n");
         // The second tile has a usable type, so its bad position is tried apart from the bad type
         // of the first.
         folder.write("data/defs/map.config", "mapregion = { test = { tiles = { { type = 0/0, x = 1/0, y = -1/0 }, "
                                              "{ type = 1, x = 0/0, y = 1e300 } } } }\n");
         // The text is printed last, so seeing it shows that each call before it returned. What
         // the numbers do to moving and drawing shows afterwards, in the time the test lets the
         // game run on.
         folder.write("data/scripts/init.lua", "LoadAllConfigs('units')\n"
                                               "local player = CreateUnit(1, 0, 0)\n"
                                               "SetCameraTarget(player)\n"
                                               "for i = 1, 6 do CreateUnit(2, 10 * i, 10) end\n"
                                               "CreateUnit(3, -10, 10)\nCreateUnit(4, 10, -10)\n"
                                               "Debug(0, 'made\\n')\n");
     },
     "made\n"},
    // It sets off at once and walks 20 pixels in a few steps, whichever way.
    {"CreatureWalkingFromAHugeFirstFrame",
     [](const GameFolder& folder) {
         setGeneral(folder, "action_interval = 50");
         // The speed of 1000 replaces the 0 of writeUnitScript, without which the creature would
         // stand still. The grid has a single frame, so a count of 4 would not fit even with a
         // finite first frame.
         writeUnitScript(folder,
                         "width = 32, height = 32, imagecols = 1, imagerows = 1, speed = 1000, animation = { "
                         "down = { 1/0, 4 }, leftdown = { 1/0, 4 }, left = { 1/0, 4 }, leftup = { 1/0, 4 }, "
                         "up = { 1/0, 4 }, rightup = { 1/0, 4 }, right = { 1/0, 4 }, rightdown = { 1/0, 4 } }",
                         "CreateUnit(2, 0, 0)\n");
     },
     "3: Config blob: animation down with first frame inf and count 4 does not fit its 1 x 1 frames; walking that "
     "way shows frame 0.\n"},
    {"UnitAtNaN",
     [](const GameFolder& folder) {
         // pcall returns false and then the error text, and select(2, ...) keeps the text. Had the
         // call succeeded, its result would be printed instead and the case would fail. Called
         // through pcall the function has no name Lua can give, hence the '?', and argument 2 is
         // the x of 0/0.
         writeUnitScript(folder, "width = 32, height = 32, imagecols = 1, imagerows = 1",
                         "Debug(0, select(2, pcall(CreateUnit, 2, 0/0, 0)) .. '\\n')\n");
     },
     "bad argument #2 to '?' (Finite position expected.)\n"},
    {"CameraFollowingAFarUnit",
     [](const GameFolder& folder) {
         // Both coordinates are finite, so the check that UnitAtNaN meets lets them through. They
         // are still hard on integer arithmetic: 1e30 is beyond a 64-bit integer, and -1.5e9 fits
         // 32 bits but its double does not.
         writeUnitScript(folder, "width = 32, height = 32, imagecols = 1, imagerows = 1",
                         "SetCameraTarget(CreateUnit(2, 1e30, -1.5e9))\nDebug(0, 'following\\n')\n");
     },
     "following\n"},
    // The start-up script's pick of the player works; the spawner's first
    // pick, in an update step, fails.
    {"ConfigLibraryFailingInPlay",
     [](const GameFolder& folder) {
         setGeneral(folder, "max_spawn = 1");
         folder.copyFromSource("data/scripts/configs.lua");
         // Has to come before the next write, which uses the same path. The other way round, the
         // wrapper would be moved to shipped.lua and would run itself without end.
         std::rename(folder.full("data/scripts/configs.lua").c_str(), folder.full("data/scripts/shipped.lua").c_str());
         // Runs the real library, keeps its getOneFromSeveral in pick and puts a counting version
         // in its place: call 1 is passed on, call 2 raises the error. Level 0 keeps Lua from
         // adding a file and line to the text, so the message ends in just "no pick today".
         folder.write("data/scripts/configs.lua", "dofile('data/scripts/shipped.lua')\n"
                                                  "local picks, pick = 0, getOneFromSeveral\n"
                                                  "function getOneFromSeveral(...)\n"
                                                  "    picks = picks + 1\n"
                                                  "    if picks > 1 then error('no pick today', 0) end\n"
                                                  "    return pick(...)\n"
                                                  "end\n");
         writeUnitScript(folder, "width = 32, height = 32, imagecols = 1, imagerows = 1", "CreateUnit(1, 0, 0)\n");
     },
     "3: Config library call getOneFromSeveral(\"meeting\", \"entity\") failed: no pick today\n"},
    {"WidgetChain100000Deep",
     [](const GameFolder& folder) {
         // A chain with one child per widget tests depth alone: 64 levels are loaded and the rest
         // is left out. The "loaded 1" right after the message shows that LoadWidget still returns
         // the root's id.
         writeConfig(folder, widgetChain("c", 100000, 1));
         folder.write("data/scripts/init.lua", "Debug(0, 'loaded ' .. LoadWidget('c1') .. '\\n')\n");
     },
     "3: Widget c64 is 64 levels deep in the tree of c1; its \"children\" are not loaded.\nloaded 1\n"},
    {"WidgetTreeOf2To30SharedChildren",
     [](const GameFolder& folder) {
         // Each widget names the next one twice, so 30 configs would unfold into 2^30 - 1 =
         // 1073741823 widgets. At 30 levels the tree stays under the depth limit of 64, so only
         // the limit of 10000 widgets can stop it.
         writeConfig(folder, widgetChain("t", 30, 2));
         folder.write("data/scripts/init.lua", "Debug(0, 'loaded ' .. LoadWidget('t1') .. '\\n')\n");
     },
     "3: Widget t29 names t30 in its \"children\", but the tree of t1 already has 10000 widgets; no more of it is "
     "loaded.\nloaded 1\n"},
    {"ThreadsResumingEachOther20000Deep",
     [](const GameFolder& folder) {
         // The threads are all made before the first is resumed, so each finds its successor in
         // the table when it runs. Each resumes the next from inside itself, so none of the calls
         // can return until the deepest one does, and the nesting would reach 20000.
         folder.write("data/scripts/init.lua", "local threads = {}\n"
                                               "for i = 1, 20000 do\n"
                                               "    threads[i] = NewThread(function()\n"
                                               "        if threads[i + 1] then ResumeThread(threads[i + 1]) end\n"
                                               "    end)\n"
                                               "end\n"
                                               "ResumeThread(threads[1])\n");
     },
     "3: Thread resumption failed: resumptions nested too deeply.\n"},
    // Resumed newest first, each lookup would pass every older entry.
    {"ManyRegisteredThreads",
     [](const GameFolder& folder) {
         // A lookup from the oldest entry on would take 100000 steps, then 99999, and so on, about
         // 5 billion in all. The counter is printed only at the end, so a thread that failed to
         // run would change the number.
         folder.write("data/scripts/init.lua", "local threads, ended = {}, 0\n"
                                               "local function f() ended = ended + 1 end\n"
                                               "for i = 1, 100000 do threads[i] = NewThread(f) end\n"
                                               "for i = 100000, 1, -1 do ResumeThread(threads[i]) end\n"
                                               "Debug(0, 'ended ' .. ended .. '\\n')\n");
     },
     "ended 100000\n"},
    {"StartUpScriptLoopingForever",
     [](const GameFolder& folder) {
         // The text comes before the loop, so once it is seen the script is known to be running
         // and the signal cannot arrive too early.
         folder.write("data/scripts/init.lua", "Debug(0, 'looping\\n')\nwhile true do end\n");
     },
     "looping\n", Outcome::stoppedWhileLoading, 1},
};

// Holds no state: each case is a test of its own with a fresh folder and process, so one broken
// data tree cannot affect the next.
class BadDataTest : public ::testing::TestWithParam<BadData> {};

// The folder is complete before the game starts, and the outcome then picks the branch. Failures
// that leave nothing more to check use ASSERT and end the test; the others use EXPECT, so that one
// run reports as much as it can. The game's report is added to each check made once it has
// started.
TEST_P(BadDataTest, GivesItsMessageAndNeverHangsOrCrashes)
{
    const BadData& data = GetParam();
    // Declared before the process, so it is destroyed after it and outlives the game that reads
    // it.
    GameFolder folder;
    folder.writeMinimalGame();
    // Has to follow writeMinimalGame, which would otherwise write its own files over the broken
    // ones.
    data.breakData(folder);
    GameProcess game(folder.path());
    ASSERT_TRUE(game.start());

    if (data.outcome == Outcome::stoppedWhileLoading) {
        ASSERT_TRUE(game.waitForOutput(data.message)) << game.report();
        ASSERT_TRUE(game.stop()) << game.report();
        // Exit code 1 alone could come from some other failure; this text shows that the game
        // noticed the request to quit.
        EXPECT_NE(game.output().find("quit requested"), std::string::npos) << game.report();
        EXPECT_EQ(game.exitCode(), data.exitCode) << game.report();
        // A sanitizer exits with 1 too.
        EXPECT_EQ(game.errors().find("Sanitizer"), std::string::npos) << game.report();
        // The undefined behaviour sanitizer words its reports this way and may let the program go
        // on, so neither the exit code nor the search above is sure to show them.
        EXPECT_EQ(game.errors().find("runtime error:"), std::string::npos) << game.report();
        return;
    }
    // The caption shows that the game came as far as opening its window despite the bad value.
    // Without it the later checks would mean nothing, so the test ends here.
    ASSERT_TRUE(game.waitForCaption("Pellamore")) << game.report();
    // A message that does not come is noted, but the test goes on to see whether the game
    // survives.
    EXPECT_TRUE(game.waitForOutput(data.message)) << "expected:\n" << data.message << game.report();
    // Some bad values do harm only when units move or frames are drawn, so the game has to live
    // for another half second after the message.
    EXPECT_TRUE(game.keepsRunningFor(500)) << game.report();
    if (data.onceIn > 0) {
        // Comes on top of the 500 ms above: with onceIn at 3000 the game has played at least 3.5
        // seconds before the output is searched.
        EXPECT_TRUE(game.keepsRunningFor(data.onceIn)) << game.report();
        // If the message never came, first is npos and first + 1 wraps round to 0. The second
        // search then finds nothing either and passes, leaving the failure to the wait above.
        const std::size_t first = game.output().find(data.message);
        EXPECT_EQ(game.output().find(data.message, first + 1), std::string::npos) << "printed again:\n"
                                                                                    << data.message << game.report();
    }
    ASSERT_TRUE(game.stop()) << game.report();
    // A sanitizer's exit code of 1 fails here by itself, which is why errors() is searched only in
    // the branch that expects a 1.
    EXPECT_EQ(game.exitCode(), 0) << game.report();
}

// Names each test after its row instead of its index, so adding a row in the middle does not
// rename the others and a single case can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Cases, BadDataTest, ::testing::ValuesIn(badData),
                         [](const ::testing::TestParamInfo<BadData>& info) { return info.param.name; });

} // namespace
