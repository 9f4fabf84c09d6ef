#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The bytes of a recording of play (docs/recordings.md): one header line,
// then every pass of the main loop as the change of the tick count since the
// pass before, and the pass's input events when it had any.

// What a replay must start from to come out as the recording did.
struct RecordingHeader {
    std::uint64_t dataChecksum = 0;
    int windowWidth = 0;
    int windowHeight = 0;
};

// The header line, with its newline.
std::string recordingHeaderLine(const RecordingHeader& header);

// The events a recording keeps: those the loop's event pump acts on (keys,
// joystick axes and buttons, activation, quit).
bool isRecordedEvent(const SDL_Event& event);

// Appends one pass: ticksSincePrevious is its tick count less the one of the
// pass before (the first pass counts from 0), events are recorded ones.
void appendRecordedPass(std::uint32_t ticksSincePrevious, const std::vector<SDL_Event>& events, std::string* bytes);

// Reads a recording held in memory. open() checks the whole of it, so that
// a broken file is refused before any pass runs; the passes are then read
// one by one, each event made anew.
class RecordingReader {
public:
    // False, with the reason, for anything but a whole recording.
    bool open(std::string bytes, std::string* reason);

    const RecordingHeader& header() const { return recorded; }
    std::size_t passCount() const { return passes; }

    bool hasNextPass() const { return position < data.size(); }
    // Begins the next pass and gives its tick count.
    std::uint32_t nextPass();
    // The next event of the current pass; false once the pass has none left.
    bool nextEvent(SDL_Event* event);

private:
    bool readHeader(std::string* reason);
    // Read as they come and as open() checks them; false, with the reason,
    // where the bytes break.
    bool beginPass(std::string* reason);
    bool readEvent(SDL_Event* event, std::string* reason);
    // The problem with the number at the reading position, or none.
    const char* readNumber(std::uint64_t highest, std::uint64_t* value);
    bool broken(const std::string& problem, std::size_t at, std::string* reason) const;

    std::string data;
    std::size_t position = 0;
    std::size_t firstPass = 0;
    RecordingHeader recorded;
    std::size_t passes = 0;
    std::size_t passNumber = 0; // of the current pass, from 1
    std::uint32_t ticks = 0;
    std::uint64_t eventsLeft = 0;
};
