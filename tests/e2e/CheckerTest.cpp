// The data checker on the shipped data and on copies of it with one broken
// file added: its exact findings on standard output and its exit code.
#include "GameFolder.h"
#include "WidgetChain.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <utility>
#include <vector>

namespace {

// What one run of the checker left behind. The two streams are kept apart because the findings are
// compared letter by letter, and an engine message mixed into them would break the comparison.
struct CheckRun {
    std::string findings;
    std::string errors; // the engine's messages, and a sanitizer's report
    // Stays -1 when the command could not be started or its shell did not exit normally. The tests
    // expect 0 or 1, so such a run cannot pass as a result.
    int exitCode = -1;
};

// A sanitizer exits with 1 too, which a broken data set also gives.
void expectNoSanitizerReport(const CheckRun& run)
{
    // Matches the headings of reports such as AddressSanitizer's. The whole error text is printed
    // on failure, because the report holds the stack that is needed to find the cause.
    EXPECT_EQ(run.errors.find("Sanitizer"), std::string::npos) << run.errors;
    // The undefined behaviour sanitizer marks each problem with these words and by default lets
    // the program go on, so neither the exit code nor the findings need show it.
    EXPECT_EQ(run.errors.find("runtime error:"), std::string::npos) << run.errors;
}

// Runs the checker in the folder, its standard error kept in a file there.
CheckRun runChecker(const GameFolder& folder)
{
    CheckRun run;
    // The shell changes into the folder first, because the findings name files relative to it, as
    // in data/defs/zz.defs. The redirection belongs to the second command and so is resolved after
    // the cd. The pipe carries standard output only, hence the file for errors, and /dev/null
    // gives the checker an immediate end of input instead of the terminal. Both paths stand in
    // single quotes: spaces are fine, a single quote in a path is not.
    const std::string command =
        "cd '" + folder.path() + "' && '" PELLAMORE_CHECKER "' 2>checker-errors.txt </dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    // Without a pipe there is nothing to read or close; the caller gets the defaults, whose exit
    // code -1 fails its check.
    if (!pipe)
        return run;
    char buffer[4096];
    size_t read = 0;
    // Reads until the end of the stream, so a checker with more output than the pipe can hold is
    // not left blocked. The count is passed to append because fread puts no terminating zero into
    // the buffer.
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        run.findings.append(buffer, read);
    // Waits for the shell to end. The error file is read only after this, since the end of
    // standard output alone does not mean that the last error has been written.
    const int status = pclose(pipe);
    // WEXITSTATUS has a meaning only after a normal exit. The status is that of the shell: a
    // checker killed by signal 11 usually shows up as 128 + 11 = 139, which again is neither of
    // the expected codes.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream errors(folder.full("checker-errors.txt"));
    // The stream buffer iterators copy each character as it is, with spaces and newlines; a
    // default-made iterator marks the end. If the file could not be opened, the result is an empty
    // string.
    run.errors.assign(std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>());
    return run;
}

void copyShippedData(const GameFolder& folder)
{
    // Each test works on its own copy, so the cases can overwrite files without touching the
    // source tree. Without the recursive option only the files directly in data would be copied,
    // not its subfolders. A failed copy throws, which googletest reports as a failure of the test.
    std::filesystem::copy(PELLAMORE_SOURCE_DIR "/data", folder.full("data"), std::filesystem::copy_options::recursive);
}

// The base for the broken cases below: they compare the complete output, so a finding in the
// shipped data would turn up in them as well. When many of them fail together, look at this test
// first.
TEST(Checker, ShippedDataIsClean)
{
    GameFolder folder;
    copyShippedData(folder);
    const CheckRun run = runChecker(folder);
    EXPECT_EQ(run.findings, "");
    EXPECT_EQ(run.exitCode, 0);
    expectNoSanitizerReport(run);
}

// One row of the table of broken data: what to change in a fresh copy of the shipped data, and
// what the checker must then print. The name ends up in the test's name, so it is limited to
// letters, digits and underscores and must be unique.
struct BrokenData {
    const char* name;
    std::function<void(const GameFolder&)> breakData;
    // The complete standard output, not an excerpt. Lines stand in the order of file and then line
    // number, and each ends with a newline. A new check in the checker that also applies to a case
    // needs its line added here.
    std::string findings;
};

// Lets googletest print a failing parameter by its name instead of by the bytes of the struct; it
// is found through the type of its first argument.
void PrintTo(const BrokenData& data, std::ostream* out)
{
    *out << data.name;
}

// A file sorting after the shipped ones, so its configs replace theirs.
std::function<void(const GameFolder&)> extraFile(const std::string& content)
{
    return [content](const GameFolder& folder) { folder.write("data/defs/zz.defs", content); };
}

// The shipped settings file with texts replaced, each once.
std::function<void(const GameFolder&)> editedSettings(std::vector<std::pair<std::string, std::string>> edits)
{
    // The edits are captured by value because the table is built before the tests start, while
    // this body runs inside one of them. It must return void, since a failing ASSERT leaves it
    // with a plain return.
    return [edits](const GameFolder& folder) {
        // Reads the copy in the test's folder, so the shipped data must already have been copied
        // there.
        std::ifstream in(folder.full("data/defs/general.config"));
        std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const auto& [from, to] : edits) {
            // Finds the first occurrence only, so a text to replace must be long enough to point
            // at the right place; that is why the table gives a key together with its value.
            const std::size_t at = content.find(from);
            // Names the text that is no longer in the shipped file, instead of letting the case
            // run on without its edit unnoticed. The failure leaves only this lambda and nothing
            // is written; the calling test still goes on to run the checker.
            ASSERT_NE(at, std::string::npos) << from;
            content.replace(at, from.size(), to);
        }
        folder.write("data/defs/general.config", content);
    };
}

