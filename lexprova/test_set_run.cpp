#include "test_set_run.h"

#include <exception>
#include <utility>

#include "errors.h"
#include "identity.h"
#include "test_state.h"
#include "text.h"
#include "text_file.h"
#include "ui_texts.h"

namespace lex {

namespace {

constexpr int LastItem = MaxTestItems - 1; // the `last` of the test-set reader and writer
constexpr int DescLangs = 6;               // a set has descriptions for languages 1..6

using ItemTable = Arr1<TestRec, MaxTestItems>;

bool ValidUiLang() {
    return UiLang >= 1 && UiLang <= NumLangs;
}

// The level's name in the interface language; none for a level outside the table's rows.
std::string LevelText(int level) {
    if (level < 0 || level > LevelRows || !ValidUiLang()) return {};
    return LevelName[level][UiLang];
}

// An item is asked when it has a position, no result yet, and a kind that has a test window.
// An item of another kind is passed over: it opens nothing and is booked nothing.
bool IsOpen(const TestRec& item) {
    return item.Number >= 1 && item.Result <= 0 && item.Kind >= WordTestKind &&
           item.Kind <= AntonymTestKind;
}

// The run takes the items as the writer will keep them: positions that hold no item (an
// empty line, a number of 0 or less or above the table's positions) are closed up, and the
// header's count becomes the number of items read, whatever count the file's header held.
void TakeItemsRead(TestHdr& header, ItemTable& items) {
    int n = 0;
    for (int k = 1; k <= MaxTestItems; ++k) {
        if (items[k].Number < 1 || items[k].Number > MaxTestItems) continue;
        ++n;
        if (n != k) items[n] = std::move(items[k]);
    }
    for (int k = n + 1; k <= MaxTestItems; ++k)
        items[k] = TestRec{};
    header.Count = static_cast<int8_t>(n);
}

// Writes a set back into the file it was read from, and into no other. The writer trims the
// name, so a name with a blank at either end would land in another file; and a file that is
// gone or can no longer be read is not made anew. Each raises the core's error instead, and
// nothing is written.
void WriteSetBack(const std::string& name, ItemTable& items, TestHdr& header) {
    const std::string path = TestSetPath(name);
    if (Trim(name) != name)
        throw InOutError("Cannot write test set \"" + path +
                         "\": its name begins or ends with a blank");
    if (!FileExists(path)) throw InOutError("Test set \"" + path + "\" no longer exists");
    {
        // Read once more into records of its own: a file that can no longer be read raises.
        TestHdr h;
        ItemTable check;
        std::string title;
        ReadTestSet(name, title, LastItem, check, h);
    }
    WriteTestSet(name, LastItem, items, header);
}

// One grid row for the set `name`, read into records of its own.
TestSetGridRow ListRow(const std::string& name) {
    TestHdr header;
    ItemTable items;
    // A file without a header line is listed under its name.
    std::string title = name;
    ReadTestSet(name, title, LastItem, items, header);
    if (UiLang >= 1 && UiLang <= DescLangs && !IsBlank(header.Desc[UiLang]))
        title += "(" + header.Desc[UiLang] + ")";
    const int done = header.Right + header.Wrong;
    const std::string& state = header.Right == 0 && header.Wrong == 0 ? Msg(104)
                               : done == header.Count                 ? Msg(103)
                                                                      : Msg(105);
    return {title, LevelText(header.Level), state,
            std::to_string(done) + "/" + std::to_string(header.Count)};
}

} // namespace

void TestSetRun::BuildList() {
    for (int r = 1; r <= TestSetRows; ++r) {
        grid_[r] = {};
        testFileNames_[r].clear();
    }
    grid_[0] = {Msg(100) + " " + Msg(96), Msg(60), Msg(101), Msg(102)};

    std::exception_ptr failed;
    int r = 0;
    for (const std::string& file : windows_.FindTestSets()) {
        if (r == TestSetRows) break;
        ++r;
        const std::string name = file.substr(0, file.find('.'));
        testFileNames_[r] = name;
        try {
            grid_[r] = ListRow(name);
        } catch (...) {
            // One spoilt file does not hide the sets after it.
            if (!failed) failed = std::current_exception();
            grid_[r] = {name, "", "", ""};
        }
    }
    if (failed) std::rethrow_exception(failed);
}

void TestSetRun::sgTestListClick(int row) {
    buttonsShown_ = false;
    if (row < 1 || row > TestSetRows || IsBlank(testFileNames_[row])) return;
    selText_ = grid_[row][0];
    selRow_ = row;
    TestSetItem = 0;
    TestSetStop = false;
    buttonsShown_ = true;
}

void TestSetRun::btnGoClick() {
    CloseOpenTestWindows();
    // A run still followed here was cut short by this Go (its item's window was just closed):
    // it is booked and written as a stopped run is, before the set is read anew.
    if (TestSetRunning && TestSetItem > 0) {
        BookCurrentItem();
        EndRun();
    }
    if (selRow_ < 1 || IsBlank(testFileNames_[selRow_]) || !LangChosen(1) || !LangChosen(2)) return;

    const std::string name = testFileNames_[selRow_];
    runName_ = name;
    std::string title = name;
    ReadTestSet(name, title, LastItem, testItems_, testHeader_);
    TakeItemsRead(testHeader_, testItems_);
    if (testHeader_.Right + testHeader_.Wrong == testHeader_.Count) return; // finished

    for (int s = 1; s <= 3; ++s)
        TestSetSkipCats[s] = static_cast<Byte>(testHeader_.SkipCats[s]);
    TestSetLevelFilter = testHeader_.Level;
    TestSetItem = 0;
    TestSetStop = false;
    TestSetRunning = true;
    RunTest();
}

void TestSetRun::RunTest() {
    CloseOpenTestWindows();
    if (!TestSetRunning) return;
    BookCurrentItem();
    const int count = testHeader_.Count;
    if (TestSetStop || TestSetItem >= count) {
        EndRun();
        return;
    }
    int k = TestSetItem + 1;
    while (k <= count && !IsOpen(testItems_[k]))
        ++k;
    if (k > count) {
        EndRun();
        return;
    }

    const TestRec& item = testItems_[k];
    TestSetItem = static_cast<int16_t>(k);
    TestSetRunning = true;
    TestSetItemRight = TestSetItemDone = TestSetStop = false;
    TestSetTypeFilter = static_cast<Byte>(item.WordType);
    for (int s = 1; s <= 3; ++s)
        TestSetNeedCats[s] = static_cast<Byte>(item.NeedCats[s]);
    const int lang1 = windows_.LangListIndex(1) + 1;
    const int lang2 = windows_.LangListIndex(2) + 1;
    SrcLang = item.Direction == 1 ? lang1 : lang2;
    TgtLang = item.Direction == 1 ? lang2 : lang1;
    windows_.OpenTestWindow(item.Kind);
}

void TestSetRun::FormActivate() {
    if (TestSetItem > 0) RunTest();
}

void TestSetRun::UpdateResult() {
    int right = 0, wrong = 0;
    for (int k = 1; k <= testHeader_.Count && k <= MaxTestItems; ++k) {
        if (testItems_[k].Result == 1) ++right;
        if (testItems_[k].Result == 2) ++wrong;
    }
    testHeader_.Right = static_cast<int8_t>(right);
    testHeader_.Wrong = static_cast<int8_t>(wrong);
    // The run is over before its file is written: a write that fails must not leave a run
    // that every later activation would try to end again.
    TestSetItem = 0;
    TestSetRunning = false;
    TestSetStop = true;
    WriteSetBack(runName_, testItems_, testHeader_);
}

void TestSetRun::btnResetClick() {
    if (selRow_ < 1 || IsBlank(testFileNames_[selRow_])) return;
    const std::string name = testFileNames_[selRow_];
    try {
        TestHdr header;
        ItemTable items;
        std::string title = name;
        ReadTestSet(name, title, LastItem, items, header);
        header.Right = header.Wrong = 0;
        for (int k = 1; k <= MaxTestItems; ++k)
            items[k].Result = 0;
        WriteSetBack(name, items, header);
    } catch (...) {
        BuildListThenRaise(std::current_exception());
    }
    // A run of this set goes on from the reset results, so that its end does not bring back
    // what was reset.
    if (name == runName_) {
        testHeader_.Right = testHeader_.Wrong = 0;
        for (int k = 1; k <= MaxTestItems; ++k)
            testItems_[k].Result = 0;
    }
    BuildList();
}

void TestSetRun::FormClose() {
    TestSetRunning = false;
}

void TestSetRun::EndRun() {
    try {
        UpdateResult();
    } catch (...) {
        BuildListThenRaise(std::current_exception());
    }
    BuildList();
}

void TestSetRun::BuildListThenRaise(std::exception_ptr failed) {
    // The list still shows what is on disk now; the failed step's error is the one reported.
    try {
        BuildList();
    } catch (...) {
    }
    std::rethrow_exception(failed);
}

void TestSetRun::CloseOpenTestWindows() {
    const std::pair<const bool*, int> order[] = {{&TWordOpen, WordTestKind},
                                                 {&TAntOpen, AntonymTestKind},
                                                 {&TSynOpen, SynonymTestKind},
                                                 {&TSntOpen, SentenceTestKind}};
    for (const auto& [open, kind] : order)
        if (*open) windows_.CloseTestWindow(kind);
}

void TestSetRun::BookCurrentItem() {
    if (TestSetItem < 1 || TestSetItem > MaxTestItems) return;
    testItems_[TestSetItem].Result = TestSetItemRight ? 1 : TestSetItemDone ? 2 : 0;
}

// A language is chosen when the list's text, the name of its language, is not blank.
bool TestSetRun::LangChosen(int list) {
    const int pos = windows_.LangListIndex(list);
    if (pos < 0 || pos >= LangCount || pos + 1 > LangNameRows || !ValidUiLang()) return false;
    return !IsBlank(LangName[pos + 1][UiLang]);
}

} // namespace lex
