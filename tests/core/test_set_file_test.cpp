/*
 * Reads test-set files into a header and a table of items and writes them back, using real files
 * in a temporary folder. The fixture points ExePath at that folder, because sets are found there
 * by bare name; Write puts raw lines on disk, and Read parses them into the shared title, items
 * and header. A test reads before it calls WriteTestSet, since the writer works on those same
 * members and reorders and recounts them in place. The later tests make a write fail, be refused
 * or be killed, and check that the old set survives.
 */
#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <sys/resource.h>

#include "core_state.h"
#include "errors.h"
#include "file_checks.h"
#include "identity.h"
#include "temp_dir.h"
#include "test_set_file.h"

using namespace lex;

namespace {

const char F = SepField;
const char G = SepGroup;

std::string Join(std::initializer_list<std::string> parts, char sep) {
    std::string out;
    for (const auto& p : parts) {
        // The address test adds the separator even while out is still empty, so an empty first
        // part keeps its place: "" and "a" give the separator followed by "a", not "a" alone.
        if (!out.empty() || &p != parts.begin()) out += sep;
        out += p;
    }
    return out;
}

// Header and item lines as the writer writes them.
std::string Header(const std::string& title, const std::string& cats, const std::string& descs,
                   const std::string& count) {
    return Join({"H", title, "0", "2", cats, descs, count, "0", "0"}, F);
}
std::string Item(const std::string& number, const std::string& kind, const std::string& flag,
                 const std::string& cats, const std::string& result) {
    // The ten fields are read as Tag, Number, Field3, Kind, Direction, Flag, WordType, NeedCats,
    // Field9 and Result. The empty string holds the place of Field9; without it the result would
    // be read as Field9.
    return Join({"R", number, "0", kind, "1", flag, "0", cats, "", result}, F);
}
const std::string SixEmpty = std::string(5, G);

class TestSetFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetCoreState();
        ExePath = dir.Folder();
    }

    void Write(const std::string& file, std::initializer_list<std::string> lines) {
        std::string bytes;
        for (const auto& l : lines)
            bytes += l + "\r\n";
        dir.Write(file, bytes);
    }

    void Read(const std::string& name) {
        // Set beforehand to show whether the file supplied a title: ReadTestSet leaves it alone
        // when there is no file.
        title = "default title";
        ReadTestSet(name, title, 14, items, header);
    }

    lextest::TempDir dir;
    std::string title;
    // Item lines fill the positions from 1 on in file order, whatever numbers they carry. The
    // extra element makes MaxTestItems itself a valid index.
    std::array<TestRec, MaxTestItems + 1> items;
    TestHdr header;
};

TEST_F(TestSetFileTest, ReadsHeaderAndItemsFieldByField) {
    Write("Set.LXT",
          {Join({"H", "Colours", "9", "200", "5" + std::string(1, G) + "12",
                 "en" + std::string(1, G) + "nl", "3", "1", "-2"},
                F),
           Join({"R", "2", "6", "3", "2", "T", "4", "7" + std::string(2, G) + "8", "free", "1"}, F),
           "", Join({"X", "1", "", "", "", "F"}, F)});
    Read("Set");
    EXPECT_EQ(title, "Colours");
    EXPECT_EQ(header.Field3, 9);
    // The value is kept as a signed byte, so 200 comes back as 200 - 256 = -56.
    EXPECT_EQ(header.Level, -56);
    EXPECT_EQ(header.SkipCats, (std::array<int8_t, 4>{0, 5, 12, 0}));
    EXPECT_EQ(header.Desc[1], "en");
    EXPECT_EQ(header.Desc[2], "nl");
    EXPECT_EQ(header.Desc[6], "");
    EXPECT_EQ(header.Count, 3);
    EXPECT_EQ(header.Wrong, -2);

    const TestRec& r = items[1];
    EXPECT_EQ(r.Tag, "R");
    EXPECT_EQ(r.Number, 2);
    EXPECT_EQ(r.Field3, 6);
    EXPECT_EQ(r.Kind, 3);
    EXPECT_EQ(r.Direction, 2);
    EXPECT_TRUE(r.Flag);
    EXPECT_EQ(r.WordType, 4);
    // A blank list item uses up its slot.
    EXPECT_EQ(r.NeedCats, (std::array<int8_t, 4>{0, 7, 0, 8}));
    EXPECT_EQ(r.Field9, "free");
    EXPECT_EQ(r.Result, 1);

    // The empty line is an item too, whatever its tag; its flag is false.
    EXPECT_EQ(items[2].Tag, "");
    EXPECT_EQ(items[2].Number, 0);
    EXPECT_FALSE(items[2].Flag);
    EXPECT_EQ(items[3].Tag, "X");
    EXPECT_EQ(items[3].Number, 1);
    // Positions without a line keep the defaults.
    EXPECT_TRUE(items[4].Flag);
    EXPECT_EQ(items[4].Number, 0);
}

