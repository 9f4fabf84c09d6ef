// Recordings of play: the bytes as documented, the reader over broken
// inputs, and the main loop recorded from one source and replayed.
#include "config/Settings.h"
#include "engine/CEngine.h"
#include "engine/RecordingFormat.h"
#include "engine/RecordingPassSource.h"
#include "engine/RecordingWriter.h"
#include "engine/ReplayPassSource.h"
#include "EngineTestSupport.h"
#include "Files.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// The exact line that recordingHeaderLine must give for checksum 0xff and a window of 800 by 600;
// the checksum is padded to 16 lowercase hex digits. The broken headers below are variations of
// it.
const std::string header = "pellamore-recording 1 data=00000000000000ff window=800x600\n";

// A recording's bytes: the header, then each pass from its tick count.
std::string record(const std::vector<ChosenPass>& passes)
{
    // Only differences between tick counts are stored. The first pass is measured from 0 and so
    // carries its full count, 900 in the tests here.
    std::string bytes = recordingHeaderLine({0xff, 800, 600});
    Uint32 previous = 0;
    for (const ChosenPass& pass : passes) {
        // The unsigned subtraction wraps, so a pass at 5 after one at 933 stores 2^32 - 928, and
        // adding that modulo 2^32 gives 5 again.
        appendRecordedPass(pass.ticks - previous, pass.events, &bytes);
        previous = pass.ticks;
    }
    return bytes;
}

// Every pass and event the reader gives back.
std::vector<ChosenPass> readBack(RecordingReader& reader)
{
    std::vector<ChosenPass> passes;
    // The order the reader is used in: ask for a pass, take its tick count, then take its events
    // until there are none left.
    while (reader.hasNextPass()) {
        passes.push_back({reader.nextPass(), {}});
        // Left uninitialised on purpose of the comparison: sameEvent looks at every byte, so the
        // reader has to fill the whole event, not just the fields of its type.
        SDL_Event read;
        while (reader.nextEvent(&read))
            passes.back().events.push_back(read);
    }
    return passes;
}

