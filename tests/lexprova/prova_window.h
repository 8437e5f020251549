// Support for the test program's window tests: a fresh copy of the fixture program folder
// per test, the program's state reset, the test menu started on it, and a test window of
// the tests' own (TfrmTProbe) built on the frame, plugged in at the kinds' creation points.
#pragma once

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "code_page.h"
#include "colours.h"
#include "combo_items.h"
#include "core_state.h"
#include "form_pos.h"
#include "identity.h"
#include "ini_file.h"
#include "message_box.h"
#include "qt_host.h"
#include "temp_dir.h"
#include "test_menu.h"
#include "test_state.h"
#include "test_window.h"
#include "test_windows.h"
#include "ui_texts.h"

namespace lextest {

// The fixture folder: English (A) and Russian (B) texts, dictionaries and sentences, and
// one test set.
inline const std::string kProvaFixture = std::string(LEX_TEST_DATA_DIR) + "/lexprova";

inline lex::QtHost& TestHost() {
    static lex::QtHost host;
    return host;
}

// The windows of the program still open at the end of a test (test windows, the menu).
inline void DestroyProgramWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::vector<lex::Form*> open;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<lex::Form*>(top)) open.push_back(form);
    for (lex::Form* form : open)
        delete form;
}

// A test window of the word-test kind for the frame's tests. Its questions are made up:
// question n is "q<n>" with the answer "a<n>" among the choices "a<n>" and "b<n>"; it asks
// in SrcLang and takes its answer in TgtLang (cbWord2), or in SrcLang when built as one of
// the one-language kinds.
class TfrmTProbe : public lex::TTestWindow {
  public:
    struct Draw {
        int question; // 0: none could be drawn
        int srcLang;
        int tgtLang;
    };

    TfrmTProbe(const Design& design, bool& openFlag, lex::TFormPos& kept, bool answerInTarget)
        : TTestWindow(design, openFlag, kept), answerInTarget_(answerInTarget) {
        setObjectName(QStringLiteral("frmTProbe"));
        lblWord = MakeOwnLabel("lblWord", 128, 56);
        cbWord2 = MakeCombo("cbWord2", 125, 75, 236, 11);
        RunFormCreate();
    }

    QLabel* lblWord = nullptr;
    QComboBox* cbWord2 = nullptr;

    // When set, no question can be drawn.
    static inline bool NoQuestions = false;
    // Every draw of every probe window, in order.
    static inline std::vector<Draw> Draws;
    int next = 0;
    std::string answer;

    // Chooses the choice that begins with letter ('a' right, 'b' wrong) and checks it.
    void Answer(char letter) {
        for (int i = 0; i < cbWord2->count(); ++i)
            if (lex::ItemBytes(cbWord2, i).front() == letter) cbWord2->setCurrentIndex(i);
        QTest::mouseClick(btnCheck, Qt::LeftButton);
    }

  protected:
    std::string TitleText() const override {
        return lex::ProgName + " " + lex::Msg(7) + " " + lex::Msg(4);
    }
    std::string TypeLabelText() const override { return lex::Msg(7) + " " + lex::Msg(22); }
    std::string AnotherText() const override { return lex::Msg(13); }
    void BuildOwnTexts() override { SetUiFont(lblWord); }
    void SetAnswerFonts() override { SetLangFont(cbWord2, AnswerLang()); }
    int AnswerLang() const override { return answerInTarget_ ? lex::TgtLang : lex::SrcLang; }
    int AnswerComboLang(const QString& name) const override {
        return name == QLatin1String("cbWord2") ? AnswerLang() : 0;
    }

    void GenRec() override {
        answer.clear();
        if (NoQuestions) {
            Draws.push_back({0, lex::SrcLang, lex::TgtLang});
            ReportNoQuestion();
            return;
        }
        ++next;
        Draws.push_back({next, lex::SrcLang, lex::TgtLang});
        const std::string n = std::to_string(next);
        answer = "a" + n;
        SetLabelText(lblWord, "q" + n, lex::SrcLang);
        cbWord2->clear();
        lex::AddSortedItem(cbWord2, QString(), std::string());
        for (const std::string& choice : {"b" + n, answer})
            lex::AddSortedItem(cbWord2, QString::fromStdString(choice), choice);
        cbWord2->setCurrentIndex(0);
        ShowAnswering();
    }

