// The test-set window's list and run without the window: the grid's texts, the selection,
// and the run that opens the test window of each open item in turn and books what the test
// windows report back through the run marks of test_state.h. The window shows what this
// holds and forwards its events; the machine acts on the windows only through
// TestSetWindows, so tests record what it asked for.
#pragma once

#include <array>
#include <exception>
#include <string>
#include <vector>

#include "entry.h"
#include "test_set_file.h"

namespace lex {

inline constexpr int TestSetRows = 9;    // grid rows below the header: the sets listed at most
inline constexpr int TestSetColumns = 4; // title, level, state, answered/count

// The kind of a test-set item, and of the test window that asks it.
inline constexpr int WordTestKind = 1;
inline constexpr int SentenceTestKind = 2;
inline constexpr int SynonymTestKind = 3;
inline constexpr int AntonymTestKind = 4;

// What the run needs from the windows around it.
class TestSetWindows {
  public:
    virtual ~TestSetWindows() = default;
    // The names of the test-set files of the program folder in the order the file search
    // returns them (FindFiles(ExePath, "*.LXT")).
    virtual std::vector<std::string> FindTestSets() = 0;
    // The current position of cbLang1 (list 1) or cbLang2 (list 2); -1 when none is chosen.
    // Position p stands for language p + 1.
    virtual int LangListIndex(int list) = 0;
    // Closes the open test window of the kind. Its close handler runs before this returns:
    // it clears the kind's open flag and, during a run with the item unanswered, sets
    // TestSetStop.
    virtual void CloseTestWindow(int kind) = 0;
    // Creates the test window of the kind when its open flag is clear, then shows it and
    // brings it to the front.
    virtual void OpenTestWindow(int kind) = 0;
};

using TestSetGridRow = std::array<std::string, TestSetColumns>;

class TestSetRun {
  public:
    // windows must outlive the machine.
    explicit TestSetRun(TestSetWindows& windows) : windows_(windows) {}

    // Fills the grid: the header texts, then one row for each of the first nine set files
    // the search finds. Every listed set is read into records of the listing's own, never
    // into those of a run. A set that cannot be read is listed under its name alone; the
    // first such error is raised once the whole list is built.
    void BuildList();
    // A click or double-click on grid row `row` (0 = the header).
    void sgTestListClick(int row);
    // A click on btnGo, or btnGo receiving the focus from the user.
    void btnGoClick();
    // The test-set window became active.
    void FormActivate();
    // A click on btnReset.
    void btnResetClick();
    // The test-set window closes: the run is no longer followed. (Its bounds and open flag
    // are the window's.)
    void FormClose();

    // What the window shows: the grid's cells (row 0 the header), lbSel's text, and whether
    // btnGo and btnReset are shown and enabled (always both or neither).
    const std::array<TestSetGridRow, TestSetRows + 1>& Grid() const { return grid_; }
    const std::string& SelText() const { return selText_; }
    bool ButtonsShown() const { return buttonsShown_; }
    // The selected row, 0 = none.
    int SelRow() const { return selRow_; }
    // The base name of the set listed in row 1..9; empty for a row without a set.
    const std::string& TestFileName(int row) const { return testFileNames_[row]; }

  private:
    void RunTest();
    void UpdateResult();
    void EndRun();
    // Lists the sets again after a step that failed, then raises that step's error.
    [[noreturn]] void BuildListThenRaise(std::exception_ptr failed);
    void CloseOpenTestWindows();
    void BookCurrentItem();
    bool LangChosen(int list);

    TestSetWindows& windows_;
    std::array<TestSetGridRow, TestSetRows + 1> grid_{};
    Arr1<std::string, TestSetRows> testFileNames_{};
    std::string selText_ = " ";
    bool buttonsShown_ = false;
    int selRow_ = 0;
    // The run's records and the name of the set file they were read from: they are written
    // back to that file and to no other.
    TestHdr testHeader_;
    Arr1<TestRec, MaxTestItems> testItems_{};
    std::string runName_;
};

} // namespace lex