// Empty, because each test makes its own folder; the class is there to give TEST_P its parameter
// type.
class BrokenDataTest : public testing::TestWithParam<BrokenData> {};

// Checks one row from start to end: copy, break, run, compare. The order matters, since a row may
// read and edit a shipped file and not just add one.
TEST_P(BrokenDataTest, ReportsEachFallbackWithItsLine)
{
    GameFolder folder;
    copyShippedData(folder);
    GetParam().breakData(folder);
    const CheckRun run = runChecker(folder);
    // "{folder}" stands for the data's folder, which differs from run to run.
    std::string findings = GetParam().findings;
    // The placeholder is 8 characters long and stands behind a slash in the expected path, so the
    // folder's own leading slash is dropped: /tmp/x is put in as tmp/x. The search starts again
    // from the beginning each time and ends when no placeholder is left.
    for (std::size_t at = findings.find("{folder}"); at != std::string::npos; at = findings.find("{folder}"))
        findings.replace(at, 8, folder.path().substr(1));
    // Equality, not a search: a missing, extra or reordered finding fails the case.
    EXPECT_EQ(run.findings, findings);
    // Code 1 stands for data with findings. As a sanitizer can give the same code, the error text
    // is checked after it.
    EXPECT_EQ(run.exitCode, 1);
    expectNoSanitizerReport(run);
}

