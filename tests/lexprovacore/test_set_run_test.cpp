// Test-set runs: the items asked in turn, what the run sets before each test window opens,
// the results booked and written, stops, resets, and the files a run may and may not touch.
#include <filesystem>
#include <string>
#include <vector>

#include "errors.h"
#include "test_set_fixture.h"

using namespace lex;
using lextest::Cats;
using lextest::Hdr;
using lextest::Lines;
using lextest::Rec;

namespace {

using Log = std::vector<std::string>;

// Adds the check for an ended run to the shared fixture, which supplies the run, its windows and
// its folder. The run state itself sits in globals such as TestSetRunning and TestSetItem, so it
// outlives a single TestSetRun object.
class TestSetRunTest : public lextest::TestSetFixture {
  protected:
    // The state that a finished or stopped run leaves: not running, item 0 and the stop flag set.
    // Closing the test-set window during a run is different, because TestSetItem then keeps its
    // number, so that test checks the values one by one.
    void ExpectIdle() {
        EXPECT_FALSE(TestSetRunning);
        EXPECT_EQ(TestSetItem, 0);
        EXPECT_TRUE(TestSetStop);
    }
};

TEST_F(TestSetRunTest, RunOverThreeItemsAsksTheOpenOnesAndWritesAtTheEnd) {
    // The header holds the item count, the right and wrong totals, the level and the categories to
    // avoid. A record holds its number, kind, result (0 open, 1 right, 2 wrong), direction, type
    // and required categories. Item 2 already has result 1, which is why the header starts with
    // one right.
    const std::string start =
        Lines({Hdr("Three", 3, 1, 0, 2, Cats({5, 7})), Rec(1, 1, 0, 1, 4, "3"), Rec(2, 1, 1),
               Rec(3, 3, 0, 1, 0, Cats({8, 9}))});
    Put("Three.LXT", start);
    Select(1);
    run.btnGoClick();

    // The number in the log is the kind of test, not the number of the item. Below, item 3 gives
    // "open 3" because its kind is 3.
    ASSERT_EQ(windows.log, (Log{"open 1"}));
    const lextest::Asked& first = windows.asked[0];
    // The run state is set before the window opens.
    EXPECT_TRUE(first.running);
    // The flags of the previous answer must be down before the window opens, or they would be
    // booked for this item.
    EXPECT_FALSE(first.done || first.right || first.stop);
    EXPECT_EQ(first.src, 1);
    EXPECT_EQ(first.tgt, 11);
    EXPECT_EQ(first.type, 4);
    // Slot 0 stays 0 and the codes fill the array from slot 1: the record's "3" becomes {0, 3, 0,
    // 0}, and the header's 5 and 7 become {0, 5, 7, 0}.
    EXPECT_EQ(first.needCats, (std::array<Byte, 4>{0, 3, 0, 0}));
    EXPECT_EQ(first.skipCats, (std::array<Byte, 4>{0, 5, 7, 0}));
    EXPECT_EQ(first.level, 2);
    EXPECT_EQ(TestSetItem, 1);

    AnswerAndActivate(true);
    // Item 2 is answered already: the run goes on with item 3, and nothing is written yet.
    ASSERT_EQ(windows.log, (Log{"open 1", "open 3"}));
    EXPECT_EQ(TestSetItem, 3);
    EXPECT_EQ(windows.asked[1].type, 0);
    EXPECT_EQ(windows.asked[1].needCats, (std::array<Byte, 4>{0, 8, 9, 0}));
    EXPECT_EQ(windows.asked[1].skipCats, (std::array<Byte, 4>{0, 5, 7, 0}));
    // Item 1's result is held in memory until the run ends, so the file must still match its first
    // content byte for byte.
    EXPECT_EQ(dir.Read("Three.LXT"), start);

    // Checked wrong, then closed by the close box: booked as done but not right.
    windows.Check(false);
    windows.CloseBox();
    run.FormActivate();
    ExpectIdle();
    EXPECT_EQ(windows.log, (Log{"open 1", "open 3"}));
    EXPECT_EQ(dir.Read("Three.LXT"),
              Lines({Hdr("Three", 3, 2, 1, 2, Cats({5, 7})), Rec(1, 1, 1, 1, 4, "3"), Rec(2, 1, 1),
                     Rec(3, 3, 2, 1, 0, Cats({8, 9}))}));
    // The progress column counts answered items, right or wrong: 2 right and 1 wrong give 3/3, and
    // nothing open means "Finished".
    EXPECT_EQ(run.Grid()[1], (TestSetGridRow{"Three", "Level two", "Finished", "3/3"}));

    // Later activations do nothing more.
    run.FormActivate();
    EXPECT_EQ(windows.log.size(), 2u);
}

// Shows that a stop keeps the results booked before it, leaves the unanswered item open with
// result 0, and lets Go pick up at the first open item.
TEST_F(TestSetRunTest, AnUnansweredItemStopsTheRunAndGoResumesThere) {
    Put("Set.LXT", Lines({Hdr("Set", 3), Rec(1, 1), Rec(2, 3), Rec(3, 4)}));
    Select(1);
    run.btnGoClick();
    AnswerAndActivate(true);
    ASSERT_EQ(Opened(), (Log{"open 1", "open 3"}));

    // Item 2's window is closed before an answer: the window reports the stop, and the run
    // ends on the next activation with the results booked so far.
    windows.CloseBox();
    // Closing the window only raises the stop flag. The booking, the writing and the return to
    // idle happen in the activation that follows.
    EXPECT_TRUE(TestSetStop);
    run.FormActivate();
    ExpectIdle();
    // Item 1 is booked right and the header total follows it. Item 2 was shown but not answered,
    // so it keeps result 0 and adds nothing to either total.
    EXPECT_EQ(dir.Read("Set.LXT"), Lines({Hdr("Set", 3, 1), Rec(1, 1, 1), Rec(2, 3), Rec(3, 4)}));
    EXPECT_EQ(run.Grid()[1], (TestSetGridRow{"Set", "", "In progress", "1/3"}));

    // Go again, without another click on the grid: the run resumes at item 2.
    run.btnGoClick();
    ASSERT_EQ(Opened(), (Log{"open 1", "open 3", "open 3"}));
    EXPECT_EQ(TestSetItem, 2);
    AnswerAndActivate(false);
    ASSERT_EQ(Opened(), (Log{"open 1", "open 3", "open 3", "open 4"}));
    AnswerAndActivate(true);
    ExpectIdle();
    // Item 2 is wrong and items 1 and 3 are right, hence totals of 2 and 1. The results from
    // before the stop and after it end up in one file.
    EXPECT_EQ(dir.Read("Set.LXT"),
              Lines({Hdr("Set", 3, 2, 1), Rec(1, 1, 1), Rec(2, 3, 2), Rec(3, 4, 1)}));
}

// A stop at the very first item, where no result has been booked and the contents of the file must
// come out unchanged.
TEST_F(TestSetRunTest, GoRightAfterAStopStartsAgainAtTheStoppedItem) {
    Put("Set.LXT", Lines({Hdr("Set", 2), Rec(1, 2), Rec(2, 1)}));
    Select(1);
    run.btnGoClick();
    windows.CloseBox();
    run.FormActivate();
    ExpectIdle();
    EXPECT_EQ(dir.Read("Set.LXT"), Lines({Hdr("Set", 2), Rec(1, 2), Rec(2, 1)}));
    run.btnGoClick();
    EXPECT_EQ(Opened(), (Log{"open 2", "open 2"}));
    EXPECT_EQ(TestSetItem, 1);
    EXPECT_TRUE(TestSetRunning);
    // Go has to lower the stop flag that the closed window left up, since a raised flag ends the
    // run at the next activation.
    EXPECT_FALSE(TestSetStop);
}

// Item 3 is already right, so after item 2 nothing is left to ask. The run must look ahead when it
// books item 2 and not wait for an activation that would find no open item.
TEST_F(TestSetRunTest, TheRunEndsWithoutAnotherActivationWhenOnlyAnsweredItemsFollow) {
    Put("Set.LXT", Lines({Hdr("Set", 3, 1), Rec(1, 1), Rec(2, 1), Rec(3, 1, 1)}));
    Select(1);
    run.btnGoClick();
    AnswerAndActivate(false);
    AnswerAndActivate(true);
    // Booking item 2 ends the run at once.
    ExpectIdle();
    EXPECT_EQ(Opened(), (Log{"open 1", "open 1"}));
    // The one right answer in the starting header is item 3's. Item 2 adds a second and item 1 the
    // only wrong one, giving 2 and 1.
    EXPECT_EQ(dir.Read("Set.LXT"),
              Lines({Hdr("Set", 3, 2, 1), Rec(1, 1, 2), Rec(2, 1, 1), Rec(3, 1, 1)}));
    EXPECT_EQ(run.Grid()[1][2], "Finished");
}

// A wrong answer counts as answered too: the results 1 and 2 leave no open item, so Go starts no
// run and does not write the file.
TEST_F(TestSetRunTest, GoOnAFinishedSetOnlyClosesTheOpenTestWindows) {
    const std::string done = Lines({Hdr("Done", 2, 1, 1), Rec(1, 1, 1), Rec(2, 1, 2)});
    Put("Done.LXT", done);
    Select(1);
    // The flag stands for a synonym window left open from elsewhere. Kind 3 in the log is that
    // window.
    TSynOpen = true;
    run.btnGoClick();
    EXPECT_EQ(windows.log, (Log{"close 3"}));
    EXPECT_FALSE(TestSetRunning);
    EXPECT_EQ(dir.Read("Done.LXT"), done);
}

// Goes through the conditions one after another. Each refused Go must leave the log empty, so a
// single check after the four clicks covers them all.
TEST_F(TestSetRunTest, GoNeedsASelectedSetAndBothLanguages) {
    const std::string set = Lines({Hdr("Set", 1), Rec(1, 1)});
    Put("Set.LXT", set);
    run.BuildList();
    run.btnGoClick(); // nothing selected
    Select(1);
    // -1 means that nothing is chosen in the list. Otherwise the index counts from 0 and the
    // language code is one higher.
    windows.lang1 = -1;
    run.btnGoClick();
    windows.lang1 = 0;
    windows.lang2 = -1;
    run.btnGoClick();
    // A list whose chosen language has no name in the interface language counts as empty.
    windows.lang2 = 4;
    // List index 4 is language 5. A name of one blank must be refused in the same way as the -1
    // above.
    LangName[5][1] = " ";
    run.btnGoClick();
    EXPECT_TRUE(windows.log.empty());
    EXPECT_FALSE(TestSetRunning);
    // Both lists may hold the same language.
    windows.lang2 = 0;
    run.btnGoClick();
    EXPECT_EQ(windows.log, (Log{"open 1"}));
    EXPECT_EQ(SrcLang, 1);
    EXPECT_EQ(TgtLang, 1);
}

// Reset works on the selected row only: row 2 is "Set", and "Other" in row 1 must keep its result.
// The selection survives the reset, as Go follows without another click.
TEST_F(TestSetRunTest, ResetClearsTheResultsAndGoThenRunsFromTheFirstItem) {
    Put("Other.LXT", Lines({Hdr("Other", 1, 1), Rec(1, 1, 1)}));
    Put("Set.LXT", Lines({Hdr("Set", 2, 1, 1), Rec(1, 4, 1), Rec(2, 3, 2)}));
    Select(2);
    run.btnResetClick();
    // Both the results of the items and the totals in the header go back to 0, while the number,
    // kind and count of the items stay.
    EXPECT_EQ(dir.Read("Set.LXT"), Lines({Hdr("Set", 2), Rec(1, 4), Rec(2, 3)}));
    EXPECT_EQ(dir.Read("Other.LXT"), Lines({Hdr("Other", 1, 1), Rec(1, 1, 1)}));
    EXPECT_EQ(run.Grid()[2], (TestSetGridRow{"Set", "", "Not started", "0/2"}));
    run.btnGoClick();
    EXPECT_EQ(windows.log, (Log{"open 4"}));
    EXPECT_EQ(TestSetItem, 1);
}

// The set is spoilt after the list was read, so the reset works from a row that no longer matches
// the folder. It must raise the error and still read the list again.
TEST_F(TestSetRunTest, AResetThatCannotWriteStillListsTheFolderAsItIsNow) {
    const std::string beta = Lines({Hdr("Beta", 1, 1), Rec(1, 1, 1)});
    const std::string bad = Lines({Hdr("Gamma", 1), lextest::Fields({"R", "x"})});
    const struct {
        const char* what;
        // Run between the selection and the reset. The lambdas capture nothing, as a plain
        // function pointer requires, so the bad content is passed in as a parameter.
        void (*spoil)(const lextest::TempDir&, const std::string&);
        // True where reading the content raises ConversionError, false where reaching the file
        // raises InOutError.
        bool conversion;
        // The row expected in first place afterwards. A removed Alpha lets Beta move up, while an
        // unreadable Alpha stays listed with its other columns empty.
        TestSetGridRow first;
    } cases[] = {
        {"removed",
         [](const lextest::TempDir& d, const std::string&) {
             std::filesystem::remove(d.File("Alpha.LXT"));
         },
         false,
         {"Beta", "", "Finished", "1/1"}},
        {"a bad number",
         [](const lextest::TempDir& d, const std::string& b) { d.Write("Alpha.LXT", b); },
         true,
         {"Alpha", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Put("Alpha.LXT", Lines({Hdr("Alpha", 1, 1), Rec(1, 1, 1)}));
        Put("Beta.LXT", beta);
        Select(1);
        c.spoil(dir, bad);
        if (c.conversion)
            EXPECT_THROW(run.btnResetClick(), ConversionError);
        else
            EXPECT_THROW(run.btnResetClick(), InOutError);
        EXPECT_EQ(run.Grid()[1], c.first);
        // When Alpha is gone, Beta takes over row 1, the row that was selected. The reset must not
        // fall on Beta because of that.
        EXPECT_EQ(dir.Read("Beta.LXT"), beta);
        if (c.conversion)
            EXPECT_EQ(dir.Read("Alpha.LXT"), bad);
        else
            EXPECT_FALSE(dir.Exists("Alpha.LXT"));
    }
}

// The languages are read from the lists when each item opens, not once at Go, so an item already
// on screen keeps its pair and the next one gets the new choice.
TEST_F(TestSetRunTest, ChangingALanguageListDuringARunChangesTheFollowingItems) {
    Put("Set.LXT", Lines({Hdr("Set", 3), Rec(1, 1), Rec(2, 1), Rec(3, 3, 0, 2)}));
    Select(1);
    run.btnGoClick();
    windows.lang1 = 2; // German
    AnswerAndActivate(true);
    windows.lang2 = 3; // French
    AnswerAndActivate(true);
    ASSERT_EQ(windows.asked.size(), 3u);
    EXPECT_EQ(windows.asked[0].src, 1);
    EXPECT_EQ(windows.asked[0].tgt, 11);
    EXPECT_EQ(windows.asked[1].src, 3);
    EXPECT_EQ(windows.asked[1].tgt, 11);
    // Item 3 has direction 2, so the lists swap roles: list 2 at index 3 gives source 4, and list
    // 1 at index 2 gives target 3.
    EXPECT_EQ(windows.asked[2].src, 4);
    EXPECT_EQ(windows.asked[2].tgt, 3);
}

TEST_F(TestSetRunTest, TheDirectionChoosesWhichListGivesTheQuestionLanguage) {
    // Language list 1 holds Dutch (2), list 2 Spanish (7).
    windows.lang1 = 1;
    windows.lang2 = 6;
    // Direction 1 asks in the language of list 1. The other values tried, 2, 0 and -1, all ask in
    // the language of list 2, so anything but 1 is expected to act like 2.
    const struct {
        int kind, direction, src, tgt;
    } cases[] = {{WordTestKind, 1, 2, 7},    {WordTestKind, 2, 7, 2},
                 {SynonymTestKind, 1, 2, 7}, {SynonymTestKind, 2, 7, 2},
                 {AntonymTestKind, 0, 7, 2}, {SentenceTestKind, -1, 7, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.direction));
        Put("Set.LXT", Lines({Hdr("Set", 1), Rec(1, c.kind, 0, c.direction)}));
        Select(1);
        windows.asked.clear();
        run.btnGoClick();
        ASSERT_EQ(windows.asked.size(), 1u);
        EXPECT_EQ(windows.asked[0].kind, c.kind);
        EXPECT_EQ(windows.asked[0].src, c.src);
        EXPECT_EQ(windows.asked[0].tgt, c.tgt);
        // Stopping the item brings the run back to idle before the next case replaces the file.
        windows.CloseBox();
        run.FormActivate();
    }
}

// The order is fixed as kinds 1, 4, 3, 2, and the closing comes before the opening. The other way
// round, the item's own new window of kind 2 would be closed again.
TEST_F(TestSetRunTest, OpenTestWindowsCloseWordAntonymSynonymSentence) {
    Put("Set.LXT", Lines({Hdr("Set", 1), Rec(1, 2)}));
    Select(1);
    TWordOpen = TSynOpen = TAntOpen = TSntOpen = true;
    run.btnGoClick();
    EXPECT_EQ(windows.log, (Log{"close 1", "close 4", "close 3", "close 2", "open 2"}));

    // Every activation of the window closes them, also when no run is followed any more.
    run.FormClose();
    TAntOpen = TWordOpen = true;
    windows.log.clear();
    run.FormActivate();
    EXPECT_EQ(windows.log, (Log{"close 1", "close 4", "close 2"}));
}

// An answer that was checked but not yet booked is lost when the test-set window closes, and no
// partial result reaches the file.
TEST_F(TestSetRunTest, ClosingTheWindowDuringARunWritesNothing) {
    const std::string set = Lines({Hdr("Set", 2), Rec(1, 1), Rec(2, 1)});
    Put("Set.LXT", set);
    Select(1);
    run.btnGoClick();
    windows.Check(true);
    run.FormClose();
    EXPECT_FALSE(TestSetRunning);
    EXPECT_EQ(TestSetItem, 1);

    // The next test-set window only closes the item's window when it becomes active.
    lex::TestSetRun next(windows);
    next.BuildList();
    windows.log.clear();
    next.FormActivate();
    EXPECT_EQ(windows.log, (Log{"close 1"}));
    EXPECT_EQ(dir.Read("Set.LXT"), set);
}

// Go during a run acts as an end and a new start: it books the answer on screen, writes the file,
// closes the item's window and opens the next open item.
TEST_F(TestSetRunTest, GoDuringARunWritesWhatWasAnsweredBeforeItStartsAgain) {
    Put("Set.LXT", Lines({Hdr("Set", 3), Rec(1, 1), Rec(2, 3), Rec(3, 1)}));
    Select(1);
    run.btnGoClick();
    AnswerAndActivate(true);
    // Item 2 is checked right but its window is still open when Go comes.
    windows.Check(true);
    run.btnGoClick();
    EXPECT_EQ(windows.log, (Log{"open 1", "open 3", "close 3", "open 1"}));
    EXPECT_EQ(TestSetItem, 3);
    // Items 1 and 2 are both in the file although the new run has just begun with item 3, so the
    // writing cannot be left to the end of that run.
    EXPECT_EQ(dir.Read("Set.LXT"),
              Lines({Hdr("Set", 3, 2), Rec(1, 1, 1), Rec(2, 3, 1), Rec(3, 1)}));
}

// The reset reads the whole list again while a run is under way. The three sets have different
// items, so a mix-up between them would show in the comparisons below.
TEST_F(TestSetRunTest, AResetDuringARunNeverWritesAnotherSetIntoTheRunsFile) {
    const std::string beta = Lines({Hdr("Beta", 2, 1), Rec(1, 4, 1), Rec(2, 4)});
    const std::string gamma = Lines({Hdr("Gamma", 1), Rec(1, 2, 0, 2)});
    Put("Alpha.LXT", Lines({Hdr("Alpha", 3), Rec(1, 1), Rec(2, 3), Rec(3, 1)}));
    Put("Beta.LXT", beta);
    Put("Gamma.LXT", gamma);
    Select(1);
    run.btnGoClick();
    AnswerAndActivate(true);

    // Reset while item 2 is asked: the file is reset, the list is read again, and the run
    // goes on from the reset results.
    run.btnResetClick();
    EXPECT_EQ(dir.Read("Alpha.LXT"), Lines({Hdr("Alpha", 3), Rec(1, 1), Rec(2, 3), Rec(3, 1)}));
    EXPECT_EQ(run.Grid()[3][0], "Gamma");
    AnswerAndActivate(false);
    AnswerAndActivate(true);
    ExpectIdle();
    EXPECT_EQ(Opened(), (Log{"open 1", "open 3", "open 1"}));
    // Item 1 lost its result in the reset and the run does not turn back to it. Items 2 and 3 were
    // answered afterwards, which gives one wrong and one right.
    EXPECT_EQ(dir.Read("Alpha.LXT"),
              Lines({Hdr("Alpha", 3, 1, 1), Rec(1, 1), Rec(2, 3, 2), Rec(3, 1, 1)}));
    EXPECT_EQ(dir.Read("Beta.LXT"), beta);
    EXPECT_EQ(dir.Read("Gamma.LXT"), gamma);

    // A click on another set abandons the run: nothing of it is written anywhere.
    run.btnGoClick();
    windows.Check(true);
    // Beta is now the selected set, while item 1 of Alpha has been checked right. The reset must
    // clear Beta alone, and the activation must not book Alpha's answer in either file.
    run.sgTestListClick(2);
    run.btnResetClick();
    run.FormActivate();
    EXPECT_EQ(dir.Read("Alpha.LXT"),
              Lines({Hdr("Alpha", 3, 1, 1), Rec(1, 1), Rec(2, 3, 2), Rec(3, 1, 1)}));
    EXPECT_EQ(dir.Read("Beta.LXT"), Lines({Hdr("Beta", 2), Rec(1, 4), Rec(2, 4)}));
    EXPECT_EQ(dir.Read("Gamma.LXT"), gamma);
}

// The run goes back to the file when it books. If that fails it must pass the error on, end the
// run, read the list again and leave the folder as it found it.
TEST_F(TestSetRunTest, ASetThatVanishesOrIsSpoiltDuringARunRaisesAndNothingIsWritten) {
    const std::string bad = Lines({Hdr("Alpha", 1), lextest::Fields({"R", "1", "0", "x"})});
    const struct {
        const char* what;
        void (*spoil)(const lextest::TempDir&, const std::string&);
        bool conversion;
    } cases[] = {
        {"removed",
         [](const lextest::TempDir& d, const std::string&) {
             std::filesystem::remove(d.File("Alpha.LXT"));
         },
         false},
        {"a bad number",
         [](const lextest::TempDir& d, const std::string& b) { d.Write("Alpha.LXT", b); }, true},
        {"a folder now",
         [](const lextest::TempDir& d, const std::string&) {
             std::filesystem::remove(d.File("Alpha.LXT"));
             std::filesystem::create_directory(d.File("Alpha.LXT"));
         },
         false},
    };
    const std::string beta = Lines({Hdr("Beta", 1), Rec(1, 1)});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears whatever the case before left under this name, and does nothing when the name is
        // already gone.
        std::filesystem::remove_all(dir.File("Alpha.LXT"));
        Put("Alpha.LXT", Lines({Hdr("Alpha", 1), Rec(1, 1)}));
        Put("Beta.LXT", beta);
        Select(1);
        run.btnGoClick();
        c.spoil(dir, bad);
        // Answers without activating, so that the call expected to throw is FormActivate itself.
        windows.Answer(true);
        if (c.conversion)
            EXPECT_THROW(run.FormActivate(), ConversionError);
        else
            EXPECT_THROW(run.FormActivate(), InOutError);
        // The globals must be idle even though the activation ended in an exception. Otherwise the
        // next activation would try to book the same item again.
        ExpectIdle();
        EXPECT_EQ(dir.Read("Beta.LXT"), beta);
        if (c.conversion)
            EXPECT_EQ(dir.Read("Alpha.LXT"), bad);
        else
            EXPECT_FALSE(std::filesystem::is_regular_file(dir.File("Alpha.LXT")));
        // The list shows the folder as it is now; the next activation does nothing.
        EXPECT_EQ(run.Grid()[1][0], c.conversion ? "Alpha" : "Beta");
        windows.log.clear();
        run.FormActivate();
        EXPECT_TRUE(windows.log.empty());
    }
    // No temporary file is left behind.
    int files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Folder()))
        ++files;
    // The last case leaves the folder Alpha.LXT and the file Beta.LXT, and the iterator counts
    // both.
    EXPECT_EQ(files, 2);
}

