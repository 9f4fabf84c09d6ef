/*
 * Encodes passes as variable-length numbers and decodes them again through one shared reading
 * position. appendRecordedPass() is the counterpart of beginPass() and readEvent(): a change to
 * the one has to be matched in the others. RecordingReader goes over the bytes twice with the same
 * methods, first in open() to check them all, then pass by pass as nextPass() and nextEvent() are
 * called.
 */
#include "engine/RecordingFormat.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <limits>
#include <type_traits>

namespace {

const char* const magic = "pellamore-recording";
const unsigned version = 1;

const char* const cutShort = "it is cut short";
const char* const outOfRange = "a number out of range";

// A pass's first number: the ticks since the pass before, doubled, plus one
// when events follow.
const std::uint64_t highestPassWord = (std::uint64_t{std::numeric_limits<std::uint32_t>::max()} << 1) | 1;

// Every field a recording keeps of an event, in the order it keeps them,
// with the values the field may take; false for a type it does not keep.
// Writing and reading walk this one list.
template <typename Visit>
bool eachField(SDL_Event& event, Visit&& visit)
{
    switch (event.type) {
    case SDL_ACTIVEEVENT:
        return visit(event.active.gain, 0, 1) && visit(event.active.state, 0, 255);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return visit(event.key.keysym.sym, 0, SDLK_LAST - 1) && visit(event.key.keysym.mod, 0, 0xFFFF);
    case SDL_JOYAXISMOTION:
        return visit(event.jaxis.which, 0, 255) && visit(event.jaxis.axis, 0, 255)
            && visit(event.jaxis.value, -32768, 32767);
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        return visit(event.jbutton.which, 0, 255) && visit(event.jbutton.button, 0, 255);
    case SDL_QUIT:
        return true;
    default:
        return false;
    }
}

// Signed fields are stored so that small values either way take one byte.
std::uint64_t zigzag(std::int64_t value)
{
    // 0, -1, 1, -2 become 0, 1, 2, 3, so values from -64 to 63 fit in one byte.
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}

std::int64_t unzigzag(std::uint64_t stored)
{
    // The lowest bit carries the sign: 3 gives 1 ^ -1, which is -2.
    return static_cast<std::int64_t>(stored >> 1) ^ -static_cast<std::int64_t>(stored & 1);
}

// Seven bits a byte, the lowest first; the top bit says that more follow.
void appendNumber(std::uint64_t value, std::string* bytes)
{
    // 300 is written as 0xAC 0x02: its low seven bits, 0x2C, with the top bit set, then the
    // remaining 2.
    while (value >= 0x80) {
        bytes->push_back(static_cast<char>((value & 0x7f) | 0x80));
        value >>= 7;
    }
    bytes->push_back(static_cast<char>(value));
}

} // namespace

std::string recordingHeaderLine(const RecordingHeader& header)
{
    // With two 11-character sizes the line comes to 75 characters, so it is not cut off.
    char line[128];
    std::snprintf(line, sizeof line, "%s %u data=%016llx window=%dx%d\n", magic, version,
                  static_cast<unsigned long long>(header.dataChecksum), header.windowWidth, header.windowHeight);
    return line;
}

bool isRecordedEvent(const SDL_Event& event)
{
    // eachField() needs an event it may change. This visitor accepts every field, so the result
    // depends on the type alone.
    SDL_Event copy = event;
    return eachField(copy, [](auto&, std::int64_t, std::int64_t) { return true; });
}

void appendRecordedPass(std::uint32_t ticksSincePrevious, const std::vector<SDL_Event>& events, std::string* bytes)
{
    // A pass 16 ms after the last one gives 32 without events and 33 with them, one byte either
    // way.
    appendNumber((std::uint64_t{ticksSincePrevious} << 1) | (events.empty() ? 0 : 1), bytes);
    if (events.empty())
        return;
    appendNumber(events.size(), bytes);
    for (SDL_Event event : events) {
        bytes->push_back(static_cast<char>(event.type));
        // The result is not looked at: an event of a type eachField() does not know would leave a
        // lone type byte that open() refuses, so callers pick events with isRecordedEvent() first.
        eachField(event, [bytes](auto& field, std::int64_t, std::int64_t) {
            appendNumber(zigzag(static_cast<std::int64_t>(field)), bytes);
            return true;
        });
    }
}

bool RecordingReader::open(std::string bytes, std::string* reason)
{
    data = std::move(bytes);
    position = 0;
    passNumber = 0;
    ticks = 0;
    eventsLeft = 0;
    bool whole = readHeader(reason);
    // Kept so that the reading position can return here after the check.
    firstPass = position;
    SDL_Event event;
    while (whole && position < data.size()) {
        whole = beginPass(reason);
        while (whole && eventsLeft > 0)
            whole = readEvent(&event, reason);
    }
    passes = whole ? passNumber : 0;
    // With no data left, hasNextPass() is false for a refused recording.
    if (!whole)
        data.clear();
    position = whole ? firstPass : 0;
    passNumber = 0;
    ticks = 0;
    eventsLeft = 0;
    return whole;
}