// Lua evaluates the numbers, so 1/0 arrives as inf and 0/0 as not-a-number; its spelling `-nan`
// depends on processor and C library. Ranges include their ends, and values beyond them are moved
// to the nearest end. In the frames case 4 x 8 gives 32 frames: `rightup` with 28 + 4 = 32 just
// fits and gets no finding, `up` with 30 + 4 = 34 does not. A missing field is reported where its
// table begins, a wrong value at its own line. The two widget chains show that depth and number of
// widgets are limited separately.
const BrokenData brokenData[] = {
    {"FieldsAndTypes",
     extraFile("tiles = {\n"
               "  [\"1\"] = { name = \"1\", imge = \"terrain.png\",\n"
               "            passability = \"fast\", backing = 1 },\n"
               "}\n"
               "entity = { wolf = { name = \"wolf\", meeting = 1, hp = \"fifty\", bloodcolor = 90,\n"
               "  image = \"wolf.png\", width = 127, height = 127, imagecols = 4, imagerows = 8 } }\n"),
     "data/defs/zz.defs:2: `imge`: unknown field of a tile; did you mean `image`? The game ignores it.\n"
     "data/defs/zz.defs:2: tile `1` has no `image`; it shows the default image default.png.\n"
     "data/defs/zz.defs:3: `backing` of tile `1` is the number 1, not true or false; the game reads false.\n"
     "data/defs/zz.defs:3: `passability` of tile `1` is the text \"fast\", not a number; the game reads 0.\n"
     "data/defs/zz.defs:5: `bloodcolor` of creature `wolf` is the number 90, not a list of numbers; the game uses no "
     "colour.\n"
     "data/defs/zz.defs:5: `hp` of creature `wolf` is the text \"fifty\", not a number; the game reads 0.\n"
     "data/defs/zz.defs:5: creature `wolf` has no `animation`; it shows frame 0 whichever way it walks.\n"},
    {"NumbersOutsideTheirRanges",
     extraFile("entity = { wolf = { name = \"wolf\", meeting = 1/0, hp = -1e300,\n"
               "  speed = 1e38, image = \"wolf.png\", width = 191, height = 191, imagecols = 4, imagerows = 1e9 } }\n"
               "tiles = { [\"1\"] = { name = \"1\", image = \"terrain.png\", offsetx = 1e6, passability = -1 } }\n"
               "mapregion = { test = { tiles = {\n"
               "  { type = 1, x = 2^31, y = 0/0 },\n"
               "} } }\n"
               "widget = { fps = { type = 2, name = \"fps\", font = \"DejaVuSans\", fontsize = 11, x = -1/0,\n"
               "  width = -5 } }\n"),
     "data/defs/zz.defs:1: `hp` of creature `wolf` is the number -1e+300, outside -1000000000 to 1000000000; the game "
     "uses -1000000000.\n"
     "data/defs/zz.defs:1: `meeting` of creature `wolf` is the number inf, not a finite number; the game never picks "
     "it.\n"
     "data/defs/zz.defs:1: creature `wolf` has no `animation`; it shows frame 0 whichever way it walks.\n"
     "data/defs/zz.defs:2: `imagerows` of creature `wolf` is the number 1000000000, outside 0 to 4096; the game uses "
     "4096.\n"
     "data/defs/zz.defs:2: `speed` of creature `wolf` is the number 1e+38, outside -100000 to 100000; the game uses "
     "100000.\n"
     "data/defs/zz.defs:2: 4 x 4096 frames of 191x191 pixels of unit `wolf` do not fit its 1024x2048 image (or are "
     "more than 4096); the unit has no frames.\n"
     "data/defs/zz.defs:3: `offsetx` of tile `1` is the number 1000000, outside -32767 to 32767; the game uses 32767.\n"
     "data/defs/zz.defs:3: `passability` of tile `1` is the number -1, outside 0 to 100; the game uses 0.\n"
     "data/defs/zz.defs:5: `x` of record 1 of map region `test` is the number 2147483648, outside -1073741824 to "
     "1073741824; the game uses 1073741824.\n"
     "data/defs/zz.defs:5: `y` of record 1 of map region `test` is the number -nan, outside -1073741824 to "
     "1073741824; the game uses 0.\n"
     "data/defs/zz.defs:7: `x` of widget `fps` is the number -inf, outside -1000000 to 1000000; the game uses "
     "-1000000.\n"
     "data/defs/zz.defs:8: `width` of widget `fps` is the number -5, outside 0 to 32767; the game uses 0.\n"},
    {"Images",
     [](const GameFolder& folder) {
         // One side is enough to refuse an image: 64 is a power of two, 100 is not. The image
         // gone.png is deliberately never written, which gives the other way to fail.
         folder.writeImage("data/images/odd.png", 100, 64);
         folder.write("data/defs/zz.defs",
                      "plant = {\n"
                      "  berrybush = { name = \"berrybush\", meeting = 1, image = \"odd.png\", width = 47, height = 47,\n"
                      "                imagecols = 1, imagerows = 1 },\n"
                      "  mushroom = { name = \"mushroom\", meeting = 1, image = \"gone.png\", width = 47, height = 47,\n"
                      "               imagecols = 4, imagerows = 4 },\n"
                      "}\n");
     },
     "data/defs/zz.defs:2: image data/images/odd.png of unit `berrybush` is 100x64 pixels, not powers of two; the game "
     "shows the default image default.png instead.\n"
     "data/defs/zz.defs:4: image data/images/gone.png of unit `mushroom` cannot be loaded; the game shows the default "
     "image default.png instead.\n"
     "data/defs/zz.defs:5: 4 x 4 frames of 47x47 pixels of unit `mushroom` do not fit its 64x64 image (or are more "
     "than 4096); the unit has no frames.\n"},
    {"Sounds",
     [](const GameFolder& folder) {
         // This file exists but holds no sound, so its reason is the unknown file type. The name
         // gone.wav belongs to no file and gives the reason of the system instead; the two must
         // stay distinguishable.
         folder.write("data/sounds/text.wav", "no sound\n");
         editedSettings({{"Dawn = \"day.wav\"", "dawn = \"day.wav\""}, {"Noon = \"day.wav\"", "Noon = true"},
                         {"Night = \"night.wav\"", "Night = \"gone.wav\""}})(folder);
         // The animation is complete and its last entry ends at 28 + 4 = 32, the 4 x 8 frames of
         // the image, so that only the sounds give findings. `attack` is the correct entry among
         // the faulty ones and must stay unmentioned. For the misspelt `deaht` the finding is
         // about the event name alone, not about its file.
         folder.write("data/defs/zz.defs",
                      "entity = { boar = { name = \"boar\", meeting = 1, image = \"boar.png\", width = 191,\n"
                      "  height = 191, imagecols = 4, imagerows = 8, animation = { down = { 0, 4 }, leftdown = { 4, 4 },\n"
                      "    left = { 8, 4 }, leftup = { 12, 4 }, up = { 16, 4 }, rightup = { 20, 4 }, right = { 24, 4 },\n"
                      "    rightdown = { 28, 4 } },\n"
                      "  sounds = { hit = \"text.wav\", deaht = \"death-boar.wav\",\n"
                      "    step = \"gone.wav\", attack = \"swing.wav\", eat = {} } } }\n");
     },
     "data/defs/general.config:30: `Noon` of `ambience` of the general settings is true, not a text; that part of the "
     "day is silent.\n"
     "data/defs/general.config:30: `ambience` names `dawn`, which is no part of the day; did you mean `Dawn`? The game "
     "never plays it.\n"
     "data/defs/general.config:31: sound data/sounds/gone.wav of the ambience at `Night` cannot be loaded (No such "
     "file or directory); that part of the day is silent.\n"
     "data/defs/zz.defs:5: `sounds` of creature `boar` names `deaht`, which is no event of a creature; did you mean "
     "`death`? The game ignores it.\n"
     "data/defs/zz.defs:5: sound data/sounds/text.wav of creature `boar` for `hit` cannot be loaded (Unrecognized "
     "sound file type); it stays silent.\n"
     "data/defs/zz.defs:6: `eat` of `sounds` of creature `boar` is a table, not a text; it stays silent.\n"
     "data/defs/zz.defs:6: sound data/sounds/gone.wav of creature `boar` for `step` cannot be loaded (No such file or "
     "directory); it stays silent.\n"},
    {"FramesAndColours",
     extraFile("entity = { wolf = { name = \"wolf\", meeting = 1, image = \"wolf.png\", width = 191, height = 191,\n"
               "  imagecols = 4, imagerows = 8, bloodcolor = { 300, \"red\", 0/0 },\n"
               "  animation = { down = { 0, 4 }, leftdown = { 1/0, 4 }, left = { -4, 4 }, leftup = { 0/0, 4 },\n"
               "    up = { 30, 4 }, rightup = { 28, 4 }, right = { 24, -1 }, rightdown = { 2147483647, 4 } } } }\n"
               "widget = { glare = { type = 3, name = \"glare\", font = \"DejaVuSans\", fontsize = 9,\n"
               "  fontcolor = { 255, true, 256 }, barcolor = { -1, 128, 1e300 } } }\n"),
     "data/defs/zz.defs:2: component 1 of `bloodcolor` of creature `wolf` is the number 300, outside 0 to 255; the "
     "game uses 255.\n"
     "data/defs/zz.defs:2: component 2 of `bloodcolor` of creature `wolf` is the text \"red\", not a number; the game "
     "reads 0.\n"
     "data/defs/zz.defs:2: component 3 of `bloodcolor` of creature `wolf` is the number -nan, outside 0 to 255; the "
     "game uses 0.\n"
     "data/defs/zz.defs:3: `animation` of creature `wolf` gives `leftdown` first frame inf and count 4, which do not "
     "fit its 4 x 8 frames; walking that way shows frame 0.\n"
     "data/defs/zz.defs:3: `animation` of creature `wolf` gives `left` first frame -4 and count 4, which do not fit "
     "its 4 x 8 frames; walking that way shows frame 0.\n"
     "data/defs/zz.defs:3: `animation` of creature `wolf` gives `leftup` first frame -nan and count 4, which do not "
     "fit its 4 x 8 frames; walking that way shows frame 0.\n"
     "data/defs/zz.defs:4: `animation` of creature `wolf` gives `up` first frame 30 and count 4, which do not fit its "
     "4 x 8 frames; walking that way shows frame 0.\n"
     "data/defs/zz.defs:4: `animation` of creature `wolf` gives `right` first frame 24 and count -1, which do not fit "
     "its 4 x 8 frames; walking that way shows frame 0.\n"
     "data/defs/zz.defs:4: `animation` of creature `wolf` gives `rightdown` first frame 2147483647 and count 4, which "
     "do not fit its 4 x 8 frames; walking that way shows frame 0.\n"
     "data/defs/zz.defs:6: component 1 of `barcolor` of widget `glare` is the number -1, outside 0 to 255; the game "
     "uses 0.\n"
     "data/defs/zz.defs:6: component 3 of `barcolor` of widget `glare` is the number 1e+300, outside 0 to 255; the "
     "game uses 255.\n"
     "data/defs/zz.defs:6: component 2 of `fontcolor` of widget `glare` is true, not a number; the game reads 0.\n"
     "data/defs/zz.defs:6: component 3 of `fontcolor` of widget `glare` is the number 256, outside 0 to 255; the game "
     "uses 255.\n"},
    {"KeysAndActions",
     extraFile("bindings = { game = { keys = {\n"
               "  esc = \"exti\",\n"
               "  spce = \"attack\",\n"
               "  [\"f12\"] = \"fly\",\n"
               "  p = \"paus\",\n"
               "} } }\n"),
     "data/defs/zz.defs:2: `esc` is bound to the text \"exti\", which is no action; did you mean `exit`? The key does "
     "nothing.\n"
     "data/defs/zz.defs:3: `spce`: no key has this name; did you mean `space`? The binding does nothing.\n"
     "data/defs/zz.defs:4: `f12` is bound to the text \"fly\", which is no action; the key does nothing.\n"
     "data/defs/zz.defs:5: `p` is bound to the text \"paus\", which is no action; did you mean `pause`? The key does "
     "nothing.\n"},
    // Findings about what an extension changed stand at its lines; the rest
    // of each config stays where it was shipped, and is clean.
    {"ExtendedConfigs",
     [](const GameFolder& folder) {
         folder.write("data/defs/zz.config", "general = { general = { extends = true,\n"
                                             "  windows_width = 10 } }\n");
         // Three kinds of extension in one file. The wolf and the key bindings exist in the
         // shipped data and take the new fields; key names are case-sensitive, so `F12` is unknown
         // although `f12` is a key. No `clover` was loaded before, so there is nothing to extend:
         // it is skipped as a whole, and its `hp` gives no finding of its own.
         folder.write("data/defs/zz.defs", "entity = { wolf = { extends = true,\n"
                                           "  sped = 200,\n"
                                           "  hp = \"lots\",\n"
                                           "} }\n"
                                           "bindings = { game = { extends = true, keys = {\n"
                                           "  F12 = \"screenshot\",\n"
                                           "  f = \"eta\",\n"
                                           "} } }\n"
                                           "plant = { clover = { extends = true, hp = 5 } }\n");
     },
     "data/defs/zz.config:2: `windows_width` is the number 10, outside what the game works with; it uses 800.\n"
     "data/defs/zz.defs:2: `sped`: unknown field of a creature; did you mean `speed`? The game ignores it.\n"
     "data/defs/zz.defs:3: `hp` of creature `wolf` is the text \"lots\", not a number; the game reads 0.\n"
     "data/defs/zz.defs:6: `F12`: no key has this name; did you mean `f12`? The binding does nothing.\n"
     "data/defs/zz.defs:7: `f` is bound to the text \"eta\", which is no action; did you mean `eat`? The key does "
     "nothing.\n"
     "data/defs/zz.defs:9: skipped plant clover: extends no config loaded before it; the game skips it.\n"},
    {"TileIdsAndRegion",
     extraFile("tiles = { [\"16\"] = { name = \"16\", image = \"terrain.png\", passability = 1 },\n"
               "  [\"3b\"] = { name = \"3\", image = \"terrain.png\", passability = 1 } }\n"
               "mapregion = { test = { tiles = {\n"
               "  { type = 15, x = 0, y = 0 },\n"
               "  { x = 1, y = 0, tpye = 1 },\n"
               "} } }\n"),
     "data/defs/zz.defs:1: no tile has the id 15 (tile ids run up to 16); map cells of that id show the empty tile.\n"
     "data/defs/zz.defs:2: tile id 3 is given by tiles `3` and `3b`; the map shows one of them for both.\n"
     "data/defs/zz.defs:4: record 1 of map region `test` names the tile id 15, which no tile has; the cell shows the "
     "empty tile.\n"
     "data/defs/zz.defs:5: `tpye`: unknown field of a map record; did you mean `type`? The game ignores it.\n"
     "data/defs/zz.defs:5: record 2 of map region `test` has no `type`; the game skips it.\n"},
    {"TerrainAndBiomes",
     extraFile("terrain = { world = { seed = 1, cluster = 0.5, detail = 3,\n"
               "  biomes = { \"lake\", \"shore\", \"beach\", \"meadow\", \"grassland\", \"woods\", \"heath\",\n"
               "             \"rocks\", \"swamp\" } } }\n"
               "biome = {\n"
               "  meadow = { weight = 1, plantz = 0.1, tiles = {\n"
               "    { type = 20, weight = 2 },\n"
               "    { type = 2, wieght = 1, backtype = 30 },\n"
               "  } },\n"
               "  rocks = { weight = 1, tiles = { { weight = 2 } } },\n"
               "  moor = { weight = 1, tiles = { { type = 1 } } },\n"
               "}\n"),
     "data/defs/zz.defs:1: `cluster` of terrain `world` is the number 0.5, below 1; the generator takes 1.\n"
     "data/defs/zz.defs:3: `biomes` of terrain `world` names the text \"swamp\", which is no biome config; the "
     "generator leaves it out.\n"
     "data/defs/zz.defs:5: `plantz`: unknown field of a biome; did you mean `plants`? The game ignores it.\n"
     "data/defs/zz.defs:6: record 1 of biome `meadow` names the tile id 20, which no tile has; the generator leaves "
     "the record out.\n"
     "data/defs/zz.defs:7: `wieght`: unknown field of a biome record; did you mean `weight`? The game ignores it.\n"
     "data/defs/zz.defs:7: record 2 of biome `meadow` names the back tile id 30, which no tile has; under a tile with "
     "`backing` the generator leaves the record out.\n"
     "data/defs/zz.defs:9: record 1 of biome `rocks` has no `type`; the generator leaves it out.\n"
     "data/defs/zz.defs:9: biome `rocks` has no tile the generator can use; it leaves the biome out.\n"
     "data/defs/zz.defs:10: biome `moor` is never read; the game reads only the biomes that terrain `world` "
     "lists.\n"},
    // Each earlier record of a cell is named with the last one, whose tile
    // the cell shows over the back tile of the last record that sets one.
    {"MapCellsGivenTwice",
     extraFile("mapregion = { test = { tiles = {\n"
               "  { type = 7, x = 2, y = -1, backtype = 8 },\n"
               "  { type = 3, x = 5, y = 5 },\n"
               "  { type = 1, x = 2, y = -1 },\n"
               "  { type = 5, x = 5, y = 5 },\n"
               "  { type = 2, x = 5, y = 5 },\n"
               "  { type = 4, x = 5, y = 6 },\n"
               "  { type = 4, x = 5, y = 6 },\n"
               "} } }\n"),
     "data/defs/zz.defs:2: cell (2, -1) of map region `test` is set by record 1 here and last by record 3 at "
     "data/defs/zz.defs:4; the last one wins: the cell shows tile 1 over the back tile 8 of record 1.\n"
     "data/defs/zz.defs:3: cell (5, 5) of map region `test` is set by record 2 here and last by record 5 at "
     "data/defs/zz.defs:6; the last one wins: the cell shows tile 2 over the back tile 1 of record 5.\n"
     "data/defs/zz.defs:5: cell (5, 5) of map region `test` is set by record 4 here and last by record 5 at "
     "data/defs/zz.defs:6; the last one wins: the cell shows tile 2 over the back tile 1 of record 5.\n"
     "data/defs/zz.defs:7: cell (5, 6) of map region `test` is set by record 6 here and last by record 7 at "
     "data/defs/zz.defs:8; the last one wins: the cell shows tile 4.\n"},
    {"WidgetsAndFonts",
     extraFile("widget = {\n"
               "  loop = { type = 2, name = \"loop\", font = \"NoSuchFont\", fontsize = 9,\n"
               "          children = { \"loop\", \"missing\" } },\n"
               "}\n"),
     "data/defs/zz.defs:2: font /usr/share/fonts/truetype/dejavu/NoSuchFont.ttf of widget `loop` cannot be loaded; "
     "the widget shows no text.\n"
     "data/defs/zz.defs:3: `children` of widget `loop` names `loop`, which is itself or one of its parents; the game "
     "does not load it again.\n"
     "data/defs/zz.defs:3: `children` of widget `loop` names `missing`, which is no widget config; the game adds an "
     "empty widget in its place.\n"},
    {"FeedbackLook",
     extraFile("feedback = {\n"
               "  game = { fontsize = \"big\", textshwo = 1000,\n"
               "          barcolor = { 300, 0, 0 } },\n"
               "  hud = { fontsize = 10 },\n"
               "}\n"),
     "data/defs/zz.defs:2: `fontsize` of feedback config `game` is the text \"big\", not a number; the game reads "
     "0.\n"
     "data/defs/zz.defs:2: `textshwo`: unknown field of a feedback config; did you mean `textshow`? The game ignores "
     "it.\n"
     "data/defs/zz.defs:3: component 1 of `barcolor` of feedback config `game` is the number 300, outside 0 to 255; "
     "the game uses 255.\n"
     "data/defs/zz.defs:4: feedback config `hud` is never read; the game reads only `game`.\n"},
    {"WidgetChain100000Deep", extraFile(widgetChain("c", 100000, 1)),
     "data/defs/zz.defs:65: widget `c64` is 64 levels deep in the tree of `c1`; the game does not load its "
     "`children`.\n"},
    {"WidgetTreeOf2To30SharedChildren", extraFile(widgetChain("t", 30, 2)),
     "data/defs/zz.defs:30: `children` of widget `t29` names `t30`, but the tree of `t1` already has 10000 widgets; "
     "the game loads no more of it.\n"},
    // The font path climbs from the shipped fonts folder to a named pipe.
    {"FontThatIsAFifoAndAHugeText",
     [](const GameFolder& folder) {
         // Opening a named pipe for reading normally blocks until someone opens it for writing,
         // and nobody does so here. A checker that simply opened the font would hang, and so would
         // the test, which reads its output to the end.
         mkfifo(folder.full("pipe.ttf").c_str(), 0600);
         folder.write("data/defs/zz.defs", "widget = {\n"
                                           "  pipe = { type = 2, name = \"pipe\", font = \"../../../../.." +
                                               folder.path() + "/pipe\", fontsize = 9 },\n"
                                               "  huge = { type = 2, name = \"huge\", font = \"DejaVuSans\", "
                                               "fontsize = 999,\n"
                                               "           text = ('x'):rep(1000000) },\n"
                                               "}\n");
     },
     "data/defs/zz.defs:2: font /usr/share/fonts/truetype/dejavu/../../../../../{folder}/pipe.ttf of widget `pipe` "
     "cannot be loaded; the widget shows no text.\n"
     "data/defs/zz.defs:4: `text` of widget `huge` (1000000 characters) is larger than 16384 pixels a side at font "
     "size 999; the game cuts it to 20 characters.\n"},
    {"BrokenFileAndUnknownType",
     [](const GameFolder& folder) {
         folder.write("data/defs/bad.defs", "tiles = {\n  [\"9\"] = \n");
         folder.write("data/defs/zz.defs", "-- a typo in the type\ntile = { [\"9\"] = { name = \"9\" } }\n");
     },
     "data/defs/bad.defs:3: unexpected symbol near '<eof>'; the game takes nothing from this file.\n"
     "data/defs/zz.defs:2: `tile`: unknown config type; did you mean `tiles`? The game ignores its configs.\n"},
    {"SettingsOutsideTheirRanges",
     editedSettings({{"windows_width = 800", "windows_width = 10"},
                     {"maximum_frame_rate = 60", "maximum_frame_rate = 40"},
                     {"minimum_frame_rate = 30", "minimum_frame_rate = 50"}}),
     "data/defs/general.config:5: `windows_width` is the number 10, outside what the game works with; it uses 800.\n"
     "data/defs/general.config:8: `minimum_frame_rate` is above `maximum_frame_rate`; the game uses the lower of 30 "
     "and `maximum_frame_rate`.\n"},
    {"LimitedSettingsOutsideTheirRanges",
     editedSettings({{"widgets_z = 5", "widgets_z = 0/0"}, {"day_length = 18", "day_length = 1/0"},
                     {"max_spawn = 12", "max_spawn = -3"}}),
     "data/defs/general.config:14: `widgets_z` of general settings config `general` is the number -nan, outside "
     "-1000000 to 1000000; the game uses 0.\n"
     "data/defs/general.config:17: `day_length` of general settings config `general` is the number inf, outside 0 to "
     "1000000; the game uses 1000000.\n"
     "data/defs/general.config:19: `max_spawn` of general settings config `general` is the number -3, outside 0 to "
     "1000000; the game uses 0.\n"},
    {"MistypedReloadSettingAndAction",
     editedSettings({{"player_dies = 0,", "player_dies = 0, live_relaod = 1,"}, {"f5 = \"reload\"", "f5 = \"relaod\""}}),
     "data/defs/general.config:21: `live_relaod`: unknown field of a general settings config; did you mean "
     "`live_reload`? The game ignores it.\n"
     "data/defs/general.config:52: `f5` is bound to the text \"relaod\", which is no action; did you mean `reload`? "
     "The key does nothing.\n"},
    {"ScriptsPathAmongTheConfigs", editedSettings({{"scripts_path = \"\"", "scripts_path = \"./data/defs/../defs/\""}}),
     "data/defs/general.config:12: `scripts_path` is a config folder or lies inside one, where files are data; the game "
     "runs its start-up script from data/scripts/.\n"},
    {"NoGeneralSettings", editedSettings({{"    general = {", "    generl = {"}}),
     "data/defs/:0: no config `general` of type `general`; the game has no settings and ends at once.\n"
     "data/defs/player.config:8: skipped general general: extends no config loaded before it; the game skips it.\n"},
};

// Names each test after its row, for example
// Checker/BrokenDataTest.ReportsEachFallbackWithItsLine/Images, so a single case can be picked
// with a filter. Without this function the rows would only be numbered, and the numbers would
// shift whenever a row is added in between.
INSTANTIATE_TEST_SUITE_P(Checker, BrokenDataTest, testing::ValuesIn(brokenData),
                         [](const testing::TestParamInfo<BrokenData>& info) { return std::string(info.param.name); });

} // namespace