// Two names that differ only by the blank before the extension. Saving the first must raise an
// error when the blank would be lost, because the result would otherwise overwrite the second set.
TEST_F(TestSetRunTest, ASetWhoseNameEndsInABlankIsNotWrittenUnderAnotherName) {
    const std::string other = Lines({Hdr("Plain", 1), Rec(1, 1)});
    Put("Colours .LXT", Lines({Hdr("Colours", 1), Rec(1, 1)}));
    Put("Colours.LXT", other);
    Select(1);
    ASSERT_EQ(run.TestFileName(1), "Colours ");
    run.btnGoClick();
    // The set has one item, so its answer ends the run and leads straight to the write.
    EXPECT_THROW(AnswerAndActivate(true), InOutError);
    EXPECT_EQ(dir.Read("Colours.LXT"), other);
    EXPECT_EQ(dir.Read("Colours .LXT"), Lines({Hdr("Colours", 1), Rec(1, 1)}));
}

// Kinds 7, 0 and -2 have no test window. The run steps over them without a result, both before and
// after the one item it can ask.
TEST_F(TestSetRunTest, AnItemOfAnUnknownKindIsPassedOverAndBookedNothing) {
    Put("Set.LXT", Lines({Hdr("Set", 4), Rec(1, 7), Rec(2, 1), Rec(3, 0), Rec(4, -2)}));
    Select(1);
    run.btnGoClick();
    ASSERT_EQ(windows.log, (Log{"open 1"}));
    EXPECT_EQ(TestSetItem, 2);
    AnswerAndActivate(true);
    ExpectIdle();
    const std::string after =
        Lines({Hdr("Set", 4, 1), Rec(1, 7), Rec(2, 1, 1), Rec(3, 0), Rec(4, -2)});
    EXPECT_EQ(dir.Read("Set.LXT"), after);
    // The three items passed over stay open, so the set counts 1 of 4 and never reaches "Finished"
    // in this test.
    EXPECT_EQ(run.Grid()[1][2], "In progress");

    // Only such items are left: Go opens nothing and the run ends at once.
    run.btnGoClick();
    EXPECT_EQ(windows.log, (Log{"open 1"}));
    ExpectIdle();
    EXPECT_EQ(dir.Read("Set.LXT"), after);
}

