#include "test_windows.h"

#include "prev_inst.h"
#include "test_set.h"
#include "test_state.h"
#include "test_window.h"
#include "tsnt.h"
#include "tsyn_ant.h"
#include "tword.h"

namespace lex {

// The creation points. The windows of the tests and of the test sets plug in here.
WindowMaker MakeTWord = []() -> Form* { return new TfrmTWord; };
WindowMaker MakeTSnt = []() -> Form* { return new TfrmTSnt; };
WindowMaker MakeTSyn = []() -> Form* { return new TfrmTSyn; };
WindowMaker MakeTAnt = []() -> Form* { return new TfrmTAnt; };
WindowMaker MakeTestSet = []() -> Form* { return new TfrmTestSet; };

QPointer<Form> frmTWord, frmTSnt, frmTSyn, frmTAnt, frmTestSet;

namespace {

struct KindSlot {
    WindowMaker& make;
    bool& open;
    QPointer<Form>& window;
};

KindSlot Slot(TestKind kind) {
    switch (kind) {
    case TestKind::Word:
        return {MakeTWord, TWordOpen, frmTWord};
    case TestKind::Sentence:
        return {MakeTSnt, TSntOpen, frmTSnt};
    case TestKind::Synonym:
        return {MakeTSyn, TSynOpen, frmTSyn};
    case TestKind::Antonym:
        return {MakeTAnt, TAntOpen, frmTAnt};
    case TestKind::TestSet:
        break;
    }
    return {MakeTestSet, TestSetOpen, frmTestSet};
}

} // namespace

void ShowTestWindow(TestKind kind) {
    KindSlot slot = Slot(kind);
    Form* shown = slot.window;
    if (!slot.open) {
        if (!slot.make) return;
        Form* made = slot.make();
        if (!made) return;
        auto* test = qobject_cast<TTestWindow*>(made);
        // A bare window is shown as it is, apart from the window of its kind: it is not
        // kept in the kind's variable, so the next request makes a window of its own.
        if (!test || !test->Bare()) slot.window = made;
        // A window that closed itself while it was being created (no question could be
        // drawn during a run) is not shown.
        if (test && test->Closed()) return;
        shown = made;
    }
    if (!shown) return;
    shown->show();
    BringWindowForward(shown);
}

} // namespace lex