    Verdict JudgeAnswer() override {
        return {lex::TextBytes(cbWord2) == answer && !answer.empty(), " " + answer, answer};
    }

  private:
    bool answerInTarget_;
};

// The designs of the probe as each kind of window.
inline lex::TTestWindow::Design WordDesign() {
    return {.width = 804, .height = 152, .stayOnTop = true, .sizesToControls = true};
}
inline lex::TTestWindow::Design SynonymDesign() {
    return {.width = 804, .height = 147, .stayOnTop = true, .marksBeforeRunTest = true};
}

// Plugs the probe in at the creation points of the word and synonym tests.
inline void PlugInProbes() {
    lex::MakeTWord = []() -> lex::Form* {
        return new TfrmTProbe(WordDesign(), lex::TWordOpen, lex::TWordPos, true);
    };
    lex::MakeTSyn = []() -> lex::Form* {
        return new TfrmTProbe(SynonymDesign(), lex::TSynOpen, lex::TSynPos, false);
    };
}

// Everything a run of the program starts with.
inline void ResetTestProgram() {
    DestroyProgramWindows();
    lex::ResetCoreState();
    lex::MessageBox::Reset();
    lex::MakeTWord = lex::MakeTSnt = lex::MakeTSyn = lex::MakeTAnt = lex::MakeTestSet = nullptr;
    TfrmTProbe::NoQuestions = false;
    TfrmTProbe::Draws.clear();
    lex::SetHost(&TestHost());
}

// Waits until the window holds the focus (activation is reported asynchronously).
inline bool WaitForFocus(QWidget* w) {
    return QTest::qWaitFor(
        [w] { return w->windowHandle() && QGuiApplication::focusWindow() == w->windowHandle(); });
}

// A program folder copied from the fixture, with the program started under exeName in it.
class ProvaFolder {
  public:
    explicit ProvaFolder(const std::string& exeName = "Lexprovaenru") {
        dir.CopyFrom(kProvaFixture);
        ResetTestProgram();
        lex::ExecutablePath = dir.Folder() + exeName;
    }
    ~ProvaFolder() { DestroyProgramWindows(); }

    // The test menu, created (its creation handler loads everything), shown and active.
    lex::TfrmTestMenu* Start() {
        auto* w = new lex::TfrmTestMenu;
        w->show();
        w->activateWindow();
        if (!WaitForFocus(w)) qWarning("the window did not become active");
        return w;
    }

    std::string Settings() const { return dir.Read("Lexdualenru.INI"); }
    bool HasSettingsFile() const { return dir.Exists("Lexdualenru.INI"); }

    TempDir dir;
};

inline QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// The bytes of a text in Russian's code page.
inline std::string Russian(const char* utf8) {
    return lex::EncodeText(QString::fromUtf8(utf8), 204);
}

// Clicks the close button of a window's own title bar.
inline void ClickClose(lex::Form& w) {
    QTest::mouseClick(&w, Qt::LeftButton, {}, w.closeButtonRect().center());
}

// Presses and releases the mouse on the title bar: the start of a move that drops the
// window where it was.
inline void MoveInPlace(lex::Form& w) {
    const QPoint title = w.titleBarRect().center();
    QTest::mousePress(&w, Qt::LeftButton, {}, title);
    QTest::mouseRelease(&w, Qt::LeftButton, {}, title);
}

// Drags the bottom-right corner of a sizeable window by (dx, dy).
inline void DragCorner(lex::Form& w, int dx, int dy) {
    const QPoint corner(w.width() - 2, w.height() - 2);
    QTest::mousePress(&w, Qt::LeftButton, {}, corner);
    QTest::mouseMove(&w, corner + QPoint(dx, dy));
    QTest::mouseRelease(&w, Qt::LeftButton, {}, corner + QPoint(dx, dy));
}

// Chooses item index of a closed combo box with one key, as a user does: a single change
// of the box.
inline void Choose(QComboBox* combo, int index) {
    combo->setFocus();
    combo->setCurrentIndex(index > 0 ? index - 1 : 1);
    QTest::keyClick(combo, index > 0 ? Qt::Key_Down : Qt::Key_Up);
}

inline QImage IconImage(const QIcon& icon) {
    return icon.pixmap(QSize(30, 20)).toImage();
}

// The probe window of the word test, or null.
inline TfrmTProbe* WordProbe() {
    return dynamic_cast<TfrmTProbe*>(lex::frmTWord.data());
}

} // namespace lextest