// Compares the whole union with its padding and unused members, so two events with equal fields
// still differ if one left stray bytes behind.
bool sameEvent(const SDL_Event& a, const SDL_Event& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(RecordingFormat, PassesAreWrittenAsDocumentedAndReadBackAsTheyWere)
{
    // The values sit at the ends of their ranges: axis values -32768 and 32767, device, axis and
    // button numbers of 255, and two passes with the same tick count.
    const std::vector<ChosenPass> passes = {
        {900, {}},
        {916, {keyEvent(SDL_KEYDOWN, SDLK_d)}},
        {916, {}},
        {933, {axisEvent(1, -32768), plainEvent(SDL_QUIT)}},
        // The tick count wraps around after 49 days.
        {5, {}},
        {6,
         {keyEvent(SDL_KEYUP, SDLK_UNDO, KMOD_NUM), axisEvent(255, 32767, 255),
          buttonEvent(SDL_JOYBUTTONDOWN, 13), buttonEvent(SDL_JOYBUTTONUP, 255, 255), activeEvent(0, SDL_APPACTIVE),
          activeEvent(1, SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS)}},
    };
    // Numbers are stored seven bits to a byte, lowest first, with the top bit set when more
    // follow. A pass begins with twice its ticks, plus 1 if events follow: 900 gives 1800, the
    // bytes 88 0e, and 16 with an event gives 33, or 21. Then come the event count and, for each
    // event, its type and fields. Fields are signed: n becomes 2n and -n becomes 2n - 1, so key
    // 100 is 200 (c8 01) and -32768 is 65535 (ff ff 03).
    const std::string bytes = record(passes);
    // A pass without events that took less than 64 ms is one byte.
    EXPECT_EQ(bytes,
              header + "\x88\x0e" + "\x21\x01\x02\xc8\x01\x00"s + "\x00"s + "\x23\x02\x07\x00\x02\xff\xff\x03\x0c"s
                  + "\xc0\xf1\xff\xff\x1f" + "\x03\x06" + "\x03\x84\x05\x80\x40" + "\x07\xfe\x03\xfe\x03\xfe\xff\x03"
                  + "\x0a\x00\x1a"s + "\x0b\xfe\x03\xfe\x03" + "\x01\x00\x08"s + "\x01\x02\x06");

    RecordingReader reader;
    std::string reason;
    ASSERT_TRUE(reader.open(bytes, &reason)) << reason;
    EXPECT_EQ(reader.header().dataChecksum, 0xffu);
    EXPECT_EQ(reader.header().windowWidth, 800);
    EXPECT_EQ(reader.header().windowHeight, 600);
    // The number of passes is known right after opening, before any pass is taken.
    EXPECT_EQ(reader.passCount(), passes.size());
    const std::vector<ChosenPass> read = readBack(reader);
    // The sizes must match before the loop below indexes both lists.
    ASSERT_EQ(read.size(), passes.size());
    for (std::size_t i = 0; i < passes.size(); ++i) {
        EXPECT_EQ(read[i].ticks, passes[i].ticks) << "pass " << i;
        ASSERT_EQ(read[i].events.size(), passes[i].events.size()) << "pass " << i;
        for (std::size_t j = 0; j < passes[i].events.size(); ++j)
            EXPECT_TRUE(sameEvent(read[i].events[j], passes[i].events[j])) << "pass " << i << " event " << j;
    }
}

TEST(RecordingReader, BrokenInputsAreRefusedWithTheirReason)
{
    const std::string notARecording = "it is not a recording (it does not begin with \"pellamore-recording \")";
    const std::string malformed = "its header line is malformed";
    // The offset of the first pass. Reported byte positions count from the start of the recording,
    // header included, while passes count from 1.
    const std::size_t first = header.size();
    // The byte named is where the faulty number or event begins, not where reading failed: a
    // number of eleven bytes in the first pass is reported at its first byte, and a bad field at
    // the type byte of its event.
    const auto at = [](const char* problem, int pass, std::size_t byte) {
        return std::string(problem) + " in pass " + std::to_string(pass) + " at byte " + std::to_string(byte);
    };
    // Most limits are missed narrowly. The ticks 80 80 80 80 20 are 2^33, halved 2^32, one more
    // than 32 bits hold. The key 86 05 is 646, halved 323, one above SDLK_UNDO. The button 80 04
    // is 512, halved 256. Three events announced with two bytes left are refused at the count,
    // before any event is read.
    const struct {
        const char* what;
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"an empty file", "", notARecording},
        {"another file", "\x89PNG\r\n", notARecording},
        {"the magic without its blank", "pellamore-recording", notARecording},
        {"no end to the header line", header.substr(0, 40), "it is cut short in its header line"},
        {"a later version", "pellamore-recording 2 data=00000000000000ff window=800x600\n",
         "it is a recording of version 2, and this game replays version 1"},
        {"a signed version", "pellamore-recording -1 data=00000000000000ff window=800x600\n", malformed},
        {"a version with a leading zero", "pellamore-recording 01 data=00000000000000ff window=800x600\n", malformed},
        {"a short checksum", "pellamore-recording 1 data=ff window=800x600\n", malformed},
        {"a checksum in capitals", "pellamore-recording 1 data=00000000000000FF window=800x600\n", malformed},
        {"a signed checksum", "pellamore-recording 1 data=-0000000000000ff window=800x600\n", malformed},
        {"no window size", "pellamore-recording 1 data=00000000000000ff\n", malformed},
        {"a window of no width", "pellamore-recording 1 data=00000000000000ff window=0x600\n", malformed},
        {"a negative window", "pellamore-recording 1 data=00000000000000ff window=-800x600\n", malformed},
        {"a huge window", "pellamore-recording 1 data=00000000000000ff window=99999999999x600\n", malformed},
        {"a carriage return", "pellamore-recording 1 data=00000000000000ff window=800x600\r\n", malformed},
        {"two blanks", "pellamore-recording 1  data=00000000000000ff window=800x600\n", malformed},
        {"a number cut short", header + "\x10\x80", at("it is cut short", 2, first + 1)},
        {"ticks beyond 32 bits", header + "\x80\x80\x80\x80\x20", at("a number out of range", 1, first)},
        {"a number of eleven bytes", header + std::string(10, '\x80') + "\x01",
         at("a number out of range", 1, first)},
        {"a tenth byte beyond 64 bits", header + std::string(9, '\xff') + "\x02",
         at("a number out of range", 1, first)},
        {"events announced, none counted", header + "\x01\x00"s, at("a number out of range", 1, first + 1)},
        {"more events than bytes", header + "\x01\x03\x0c\x0c", at("it is cut short", 1, first + 1)},
        {"an event of a type not recorded", header + "\x00\x01\x01\x04\x00\x00"s,
         at("an event of unknown type 4", 2, first + 3)},
        {"an event of type 0", header + "\x01\x02\x0c\x00"s, at("an event of unknown type 0", 1, first + 3)},
        {"a key beyond the last", header + "\x01\x01\x02\x86\x05\x00"s, at("a number out of range", 1, first + 2)},
        {"a negative key", header + "\x01\x01\x02\x01\x00"s, at("a number out of range", 1, first + 2)},
        {"an activation gained twice", header + "\x01\x01\x01\x04\x02"s, at("a number out of range", 1, first + 2)},
        {"an axis beyond 16 bits", header + "\x01\x01\x07\x00\x00\x80\xf1\x04"s,
         at("a number out of range", 1, first + 2)},
        {"a button beyond 255", header + "\x01\x01\x0a\x00\x80\x04"s, at("a number out of range", 1, first + 2)},
        {"an event cut in its fields", header + "\x01\x01\x07\x00\x02", at("it is cut short", 1, first + 2)},
    };
    for (const auto& c : cases) {
        // Names the case in every failure of this round, since the checks themselves don't.
        SCOPED_TRACE(c.what);
        RecordingReader reader;
        std::string reason;
        // The whole recording is checked on opening: faults in the second pass are refused here
        // too, before a single pass has been handed out.
        EXPECT_FALSE(reader.open(c.bytes, &reason));
        EXPECT_EQ(reason, c.reason);
        EXPECT_FALSE(reader.hasNextPass()) << "a refused recording gives no pass";
    }

    RecordingReader empty;
    std::string reason;
    // The header alone is a complete recording, which is why cutting everything after it is not an
    // error.
    EXPECT_TRUE(empty.open(header, &reason)) << "a recording of no pass: " << reason;
    EXPECT_FALSE(empty.hasNextPass());
}

