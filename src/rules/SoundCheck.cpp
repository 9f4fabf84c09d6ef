/*
 * Decodes the sound files named in the ambience table of the general settings and in the `sounds`
 * tables of creatures, and reports unknown keys and files that do not load. checkSounds creates
 * one SoundFiles for both passes; its constructor opens the audio device unless it is open
 * already, and its destructor closes what was opened there. The passes test the keys against the
 * names the game knows and give the known ones to SoundFiles::check, which remembers the result
 * per file name.
 */
#include "rules/CheckData.h"

#include "config/Settings.h"
#include "core/DataText.h"
#include "sound/AudioDevice.h"
#include "sound/SoundFile.h"
#include "sound/UnitSoundNames.h"
#include "world/DayTime.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <map>

namespace {

// Each file decoded once, as the game decodes it, into a mixer of the
// game's format: the failure, empty when it loads. A running game that
// checks a reload decodes into its own output, which stays open; otherwise
// a mixer that plays nowhere is opened for the check.
class SoundFiles {
public:
    // `borrowed` is settled before the body runs, since after a successful open() the device would
    // count as open in both cases.
    explicit SoundFiles(CheckData& data) : data(data), borrowed(audioDevice().isOpen())
    {
        if (borrowed)
            return;
        // SDL picks its driver when audio is initialised, so this has to come before open(). The
        // last argument replaces a driver already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!audioDevice().open())
            data.report.at(LuaScript::configsDirectory(), 0,
                           std::string("the sound files cannot be decoded here (") + SDL_GetError() +
                               "); they are not checked.");
    }
    ~SoundFiles()
    {
        if (!borrowed)
            audioDevice().close();
    }

    // A sound a config names, the entry `keys` lead to: one that is not a
    // text, or a file that does not load, is reported.
    void check(const std::vector<std::string>& keys, const std::string& owner, const std::string& what,
               const ConfigValue& value, const std::string& consequence)
    {
        if (value.type != LUA_TSTRING && value.type != LUA_TNUMBER) {
            data.report.about(keys, "`" + keys[3] + "` of `" + keys[2] + "` of " + owner + " is " + value.described() +
                                        ", not a text; " + consequence);
            return;
        }
        // Without a device nothing is decoded; the constructor has given its one finding about
        // that. An empty name is skipped without a finding.
        if (value.text.empty() || !audioDevice().isOpen())
            return;
        // Results are kept by name, with an empty text for success: a broken file named by three
        // creatures is decoded once and reported three times.
        auto found = failures.find(value.text);
        if (found == failures.end()) {
            std::string failure;
            // Whether it loads is all that counts, so the chunk is freed at once.
            if (Mix_Chunk* chunk = loadSoundFile(settings.sounds_path + value.text, &failure))
                Mix_FreeChunk(chunk);
            found = failures.emplace(value.text, failure).first;
        }
        if (!found->second.empty())
            data.report.about(keys, "sound " + shownText(settings.sounds_path + value.text) + " of " + what +
                                        " cannot be loaded (" + found->second + "); " + consequence);
    }

private:
    CheckData& data;
    // True when the device was open already and must be left open.
    bool borrowed;
    std::map<std::string, std::string> failures;
};

void checkAmbience(CheckData& data, SoundFiles& files)
{
    const ConfigValue* general = data.config("general", "general");
    const ConfigValue* ambience = general ? general->find("ambience") : nullptr;
    // A missing ambience, or one that is no table, is passed over here without a finding.
    if (!ambience || ambience->type != LUA_TTABLE)
        return;
    const std::vector<std::string> parts(std::begin(DayTime::partNames), std::end(DayTime::partNames));
    for (const auto& [part, file] : ambience->entries) {
        const std::vector<std::string> keys = {"general", "general", "ambience", part};
        if (std::find(parts.begin(), parts.end(), part) == parts.end())
            data.report.about(keys, "`ambience` names `" + part + "`, which is no part of the day" +
                                        suggestion(part, parts, "the game never plays it."));
        else
            files.check(keys, "the general settings", "the ambience at `" + part + "`", file,
                        "that part of the day is silent.");
    }
}

void checkCreatureSounds(CheckData& data, SoundFiles& files)
{
    const std::vector<std::string> events(std::begin(unitSoundNames), std::end(unitSoundNames));
    for (const auto& [name, fields] : data.configs("entity")) {
        const ConfigValue* sounds = fields.find("sounds");
        if (!sounds || sounds->type != LUA_TTABLE)
            continue;
        for (const auto& [event, file] : sounds->entries) {
            const std::vector<std::string> keys = {"entity", name, "sounds", event};
            // An unknown event is reported without decoding its file.
            if (std::find(events.begin(), events.end(), event) == events.end())
                data.report.about(keys, "`sounds` of creature `" + name + "` names `" + event +
                                            "`, which is no event of a creature" +
                                            suggestion(event, events, "the game ignores it."));
            else
                files.check(keys, "creature `" + name + "`", "creature `" + name + "` for `" + event + "`", file,
                            "it stays silent.");
        }
    }
}

} // namespace

void checkSounds(CheckData& data)
{
    // Lives through both passes, so a file used by both is decoded once and the device is opened
    // at most once.
    SoundFiles files(data);
    checkAmbience(data, files);
    checkCreatureSounds(data, files);
}