TEST_F(TestSetFileTest, MissingFileKeepsTheDefaults) {
    // A leftover from earlier use of the table. Reading must reset the positions even when there
    // is no file, or an old item would show up in the new set.
    items[3].Number = 9;
    Read("Nothing");
    EXPECT_EQ(title, "default title");
    EXPECT_EQ(header.Title, "default title");
    EXPECT_EQ(header.Tag, "H");
    EXPECT_EQ(items[3].Number, 0);
    EXPECT_FALSE(dir.Exists("Nothing.LXT"));
}

// The two lists only refer to arrays of strings. Initialised with braces inside an array of
// RoundTrip, they keep those arrays alive as long as that array lives; a copy that outlives it
// would refer to destroyed strings.
struct RoundTrip {
    const char* what;
    std::initializer_list<std::string> in;
    std::initializer_list<std::string> out;
};

TEST_F(TestSetFileTest, WriteOrdersRecountsAndNormalises) {
    const std::string cats57 = "5" + std::string(1, G) + "0" + std::string(1, G) + "7";
    // Short lines come back at full length: the header of four fields is written with nine and the
    // item of five with ten, the missing flag as F and the missing result as 0.
    const RoundTrip cases[] = {
        {"items put in number order, count recounted",
         {Header("T", "", SixEmpty, "9"), Item("3", "1", "T", "", "0"),
          Item("1", "2", "T", "", "1"), Item("2", "3", "F", "", "2")},
         {Header("T", "", SixEmpty, "3"), Item("1", "2", "T", "", "1"),
          Item("2", "3", "F", "", "2"), Item("3", "1", "T", "", "0")}},
        {"number 0 and empty lines disappear",
         {Header("T", "", SixEmpty, "3"), Item("0", "1", "T", "", "0"), "",
          Item("1", "4", "T", "", "0")},
         {Header("T", "", SixEmpty, "1"), Item("1", "4", "T", "", "0")}},
        {"the later of two equal numbers is written, both are counted",
         {Header("T", "", SixEmpty, "0"), Item("1", "1", "T", "", "0"),
          Item("1", "2", "T", "", "0")},
         {Header("T", "", SixEmpty, "2"), Item("1", "2", "T", "", "0")}},
        {"categories stop at the first 0",
         {Header("T", cats57, SixEmpty, "1"), Item("1", "1", "T", cats57, "0")},
         {Header("T", "5", SixEmpty, "1"), Item("1", "1", "T", "5", "0")}},
        {"six descriptions always",
         {Header("T", "", "a" + std::string(1, G) + "b", "0")},
         {Header("T", "", "a" + std::string(1, G) + "b" + std::string(4, G), "0")}},
        {"no list field, no flag field",
         {Join({"H", "T", "0", "2"}, F), Join({"R", "1", "0", "2", "1"}, F)},
         {Header("T", "", SixEmpty, "1"), Item("1", "2", "F", "", "0")}},
        {"signed bytes",
         {Header("T", "", SixEmpty, "0"), Item("1", "200", "T", "", "0")},
         {Header("T", "", SixEmpty, "1"), Item("1", "-56", "T", "", "0")}},
        {"numbers above the table's positions are dropped and not counted",
         {Header("T", "", SixEmpty, "2"), Item("16", "1", "T", "", "0"),
          Item("15", "2", "T", "", "0")},
         {Header("T", "", SixEmpty, "1"), Item("15", "2", "T", "", "0")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Write("Set.LXT", c.in);
        Read("Set");
        WriteTestSet("Set", 14, items, header);
        std::string want;
        for (const auto& l : c.out)
            want += l + "\r\n";
        // Comparing whole files also checks the line ends, the number of fields and that nothing
        // follows the last item.
        EXPECT_EQ(dir.Read("Set.LXT"), want);
    }
}

// WriteTestSet changes the table it is given: numbers 2, 0, 1 with kinds 4, 1, 3 become kinds 3
// and 4 at positions 1 and 2, and position 3 goes back to the defaults. An index into items taken
// before a write may point to another item afterwards.
TEST_F(TestSetFileTest, CallersTableIsLeftInTheNewOrder) {
    Write("Set.LXT", {Header("T", "", SixEmpty, "0"), Item("2", "4", "T", "", "0"),
                      Item("0", "1", "T", "", "0"), Item("1", "3", "T", "", "0")});
    Read("Set");
    WriteTestSet("Set", 14, items, header);
    EXPECT_EQ(header.Count, 2);
    EXPECT_EQ(items[1].Kind, 3);
    EXPECT_EQ(items[2].Kind, 4);
    EXPECT_EQ(items[3].Number, 0);
    EXPECT_TRUE(items[3].Flag);
}

TEST_F(TestSetFileTest, MoreItemLinesThanPositionsStayOutsideTheTable) {
    std::string bytes = Header("T", "", SixEmpty, "0") + "\r\n";
    for (int i = 1; i <= 20; ++i)
        bytes += Item(std::to_string(i), "1", "T", "", "0") + "\r\n";
    dir.Write("Big.LXT", bytes);
    std::array<TestRec, MaxTestItems + 1> table;
    std::string t;
    ReadTestSet("Big", t, 14, table, header);
    // Of the 20 lines the first 15 are kept and the rest are passed over without an error, so the
    // count written is 15.
    EXPECT_EQ(table[15].Number, 15);
    WriteTestSet("Big", 14, table, header);
    EXPECT_EQ(header.Count, 15);
}

TEST_F(TestSetFileTest, TrailingBlankInTheNameReadsWithItAndWritesWithout) {
    Write("Set .LXT", {Header("With blank", "", SixEmpty, "0"), Item("1", "1", "T", "", "0")});
    Read("Set ");
    EXPECT_EQ(title, "With blank");
    WriteTestSet("Set ", 14, items, header);
    EXPECT_TRUE(dir.Exists("Set.LXT"));
    EXPECT_EQ(dir.Read("Set.LXT"), Header("With blank", "", SixEmpty, "1") + "\r\n" +
                                       Item("1", "1", "T", "", "0") + "\r\n");
}

// The sets are found case-blind, so a set listed from "Half.lxt" is read from and written
// back to that file, and no "Half.LXT" appears beside it.
TEST_F(TestSetFileTest, ASetWhoseExtensionIsInOtherCaseIsReadAndWrittenInPlace) {
    Write("Half.lxt", {Header("Lower case", "", SixEmpty, "1"), Item("1", "1", "T", "", "2")});
    EXPECT_EQ(TestSetPath("Half"), dir.Folder() + "Half.lxt");
    Read("Half");
    EXPECT_EQ(title, "Lower case");
    EXPECT_EQ(items[1].Result, 2);
    // The changed result proves which file was written: it must turn up in "Half.lxt" and not in a
    // second file.
    items[1].Result = 1;
    WriteTestSet("Half", 14, items, header);
    EXPECT_FALSE(dir.Exists("Half.LXT"));
    EXPECT_EQ(dir.Read("Half.lxt"), Header("Lower case", "", SixEmpty, "1") + "\r\n" +
                                        Item("1", "1", "T", "", "1") + "\r\n");
    // An exact name wins; a missing set keeps the usual name.
    Write("Half.LXT", {Header("Upper case", "", SixEmpty, "0")});
    // Both spellings now exist side by side, which takes a case-sensitive file system.
    EXPECT_EQ(TestSetPath("Half"), dir.Folder() + "Half.LXT");
    EXPECT_EQ(TestSetPath("None"), dir.Folder() + "None.LXT");
}

TEST_F(TestSetFileTest, BadNumberRaisesAndKeepsWhatWasParsed) {
    Write("Set.LXT", {Header("T", "", SixEmpty, "0"), Join({"R", "4", "x"}, F)});
    EXPECT_THROW(Read("Set"), ConversionError);
    EXPECT_EQ(header.Title, "T");
    // Fields are stored as they are parsed, so the 4 is already in the table when "x" in the next
    // field raises the error. A caller that catches it holds a partly read set.
    EXPECT_EQ(items[1].Number, 4);
}

// Restores the file-size limit when it goes out of scope.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lower = old_;
        // Only the soft limit is lowered. The hard limit stays, because a process without
        // privileges could not raise it again. The limit holds for the whole process while this
        // object lives.
        lower.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lower);
        // By default SIGXFSZ ends the process. Ignored, it lets the write past the limit fail with
        // an error the writer can report.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        // The limit goes back first, so the default signal action is never in force together with
        // the lowered limit.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

  private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST_F(TestSetFileTest, FailedWriteLeavesTheOldFileIntact) {
    Write("Set.LXT", {Header("Old", "", SixEmpty, "1"), Item("1", "1", "T", "", "0")});
    const std::string before = dir.Read("Set.LXT");
    Read("Set");
    // Distinct numbers matter here: of equal numbers only one item is written. With 15 items the
    // new file is longer than the old one, so a limit of the old size stops it partway.
    for (int i = 2; i <= 15; ++i)
        items[i] = items[1], items[i].Number = static_cast<int8_t>(i);

    // The new file cannot be written to its end.
    {
        FileSizeLimit limit(before.size());
        EXPECT_THROW(WriteTestSet("Set", 14, items, header), InOutError);
    }
    EXPECT_EQ(dir.Read("Set.LXT"), before);

    // The new file cannot even be created: its temporary name is too long for the folder.
    const std::string longName(250, 'n');
    Write(longName + ".LXT", {Header("Old", "", SixEmpty, "0")});
    const std::string longBefore = dir.Read(longName + ".LXT");
    EXPECT_THROW(WriteTestSet(longName, 14, items, header), InOutError);
    EXPECT_EQ(dir.Read(longName + ".LXT"), longBefore);

    // No temporary file is left behind.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Folder()))
        ++files;
    EXPECT_EQ(files, 2);
}

// The writer's rules for links, read-only files, permissions and leftovers, through
// WriteTestSet.
class TestSetWriterTest : public TestSetFileTest {
  protected:
    void SetUp() override {
        TestSetFileTest::SetUp();
        Write("Set.LXT", {Header("Old", "", SixEmpty, "1"), Item("1", "1", "T", "", "0")});
        before = dir.Read("Set.LXT");
        Read("Set");
        // Changed in memory only, so a write that succeeds gives a file that differs from before.
        header.Title = "New";
    }
    std::string before;
    lextest::TempDir other;
};

TEST_F(TestSetWriterTest, ALinkIsWrittenThroughOnlyToAFileInsideTheProgramFolder) {
    // A link to a set in a subfolder: the set there is replaced and the link stays.
    std::filesystem::create_directory(dir.File("sets"));
    std::filesystem::rename(dir.File("Set.LXT"), dir.File("sets/Set.LXT"));
    std::filesystem::create_symlink("sets/Set.LXT", dir.File("Set.LXT"));
    WriteTestSet("Set", 14, items, header);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("Set.LXT")));
    // The tag, a separator, the three letters of the title and a separator make 1 + 1 + 3 + 1 = 6
    // characters.
    EXPECT_EQ(dir.Read("sets/Set.LXT").substr(0, 6), std::string("H") + F + "New" + F);
    EXPECT_EQ(lextest::Listing(dir.File("sets")), std::set<std::string>{"Set.LXT"});

    // Links to a file elsewhere, to a folder and to nothing are refused; nothing changes.
    other.Write("Mine.LXT", before);
    std::filesystem::create_directory(dir.File("Folder.LXT.d"));
    const struct {
        const char* name;
        std::string target;
    } refused[] = {{"Foreign", other.File("Mine.LXT")},
                   {"Folder", "Folder.LXT.d"},
                   {"Nothing", "Missing.LXT"}};
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        std::filesystem::create_symlink(r.target, dir.File(std::string(r.name) + ".LXT"));
        // Taken after the link is made, so that a difference can come only from the write itself.
        const auto listing = lextest::Listing(dir.Folder());
        EXPECT_THROW(WriteTestSet(r.name, 14, items, header), InOutError);
        EXPECT_TRUE(std::filesystem::is_symlink(dir.File(std::string(r.name) + ".LXT")));
        EXPECT_EQ(lextest::Listing(dir.Folder()), listing);
    }
    EXPECT_EQ(other.Read("Mine.LXT"), before);
    EXPECT_EQ(lextest::Listing(other.Folder()), std::set<std::string>{"Mine.LXT"});
}

