// Support for the word-list window tests: a fresh copy of the fixture program folder per
// test, the core and list state reset, and the window started on it.
#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "about.h"
#include "code_page.h"
#include "core_state.h"
#include "detail_lines.h"
#include "form_pos.h"
#include "identity.h"
#include "ini_file.h"
#include "list_menu.h"
#include "message_box.h"
#include "qt_host.h"
#include "search.h"
#include "system_services.h"
#include "temp_dir.h"
#include "word_list.h"

namespace lextest {

// The fixture folder: English (A) and Russian (B) texts and dictionaries.
inline const std::string kListFixture = std::string(LEX_TEST_DATA_DIR) + "/lexlista";

inline lex::QtHost& TestHost() {
    static lex::QtHost host;
    return host;
}

// Everything a run of the program starts with.
inline void ResetListProgram() {
    lex::ResetCoreState();
    lex::ResetWordList();
    lex::ResetDetailLines();
    lex::MessageBox::Reset();
    lex::AboutOpen = false;
    lex::frmAbout = nullptr;
    lex::SetFarEastLocale(false);
    lex::SetHost(&TestHost());
}

// Waits until the window holds the focus (activation is reported asynchronously).
inline bool WaitForFocus(QWidget* w) {
    return QTest::qWaitFor(
        [w] { return w->windowHandle() && QGuiApplication::focusWindow() == w->windowHandle(); });
}

// A program folder copied from the fixture, with the program started under exeName in it.
class ListFolder {
  public:
    explicit ListFolder(const std::string& exeName = "Lexlistaenru") {
        dir.CopyFrom(kListFixture);
        ResetListProgram();
        lex::ExecutablePath = dir.Folder() + exeName;
    }

    // The window, created (its creation handler loads everything), shown and active.
    std::unique_ptr<lex::TfrmListMenu> Start() {
        auto w = std::make_unique<lex::TfrmListMenu>();
        w->show();
        w->activateWindow();
        if (!WaitForFocus(w.get())) qWarning("the window did not become active");
        return w;
    }

    std::string Setting(const std::string& section, const std::string& key) const {
        lex::TIniFile ini(dir.File("Lexdualenru.INI"));
        return ini.ReadString(section, key, "<none>");
    }
    bool HasSettingsFile() const { return dir.Exists("Lexdualenru.INI"); }

    TempDir dir;
};

inline QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// The texts of the 33 detail boxes.
inline std::vector<QString> Boxes(const lex::TfrmListMenu& w) {
    std::vector<QString> out;
    for (int n = 1; n <= lex::VisibleDetailLines; ++n)
        out.push_back(w.edLangB[n]->text());
    return out;
}

// The headwords the grid lists (up to the first empty row).
inline QStringList GridRows(const lex::TfrmListMenu& w) {
    QStringList rows;
    for (int r = 0; r < w.sgLangA->rowCount() && !w.sgLangA->Cell(r).isEmpty(); ++r)
        rows << w.sgLangA->Cell(r);
    return rows;
}

inline QString Blanks(int n) {
    return QString(n, QLatin1Char(' '));
}

// Types into the start box as a user does, after emptying it.
inline void TypeStart(lex::TfrmListMenu& w, const QString& text) {
    w.edStart->setFocus();
    w.edStart->selectAll();
    QTest::keyClick(w.edStart, Qt::Key_Backspace);
    // One key per character, also for letters outside Latin-1.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, w.edStart, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Chooses item index of a closed combo box with the keyboard, as a user does.
inline void Choose(QComboBox* combo, int index) {
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

// Runs a search through a new search window: types the pattern and presses its button
// (or its cancel button).
inline void Search(lex::TfrmListMenu& w, const QString& pattern, bool cancel = false) {
    QTimer::singleShot(0, [pattern, cancel] {
        auto* search = qobject_cast<lex::TfrmSearch*>(QApplication::activeModalWidget());
        if (!search) return;
        search->edSearch->selectAll();
        QTest::keyClick(search->edSearch, Qt::Key_Backspace);
        QTest::keyClicks(search->edSearch, pattern);
        QTest::mouseClick(cancel ? search->BitBtn1 : search->btnSearch, Qt::LeftButton);
    });
    QTest::mouseClick(w.btnSearch, Qt::LeftButton);
}

// Clicks the close button of a window's own title bar.
inline void ClickClose(lex::Form& w) {
    QTest::mouseClick(&w, Qt::LeftButton, {}, w.closeButtonRect().center());
}

} // namespace lextest
