// How the test menu and a test-set run open the four test windows and the test-set window:
// one creation point per kind, the window of each kind while it exists, and the one way a
// window is asked for (created when its kind is not open, then shown).
//
// A kind's window plugs in at its creation point in test_windows.cpp, for example
//     WindowMaker MakeTWord = [] () -> Form* { return new TfrmTWord; };
// A kind whose creation point is empty has no window: asking for it opens nothing.
#pragma once

#include <QPointer>

#include "form.h"

namespace lex {

// The kinds, numbered as the items of a test set name them (the test-set window has no
// item number).
enum class TestKind { Word = 1, Sentence = 2, Synonym = 3, Antonym = 4, TestSet = 5 };

// Creates the window of a kind, owned by the application (no parent); its creation handler
// runs inside and may already have closed the window again.
using WindowMaker = Form* (*)();
extern WindowMaker MakeTWord, MakeTSnt, MakeTSyn, MakeTAnt, MakeTestSet;

// The window of each kind while it exists; a closed window leaves its variable once it is
// destroyed. A bare test window (created while a run's item was answered or stopped) is
// never held here.
extern QPointer<Form> frmTWord, frmTSnt, frmTSyn, frmTAnt, frmTestSet;

// Asks for the window of a kind: when its open flag is clear, the window is created
// through its creation point into its variable; then the window is shown and brought to
// the front, unless it closed itself while it was being created. An open window is only
// brought to the front: it is not set up again.
void ShowTestWindow(TestKind kind);

} // namespace lex