// The number of records decides how long the run is. Saving also puts the header right: a count of
// 0 or 20 over two items is written back as 2.
TEST_F(TestSetRunTest, TheRunTakesItsItemsFromTheFileWhateverTheHeaderCounts) {
    const struct {
        const char* what;
        std::string file;
        // The number of answers after which the run must be idle. Following a header count of 0
        // would ask nothing, and a count of 20 would go past the records.
        int asked;
        // The file as saved: the empty line and the record with number 0 are gone, and a missing
        // header has been added.
        std::string after;
    } cases[] = {
        {"count 0 with two items", Lines({Hdr("Set", 0), Rec(1, 1), Rec(2, 3)}), 2,
         Lines({Hdr("Set", 2, 2), Rec(1, 1, 1), Rec(2, 3, 1)})},
        {"count 20 with two items", Lines({Hdr("Set", 20), Rec(1, 1), Rec(2, 3)}), 2,
         Lines({Hdr("Set", 2, 2), Rec(1, 1, 1), Rec(2, 3, 1)})},
        {"count 1 with three items", Lines({Hdr("Set", 1), Rec(1, 1), Rec(2, 3), Rec(3, 4)}), 3,
         Lines({Hdr("Set", 3, 3), Rec(1, 1, 1), Rec(2, 3, 1), Rec(3, 4, 1)})},
        {"an empty line and a number 0 among the items",
         Lines({Hdr("Set", 3), Rec(1, 1), "", Rec(0, 4), Rec(2, 3)}), 2,
         Lines({Hdr("Set", 2, 2), Rec(1, 1, 1), Rec(2, 3, 1)})},
        {"no header line: the set keeps its name as title", Lines({Rec(1, 1), Rec(2, 3)}), 2,
         Lines({Hdr("Set", 2, 2), Rec(1, 1, 1), Rec(2, 3, 1)})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Put("Set.LXT", c.file);
        Select(1);
        windows.log.clear();
        run.btnGoClick();
        for (int i = 0; i < c.asked; ++i)
            AnswerAndActivate(true);
        ExpectIdle();
        EXPECT_EQ(Opened().size(), static_cast<size_t>(c.asked));
        EXPECT_EQ(dir.Read("Set.LXT"), c.after);
    }
}

} // namespace