TEST(RecordingReader, AnyCutOrChangeOfTheBytesIsReadOrRefusedWithoutHarm)
{
    const std::string bytes = record({{900, {}},
                                      {916, {keyEvent(SDL_KEYDOWN, SDLK_d), axisEvent(1, -20000)}},
                                      {933, {buttonEvent(SDL_JOYBUTTONDOWN, 2)}},
                                      {950, {activeEvent(0, SDL_APPACTIVE), plainEvent(SDL_QUIT)}}});
    // Cut at a pass's end the rest is a shorter recording; cut anywhere
    // else, it is cut short.
    std::size_t whole = 0;
    // Starts at the header's end, so that the cuts fall among the passes, and stops before the
    // full length, which would be no cut. One byte past the header leaves 88, whose top bit
    // promises another byte, so that is cut short.
    for (std::size_t length = header.size(); length < bytes.size(); ++length) {
        RecordingReader reader;
        std::string reason;
        if (reader.open(bytes.substr(0, length), &reason)) {
            ++whole;
            readBack(reader);
        } else {
            // Searching backwards from position 0 can match only at the start, so this tests the
            // prefix and leaves pass and byte open.
            EXPECT_EQ(reason.rfind("it is cut short in pass ", 0), 0u) << "cut at " << length << ": " << reason;
        }
    }
    EXPECT_EQ(whole, 4u) << "the header alone and after each of the first three passes";

    // A fixed seed repeats the same changes in every run, so a failure can be reproduced.
    std::mt19937 random(7);
    for (int run = 0; run < 2000; ++run) {
        std::string changed = bytes;
        // Makes one to four changes. A position can come up twice and a byte can be replaced by
        // itself, so some runs may leave the recording readable.
        for (int changes = 1 + run % 4; changes > 0; --changes)
            changed[random() % changed.size()] = static_cast<char>(random());
        RecordingReader reader;
        std::string reason;
        // A changed recording may still be valid with other contents, so nothing is asked of the
        // passes; they are read to the end to exercise the reader. A refusal has to give a reason.
        if (reader.open(changed, &reason))
            readBack(reader);
        else
            EXPECT_FALSE(reason.empty());
    }
}

// Each update step's elapsed time and each input, as the game sees them.
class WatchedEngine : public CEngine {
public:
    std::vector<int> seen;

protected:
    // Notes the elapsed time instead of running the game, so the list depends on nothing but the
    // loop and its passes.
    void update(int* elapsed) override { seen.push_back(*elapsed); }
    // Inputs go into the same list as negative numbers, which keeps their order among the updates:
    // pressing d (100) gives -100 and releasing it gives -1100.
    void onInput(int code, std::int16_t pressed) override { seen.push_back(pressed ? -code : -1000 - code); }
};