TEST_F(TestSetWriterTest, AReadOnlySetIsNeverReplaced) {
    // On POSIX systems the folder's permissions decide whether a file may be renamed over another,
    // not the mode of the file replaced. The mode alone would not stop a replacement.
    lextest::SetMode(dir.File("Set.LXT"), 0444);
    EXPECT_THROW(WriteTestSet("Set", 14, items, header), InOutError);
    EXPECT_EQ(lextest::Mode(dir.File("Set.LXT")), 0444u);
    EXPECT_EQ(dir.Read("Set.LXT"), before);
    EXPECT_EQ(lextest::Listing(dir.Folder()), std::set<std::string>{"Set.LXT"});
}

TEST_F(TestSetWriterTest, TheSetKeepsItsPermissionBits) {
    lextest::SetMode(dir.File("Set.LXT"), 0600);
    WriteTestSet("Set", 14, items, header);
    EXPECT_EQ(lextest::Mode(dir.File("Set.LXT")), 0600u);
    // Without this check the test would also pass if nothing had been written, as the mode would
    // then be unchanged anyway.
    EXPECT_NE(dir.Read("Set.LXT"), before);
}

TEST_F(TestSetWriterTest, AKilledWriteIsCleanedUpByTheNextOne) {
    for (int i = 2; i <= 15; ++i)
        items[i] = items[1], items[i].Number = static_cast<int8_t>(i);
    // The rest of the test needs the leftover file, so it stops here if the write was not killed.
    ASSERT_TRUE(lextest::KilledMidWrite([&] { WriteTestSet("Set", 14, items, header); }));
    EXPECT_EQ(dir.Read("Set.LXT"), before);
    EXPECT_EQ(lextest::Listing(dir.Folder()).size(), 2u); // the set and the leftover

    // A bystander: the clean-up must remove the leftover and spare other sets in the folder.
    dir.Write("Other.LXT", before);
    WriteTestSet("Set", 14, items, header);
    EXPECT_EQ(lextest::Listing(dir.Folder()), (std::set<std::string>{"Other.LXT", "Set.LXT"}));
    Read("Set");
    EXPECT_EQ(header.Count, 15);
}

} // namespace