bool RecordingReader::readHeader(std::string* reason)
{
    const std::string start = std::string(magic) + " ";
    if (data.compare(0, start.size(), start) != 0) {
        *reason = "it is not a recording (it does not begin with \"" + start + "\")";
        return false;
    }
    const std::size_t end = data.find('\n');
    if (end == std::string::npos) {
        *reason = "it is cut short in its header line";
        return false;
    }
    const std::string line = data.substr(0, end + 1);
    unsigned lineVersion = 0;
    const char* fields = line.c_str() + start.size();
    // Another version is named as such before the rest of the line is judged, since its fields may
    // differ. The digit test keeps sscanf from skipping spaces or taking a sign.
    if (std::isdigit(static_cast<unsigned char>(*fields)) && std::sscanf(fields, "%9u", &lineVersion) == 1
        && lineVersion != version) {
        *reason = "it is a recording of version " + std::to_string(lineVersion) + ", and this game replays version "
            + std::to_string(version);
        return false;
    }
    unsigned long long checksum = 0;
    int width = 0;
    int height = 0;
    // The widths keep each number within its type; a longer one leaves characters over, which the
    // matching or the comparison below refuses.
    const int read = std::sscanf(fields, "%*9u data=%16llx window=%6dx%6d", &checksum, &width, &height);
    recorded = {checksum, width, height};
    // Only the very line the game writes is taken: no other spacing, signs or
    // leading zeros.
    if (read != 3 || width <= 0 || height <= 0 || line != recordingHeaderLine(recorded)) {
        *reason = "its header line is malformed";
        return false;
    }
    position = end + 1;
    return true;
}

// The result is false in every case, so that a caller can set the reason and return in one
// statement.
bool RecordingReader::broken(const std::string& problem, std::size_t at, std::string* reason) const
{
    *reason = problem + " in pass " + std::to_string(passNumber) + " at byte " + std::to_string(at);
    return false;
}

const char* RecordingReader::readNumber(std::uint64_t highest, std::uint64_t* value)
{
    std::uint64_t number = 0;
    // The shift ends at 63 at the latest: a tenth byte of 0 or 1 has no top bit, which ends the
    // loop, and a larger one is refused.
    for (int shift = 0;; shift += 7) {
        if (position >= data.size())
            return cutShort;
        const auto byte = static_cast<unsigned char>(data[position++]);
        // The tenth byte holds the 64th bit alone.
        if (shift == 63 && byte > 1)
            return outOfRange;
        number |= std::uint64_t{byte & 0x7fu} << shift;
        if (!(byte & 0x80))
            break;
    }
    if (number > highest)
        return outOfRange;
    *value = number;
    return nullptr;
}

bool RecordingReader::beginPass(std::string* reason)
{
    const std::size_t at = position;
    ++passNumber;
    std::uint64_t word = 0;
    if (const char* problem = readNumber(highestPassWord, &word))
        return broken(problem, at, reason);
    // The sum wraps at 32 bits just as the recorder's difference does: from 0xFFFFFFF0 a step of
    // 0x20 gives 0x10.
    ticks += static_cast<std::uint32_t>(word >> 1);
    eventsLeft = 0;
    if (!(word & 1))
        return true;
    // A bad count is reported at its own byte, not at the start of the pass.
    const std::size_t countAt = position;
    if (const char* problem = readNumber(std::numeric_limits<std::uint64_t>::max(), &eventsLeft))
        return broken(problem, countAt, reason);
    if (eventsLeft == 0)
        return broken(outOfRange, countAt, reason);
    // Every event takes one byte at least.
    if (eventsLeft > data.size() - position)
        return broken(cutShort, countAt, reason);
    return true;
}

bool RecordingReader::readEvent(SDL_Event* event, std::string* reason)
{
    const std::size_t at = position;
    if (position >= data.size())
        return broken(cutShort, at, reason);
    SDL_Event made;
    // Fields that a recording does not keep read as zero.
    std::memset(&made, 0, sizeof made);
    made.type = static_cast<Uint8>(data[position++]);
    const char* problem = nullptr;
    const bool known = eachField(made, [&](auto& field, std::int64_t lowest, std::int64_t highest) {
        std::uint64_t stored = 0;
        problem = readNumber(std::numeric_limits<std::uint64_t>::max(), &stored);
        const std::int64_t value = unzigzag(stored);
        // The range is checked before the cast narrows the value; 300 in an 8-bit field would
        // otherwise turn into 44.
        if (!problem && (value < lowest || value > highest))
            problem = outOfRange;
        if (problem)
            return false;
        field = static_cast<std::remove_reference_t<decltype(field)>>(value);
        return true;
    });
    // eachField() also returns false when the visitor stops it, so a bad field must be told apart
    // before the type is called unknown.
    if (problem)
        return broken(problem, at, reason);
    if (!known)
        return broken("an event of unknown type " + std::to_string(made.type), at, reason);
    // The state is not stored, because the type already implies it.
    if (made.type == SDL_KEYDOWN || made.type == SDL_KEYUP)
        made.key.state = made.type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    if (made.type == SDL_JOYBUTTONDOWN || made.type == SDL_JOYBUTTONUP)
        made.jbutton.state = made.type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    --eventsLeft;
    *event = made;
    return true;
}

std::uint32_t RecordingReader::nextPass()
{
    // open() has read every byte already: nothing here can break.
    std::string unused;
    SDL_Event skipped;
    // Events the caller did not take are stepped over, or the next pass would be read from the
    // middle of this one.
    while (eventsLeft > 0)
        readEvent(&skipped, &unused);
    // Past the last pass the tick count stays as it was.
    if (hasNextPass())
        beginPass(&unused);
    return ticks;
}

bool RecordingReader::nextEvent(SDL_Event* event)
{
    std::string unused;
    return eventsLeft > 0 && readEvent(event, &unused);
}