TEST(Replay, TheLoopRunsTheRecordedPassesAndEndsWithThem)
{
    settings.maximum_frame_rate = 60;
    settings.minimum_frame_rate = 15;
    ScratchFolder scratch;
    // Covers a pass with an unrecorded event type (mouse motion), one without elapsed time, and a
    // spell of inactivity from 5000 to 9100.
    const std::vector<ChosenPass> played = {
        {800, {}},
        {820, {keyEvent(SDL_KEYDOWN, SDLK_d), plainEvent(SDL_MOUSEMOTION)}},
        {820, {}},
        {5000, {activeEvent(0, SDL_APPACTIVE)}},
        {9000, {}},
        {9100, {activeEvent(1, SDL_APPACTIVE), keyEvent(SDL_KEYUP, SDLK_d)}},
        {9117, {}},
    };
    WatchedEngine recorded;
    {
        // The inner block ends the recording and its writer before the file is read back; the
        // engine stays outside because its list is compared later.
        ChosenPasses desktop(played);
        RecordingWriter writer;
        std::string reason;
        ASSERT_TRUE(writer.open("game.rec", recordingHeaderLine({0xff, 800, 600}), &reason)) << reason;
        RecordingPassSource recorder(desktop, writer);
        recorded.run(recorder);
        // The order matters: the recorder is finished after the loop, and only then is the writer
        // closed and its result checked.
        recorder.finish();
        EXPECT_EQ(recorder.passCount(), played.size());
        ASSERT_TRUE(writer.close(&reason)) << reason;
    }
    // Input comes before the updates of its pass, and four updates run for each pass that has time
    // to cover, each given the full elapsed time. The second pass at 820 has none and adds
    // nothing. The passes at 5000 and 9000 are inactive and add nothing either, so the one at 9100
    // counts from 820 and gives 8280.
    EXPECT_EQ(recorded.seen, (std::vector<int>{800, 800, 800, 800, -100, 20, 20, 20, 20, -1100, 8280, 8280, 8280,
                                                8280, 17, 17, 17, 17}));

    RecordingReader recording;
    std::string reason;
    ASSERT_TRUE(recording.open(testfiles::fileContent("game.rec"), &reason)) << reason;
    // Keys pressed at the desktop during a replay change nothing.
    ChosenPasses desktop;
    // Were these passed on, the list would gain -97 for the key, and the lost activation would
    // stop the updates.
    desktop.events = {keyEvent(SDL_KEYDOWN, SDLK_a), activeEvent(0, SDL_APPACTIVE)};
    ReplayPassSource replay(recording, desktop);
    WatchedEngine replayed;
    replayed.run(replay);
    EXPECT_EQ(replayed.seen, recorded.seen);
    // The replay still takes the desktop's events off the queue, although it does not hand them to
    // the game.
    EXPECT_TRUE(desktop.events.empty());
    EXPECT_FALSE(replayed.isQuitRequested()) << "the loop ended with the passes";
    EXPECT_EQ(desktop.waited, 0u) << "a replay waits for nothing";

    // A quit at the desktop (a closed window) ends the replay after its pass.
    ASSERT_TRUE(recording.open(testfiles::fileContent("game.rec"), &reason)) << reason;
    ChosenPasses closing;
    closing.events = {plainEvent(SDL_QUIT)};
    ReplayPassSource stopped(recording, closing);
    WatchedEngine cut;
    cut.run(stopped);
    // Only the four updates of the first pass at 800 ran; the key press of the second pass never
    // arrived.
    EXPECT_EQ(cut.seen, std::vector<int>(4, 800));
    // The settings are global and this test has no fixture to restore them, so the frame rates are
    // put back for later tests.
    settings = Settings();
}

TEST(Replay, ARecordingThatCannotBeWrittenSaysWhy)
{
    RecordingWriter writer;
    std::string reason;
    // On Linux this device can be opened but refuses every write with a full disk error, so
    // opening the writer must also push the header out and check that it arrived.
    EXPECT_FALSE(writer.open("/dev/full", header, &reason));
    EXPECT_EQ(reason, "No space left on device");
    // The same writer is used again after a failed opening, and the reason must be replaced with
    // the new one.
    EXPECT_FALSE(writer.open("/no/such/folder/game.rec", header, &reason));
    EXPECT_EQ(reason, "No such file or directory");
}

} // namespace
