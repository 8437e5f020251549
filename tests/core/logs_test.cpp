/*
 * Drives the event and warning logs through real files in a temporary folder and reads the lines
 * back to check them. Some records are written directly with LogEvent and LogWarning; others come
 * from splitting a line with too many separators. The fixture's Lines helper closes the logs
 * before reading, so a test may go on logging afterwards and the same files grow. Paths, open logs
 * and the memory of reported lines are shared state outside the fixture, which is why the order of
 * calls within a test matters.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "entry.h"
#include "logs.h"
#include "lookup_fixture.h"
#include "temp_dir.h"
#include "text.h"
#include "text_file.h"

using namespace lex;
using lextest::Fields;
using lextest::Items;
using lextest::TempDir;

namespace {

class LogsTest : public lextest::LookupTest {
  protected:
    // The base fixture is set up first, then the logs are pointed into this test's own folder, so
    // nothing is written elsewhere.
    void SetUp() override {
        LookupTest::SetUp();
        SetLogPaths(dir.File("events.log"), dir.File("warnings.log"));
    }
    // Closes the logs so that the records are in the file before it is read. A log that was never
    // written gives an empty list, not an error.
    std::vector<std::string> Lines(const char* name) {
        CloseLogs();
        return dir.Exists(name) ? ReadAllLines(dir.File(name)) : std::vector<std::string>{};
    }
    TempDir dir;
};

// An empty string passes as well. The callers also take substr(12) of the same record, which
// throws if the record is shorter than the stamp.
bool AllDigits(std::string_view s) {
    return s.find_first_not_of("0123456789") == std::string_view::npos;
}

} // namespace

TEST(LogStamps, TakeFixedCharactersOfTheDateAndTime) {
    struct Case {
        const char* date;
        const char* event;
        const char* warning;
    } cases[] = {
        {"25/12/2023", "231225", "201225"}, // four-digit year: the event stamp reads yymmdd
        {"25/12/23", "1225", "231225"},     // two-digit year: only the warning stamp does
        {"5/1/2023", "/25/", "23/25/"},     // characters are taken by position, not by field
        {"", "", ""},
    };
    // The event stamp joins characters 8-9, 3-4 and 0-1 of the date, the warning stamp 6-7, 3-4
    // and 0-1. In "5/1/2023" there is nothing at 8, 3-4 holds "/2" and 0-1 holds "5/", which gives
    // "/25/".
    for (const auto& c : cases) {
        EXPECT_EQ(EventDateStamp(c.date), c.event) << c.date;
        EXPECT_EQ(WarningDateStamp(c.date), c.warning) << c.date;
    }
    EXPECT_EQ(TimeStamp("09:05:03"), "090503");
    // Characters 0-1 are "9:", at 3 only "5" is left, and 6-7 do not exist, so the result is short
    // and keeps the colon.
    EXPECT_EQ(TimeStamp("9:05"), "9:5");
}

TEST_F(LogsTest, RecordsCarryStampKindLanguageNumberAndText) {
    // The entry holds separators of its own. The text is the last part of a record, so they can
    // stay in it unescaped.
    const std::string entry = Fields({"go", "2", Items({"5", "3"})});
    LogEvent(3, 12, "*", entry);
    LogEvent(3, 13, "*", "second");
    LogWarning(99, 99999, "S", "a, text, with commas");

    const auto events = Lines("events.log");
    ASSERT_EQ(events.size(), 2u);
    const std::string sep(1, SepAlt);
    EXPECT_TRUE(AllDigits(events[0].substr(0, 12))) << events[0];
    // The first 12 characters are six of date and six of time. They depend on the clock, so they
    // are only checked for being digits, and the exact comparison starts behind them.
    EXPECT_EQ(events[0].substr(12), sep + "*" + sep + "3" + sep + "12" + sep + entry);
    EXPECT_EQ(events[1].substr(12), sep + "*" + sep + "3" + sep + "13" + sep + "second");

    const auto warnings = Lines("warnings.log");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(AllDigits(warnings[0].substr(0, 12))) << warnings[0];
    // Four commas frame the kind and the two numbers; any comma after those belongs to the text.
    EXPECT_EQ(warnings[0].substr(12), ",S,99,99999,a, text, with commas");
}

TEST_F(LogsTest, EventLogIsAppendedToAcrossReopening) {
    LogEvent(1, 1, "*", "one");
    CloseLogs();
    LogEvent(1, 2, "*", "two");
    const auto events = Lines("events.log");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].substr(events[1].size() - 3), "two");
}

TEST_F(LogsTest, MoreThanThirtySeparatorsAreReportedOncePerSplit) {
    const std::string thirty(30, SepField);
    const std::string thirtyOne = "a" + std::string(31, SepField) + "b";
    // With 31 separators there are more pieces than the 20 places here, yet the warning must give
    // the full count.
    std::array<std::string, 20> parts;
    SplitString(thirty, SepField, parts);
    EXPECT_TRUE(Lines("warnings.log").empty());

    SplitString(thirtyOne, SepField, parts);
    auto warnings = Lines("warnings.log");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].substr(12), ",W,99,99999,SplitString>30 (31)iString:" + thirtyOne);

    // An entry line is split once at character 17 by the parse and once by the brief parse.
    CurWord[1] = thirtyOne;
    LoadEntry(1);
    BriefEntry brief;
    ParseEntryBrief(thirtyOne, brief);
    warnings = Lines("warnings.log");
    ASSERT_EQ(warnings.size(), 3u);
    // Both parses must word the warning exactly as the plain split did; only the stamps may
    // differ.
    EXPECT_EQ(warnings[1].substr(12), warnings[0].substr(12));
    EXPECT_EQ(warnings[2].substr(12), warnings[0].substr(12));
}

TEST_F(LogsTest, AnUnwritableDestinationLosesTheRecordSilently) {
    SetLogPaths(dir.File("missing/events.log"), dir.File("missing/warnings.log"));
    // 40 separators are over the limit of 30, so each split has a warning to write. They give 41
    // pieces, the last of them at index 40.
    const std::string text = "x" + std::string(40, SepField) + "y";
    std::array<std::string, 50> parts;
    EXPECT_NO_THROW(LogEvent(1, 1, "*", "lost"));
    EXPECT_NO_THROW(LogWarning(1, 1, "S", "lost"));
    EXPECT_NO_THROW(SplitString(text, SepField, parts));
    EXPECT_EQ(parts[0], "x");
    EXPECT_EQ(parts[40], "y");
    EXPECT_FALSE(dir.Exists("missing"));

    // With the logs turned off the split behaves the same.
    SetLogPaths("", "");
    EXPECT_NO_THROW(SplitString(text, SepField, parts));
    EXPECT_EQ(parts[40], "y");
}

namespace {

// 1048576 bytes. The cases below use this size and one byte more, so they hold only while the log
// code has exactly the same limit.
constexpr size_t LogLimit = size_t{1} << 20;

} // namespace

// The size is tested before a record is written, without counting that record, so a log may end up
// beyond the limit by its last record.
TEST_F(LogsTest, ALogBeyondTheLimitIsMovedAsideBeforeTheNextRecord) {
    struct Case {
        const char* what;
        size_t size;     // of the log before the record
        bool movedAside; // the log went to its older generation
    } cases[] = {
        {"a log at the limit is appended to", LogLimit, false},
        {"a log beyond it is moved aside", LogLimit + 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before(c.size, 'x');
        for (const char* name : {"events.log", "warnings.log"}) {
            dir.Write(name, before);
            // An older generation already exists, so moving a log aside has to replace it.
            dir.Write(std::string(name) + ".old", "an older generation");
        }
        LogEvent(1, 2, "*", "event");
        LogWarning(1, 2, "S", "warning");
        // Closed here for reading, and also so that the next case can write its files anew before
        // a record opens them.
        CloseLogs();
        for (const char* name : {"events.log", "warnings.log"}) {
            const std::string now = dir.Read(name);
            const std::string old = dir.Read(std::string(name) + ".old");
            if (c.movedAside) {
                EXPECT_EQ(old, before) << name;
                EXPECT_EQ(ReadAllLines(dir.File(name)).size(), 1u) << name;
            } else {
                EXPECT_EQ(old, "an older generation") << name;
                // The filler has no line end, so the new record continues its line. Prefix and
                // size are therefore checked, not the number of lines.
                EXPECT_EQ(now.substr(0, before.size()), before) << name;
                EXPECT_GT(now.size(), before.size()) << name;
            }
        }
    }
}

TEST_F(LogsTest, TheOpenEventLogIsMovedAsideOnceItIsFull) {
    const std::string big(LogLimit, 'b');
    LogEvent(1, 1, "*", big); // the log is now beyond the limit
    // No CloseLogs comes in between, so the size must also be watched while the log stays open,
    // not just when it is opened.
    LogEvent(1, 2, "*", "next");
    LogEvent(1, 3, "*", "after");
    const auto events = Lines("events.log");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0].ends_with("next"));
    EXPECT_TRUE(events[1].ends_with("after"));
    const auto old = ReadAllLines(dir.File("events.log.old"));
    ASSERT_EQ(old.size(), 1u);
    EXPECT_TRUE(old[0].ends_with(big));
}

TEST_F(LogsTest, ALineReportedOnceStaysQuietForTheRestOfTheRun) {
    const std::string line = "a" + std::string(31, SepField) + "b";
    // The first call writes the only warning. The second call, the split and the entry parse then
    // find the line already reported.
    ReportSeparatorsOnce(31, line);
    ReportSeparatorsOnce(31, line);
    std::array<std::string, 20> parts;
    SplitString(line, SepField, parts);
    CurWord[1] = line;
    LoadEntry(1);
    EXPECT_EQ(Lines("warnings.log").size(), 1u);

    // Another text is still reported at each split; a new run reports the line again.
    const std::string other = line + "c";
    SplitString(other, SepField, parts);
    SplitString(other, SepField, parts);
    // One warning from before plus two for the new text.
    EXPECT_EQ(Lines("warnings.log").size(), 3u);
    ResetLogs();
    // The paths are set again after the reset, and the fourth warning is added to the three
    // already in the file.
    SetLogPaths(dir.File("events.log"), dir.File("warnings.log"));
    SplitString(line, SepField, parts);
    EXPECT_EQ(Lines("warnings.log").size(), 4u);
}
