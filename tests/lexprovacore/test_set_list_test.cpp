// The test-set list: the grid's texts, the search's order and limit, and the selection.
#include <string>
#include <vector>

#include "errors.h"
#include "test_set_fixture.h"

using namespace lex;
using lextest::Hdr;
using lextest::Lines;
using lextest::Rec;

namespace {

class TestSetListTest : public lextest::TestSetFixture {};

// Six descriptions joined as the file holds them.
std::string Descs(std::vector<std::string> six) {
    six.resize(6);
    std::string out = six[0];
    for (int d = 1; d < 6; ++d)
        out += SepGroup + six[d];
    return out;
}

TEST_F(TestSetListTest, ListsEachSetWithTitleLevelStateAndStoredCounts) {
    Put("Alpha.LXT",
        Lines({Hdr("Colours", 3, 0, 0, 2, "", Descs({"easy"})), Rec(1, 1), Rec(2, 1), Rec(3, 1)}));
    Put("Beta.LXT", Lines({Hdr("Animals", 3, 1, 1), Rec(1, 1, 1), Rec(2, 1, 2), Rec(3, 1)}));
    // A blank description is not shown.
    Put("Gamma.LXT",
        Lines({Hdr("Food", 2, 1, 1, 1, "", Descs({" ", "eten"})), Rec(1, 1, 1), Rec(2, 1, 2)}));
    // The counts shown are the header's, whatever the items say.
    Put("Delta.LXT", Lines({Hdr("Stale", 5, 2, 0, 11), Rec(1, 1)}));
    Put("Epsilon.LXT", Lines({Hdr("Empty", 0)}));
    run.BuildList();

    const auto& g = run.Grid();
    EXPECT_EQ(g[0], (TestSetGridRow{"Test sets - title", "Level", "Status", "Answered"}));
    EXPECT_EQ(g[1], (TestSetGridRow{"Colours(easy)", "Level two", "Not started", "0/3"}));
    EXPECT_EQ(g[2], (TestSetGridRow{"Animals", "", "In progress", "2/3"}));
    EXPECT_EQ(g[3], (TestSetGridRow{"Stale", "Level eleven", "In progress", "2/5"}));
    EXPECT_EQ(g[4], (TestSetGridRow{"Empty", "", "Not started", "0/0"}));
    EXPECT_EQ(g[5], (TestSetGridRow{"Food", "Level one", "Finished", "2/2"}));
    const char* names[] = {"", "Alpha", "Beta", "Delta", "Epsilon", "Gamma"};
    for (int r = 1; r <= 5; ++r)
        EXPECT_EQ(run.TestFileName(r), names[r]);
    for (int r = 6; r <= TestSetRows; ++r) {
        EXPECT_EQ(g[r], TestSetGridRow{});
        EXPECT_EQ(run.TestFileName(r), "");
    }

    // A rebuild after a set disappeared clears the rows it no longer fills.
    std::filesystem::remove(dir.File("Gamma.LXT"));
    run.BuildList();
    EXPECT_EQ(run.Grid()[5], TestSetGridRow{});
    EXPECT_EQ(run.TestFileName(5), "");
}

TEST_F(TestSetListTest, HeadersOutsideTheUsualRangeAreListedSoundly) {
    Put("High.LXT", Lines({Hdr("High level", 1, 0, 0, 12), Rec(1, 1)}));
    Put("Low.LXT", Lines({Hdr("Low level", 1, 0, 0, -3), Rec(1, 1)}));
    Put("Loose.LXT", Lines({Rec(1, 1), Rec(2, 3)}));
    Put("Many.LXT", Lines({Hdr("Many", 20), Rec(1, 1)}));
    // Found by the search but gone before it is read.
    windows.names = {"High.LXT", "Loose.LXT", "Low.LXT", "Many.LXT", "Vanished.LXT"};
    run.BuildList();

    const auto& g = run.Grid();
    EXPECT_EQ(g[1], (TestSetGridRow{"High level", "", "Not started", "0/1"}));
    // A file without a header line is listed under its name.
    EXPECT_EQ(g[2], (TestSetGridRow{"Loose", "", "Not started", "0/0"}));
    EXPECT_EQ(g[3], (TestSetGridRow{"Low level", "", "Not started", "0/1"}));
    EXPECT_EQ(g[4], (TestSetGridRow{"Many", "", "Not started", "0/20"}));
    EXPECT_EQ(g[5], (TestSetGridRow{"Vanished", "", "Not started", "0/0"}));
}

TEST_F(TestSetListTest, DescriptionsFollowTheInterfaceLanguageOneToSix) {
    Put("Set.LXT", Lines({Hdr("Title", 1, 0, 0, 2, "", Descs({"en", "nl", "de", "fr", "po", "th"})),
                          Rec(1, 1)}));
    const struct {
        int ui;
        const char* title;
    } cases[] = {{1, "Title(en)"}, {2, "Title(nl)"}, {6, "Title(th)"},
                 {7, "Title"},     {8, "Title"},     {11, "Title"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ui);
        UiLang = c.ui;
        const std::string mark = "/" + std::to_string(c.ui);
        SetTexts(c.ui, mark);
        LevelName[2][c.ui] = "two" + mark;
        run.BuildList();
        EXPECT_EQ(run.Grid()[0],
                  (TestSetGridRow{"Test sets" + mark + " - title" + mark, "Level" + mark,
                                  "Status" + mark, "Answered" + mark}));
        EXPECT_EQ(run.Grid()[1],
                  (TestSetGridRow{c.title, "two" + mark, "Not started" + mark, "0/1"}));
    }
}

TEST_F(TestSetListTest, TheFirstNineSetsInTheSearchOrderAreListed) {
    std::vector<std::string> found;
    for (int i = 11; i >= 1; --i) {
        const std::string name = "Set" + std::to_string(i);
        Put(name + ".LXT", Lines({Hdr("Title " + std::to_string(i), 1), Rec(1, 1)}));
        found.push_back(name +
                        ".lxt"); // the search matches any case; the reader is given the base name
    }
    windows.names = found;
    run.BuildList();
    for (int r = 1; r <= TestSetRows; ++r) {
        const std::string i = std::to_string(12 - r);
        EXPECT_EQ(run.TestFileName(r), "Set" + i);
        EXPECT_EQ(run.Grid()[r][0], "Title " + i);
    }
    run.sgTestListClick(9);
    EXPECT_EQ(run.SelText(), "Title 3");
}

TEST_F(TestSetListTest, AFileNameWithSeveralDotsStandsForThePartBeforeTheFirstDot) {
    const std::string words = Lines({Hdr("Words", 1), Rec(1, 1)});
    const std::string old = Lines({Hdr("Old words", 1), Rec(1, 3)});
    Put("Words.LXT", words);
    Put("Words.old.LXT", old);
    Put("Verbs.v2.LXT", Lines({Hdr("Verbs", 1), Rec(1, 1)}));
    run.BuildList();
    // Byte order: "Verbs.v2.LXT", "Words.LXT", "Words.old.LXT".
    EXPECT_EQ(run.TestFileName(1), "Verbs");
    EXPECT_EQ(run.Grid()[1], (TestSetGridRow{"Verbs", "", "Not started", "0/0"}));
    EXPECT_EQ(run.TestFileName(3), "Words");
    EXPECT_EQ(run.Grid()[3][0], "Words");

    // The third row runs and records "Words.LXT"; the file it was listed for is not touched.
    run.sgTestListClick(3);
    run.btnGoClick();
    ASSERT_EQ(windows.log, (std::vector<std::string>{"open 1"}));
    AnswerAndActivate(true);
    EXPECT_EQ(dir.Read("Words.LXT"), Lines({Hdr("Words", 1, 1), Rec(1, 1, 1)}));
    EXPECT_EQ(dir.Read("Words.old.LXT"), old);

    // "Verbs.LXT" does not exist: the set has nothing to run, and a reset does not create it.
    run.sgTestListClick(1);
    windows.log.clear();
    run.btnGoClick();
    EXPECT_TRUE(windows.log.empty());
    EXPECT_THROW(run.btnResetClick(), InOutError);
    EXPECT_FALSE(dir.Exists("Verbs.LXT"));
}

TEST_F(TestSetListTest, ClicksSelectOnlyRowsThatHoldASet) {
    // No set at all: the header alone, and no click shows the buttons.
    run.BuildList();
    EXPECT_EQ(run.Grid()[0][0], "Test sets - title");
    for (int row : {0, 1, 5, 9}) {
        run.sgTestListClick(row);
        EXPECT_FALSE(run.ButtonsShown());
        EXPECT_EQ(run.SelRow(), 0);
        EXPECT_EQ(run.SelText(), " ");
    }

    Put("A.LXT", Lines({Hdr("First", 1), Rec(1, 1)}));
    Put("B.LXT", Lines({Hdr("Second", 1), Rec(1, 1)}));
    run.BuildList();
    TestSetItem = 3;
    TestSetStop = true;
    run.sgTestListClick(2);
    EXPECT_TRUE(run.ButtonsShown());
    EXPECT_EQ(run.SelRow(), 2);
    EXPECT_EQ(run.SelText(), "Second");
    EXPECT_EQ(TestSetItem, 0);
    EXPECT_FALSE(TestSetStop);

    // The header, an empty row or a row outside the grid hide the buttons and keep the
    // selection.
    for (int row : {0, 3, 10, -1}) {
        SCOPED_TRACE(row);
        run.sgTestListClick(2);
        TestSetItem = 3;
        run.sgTestListClick(row);
        EXPECT_FALSE(run.ButtonsShown());
        EXPECT_EQ(run.SelRow(), 2);
        EXPECT_EQ(run.SelText(), "Second");
        EXPECT_EQ(TestSetItem, 3);
    }
}

TEST_F(TestSetListTest, ASpoiltSetIsListedByItsNameAndTheOthersStillAre) {
    Put("Alpha.LXT", Lines({Hdr("First", 1), Rec(1, 1)}));
    const std::string bad = Lines({Hdr("Broken", 1), lextest::Fields({"R", "x"})});
    Put("Bad.LXT", bad);
    Put("Gamma.LXT", Lines({Hdr("Third", 1), Rec(1, 1)}));
    EXPECT_THROW(run.BuildList(), ConversionError);
    EXPECT_EQ(run.Grid()[1][0], "First");
    EXPECT_EQ(run.Grid()[2], (TestSetGridRow{"Bad", "", "", ""}));
    EXPECT_EQ(run.Grid()[3], (TestSetGridRow{"Third", "", "Not started", "0/1"}));

    // Going on it raises again and writes nothing.
    run.sgTestListClick(2);
    EXPECT_THROW(run.btnGoClick(), ConversionError);
    EXPECT_THROW(run.btnResetClick(), ConversionError);
    EXPECT_TRUE(windows.log.empty());
    EXPECT_FALSE(TestSetRunning);
    EXPECT_EQ(dir.Read("Bad.LXT"), bad);
}

} // namespace
