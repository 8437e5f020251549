/*
 * Provokes three startup-style failures and compares the full text of the recorded message box
 * with the expected one. init resets the program's global state and points it at a fresh folder
 * with a non-ASCII name; cleanup undoes this. The tests write their own input, queue an Ok answer,
 * run the failing call and then read MessageBox::Records(). Dictionary and settings errors go
 * through RunGuarded, which returns false; the font check returns false by itself and asks the
 * host to exit.
 */
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "application.h"
#include "core_state.h"
#include "dictionary.h"
#include "form_pos.h"
#include "identity.h"
#include "ini_file.h"
#include "languages.h"
#include "logs.h"
#include "message_box.h"
#include "qt_host.h"
#include "temp_dir.h"
#include "ui_texts.h"

using lex::MessageBox;

// The error box and the missing-font message say where, each text in its own encoding:
// file names as the system names them (UTF-8), a file's bytes in its language's code page.
class ErrorPlacesTest : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void loadErrorNamesFileAndLine();
    void storedBoundsErrorNamesTheSettingsLine();
    void missingFontMessageShowsThePathAndTheFontNames();

  private:
    // A program folder whose name is not ASCII.
    std::string Folder() const { return dir_->File("Słownik Словарь") + "/"; }
    // Made by init and released by cleanup, so Folder() may be used only between the two.
    std::unique_ptr<lextest::TempDir> dir_;
};

void ErrorPlacesTest::init() {
    MessageBox::Reset();
    lex::ResetCoreState();
    lex::SetLogPaths("", "");
    dir_ = std::make_unique<lextest::TempDir>();
    // An ofstream does not create missing folders, so this one must exist before a test writes
    // into it.
    std::filesystem::create_directory(Folder());
    lex::ExePath = Folder();
    lex::LangCount = lex::NumLangs;
    lex::LangA = 1;
    // Language 11 is the one whose texts the tests write in Windows-1251 bytes.
    lex::LangB = 11;
    lex::UiLang = 1;
    lex::FontCharset[11] = 204;
}

void ErrorPlacesTest::cleanup() {
    // The font test's hook refers to a vector local to that test. Clearing it here also covers a
    // failed check, which leaves the test early.
    lex::QtHost::SetExitHook({});
    lex::ResetCoreState();
    dir_.reset();
}

void ErrorPlacesTest::loadErrorNamesFileAndLine() {
    const std::string path = Folder() + "Lexmoria.D11";
    {
        // The inner block closes the stream, so all bytes are in the file before it is loaded.
        std::ofstream out(path, std::ios::binary);
        out << "#R:2\r\n"
            << "\xE4\xEE\xEC\x11\xE1\xE2\r\n"; // "дом" with the word type "бв", in Windows-1251
    }
    lex::DictFileNames[11] = path;
    MessageBox::SetNextAnswer(MessageBox::Answer::Ok);
    QVERIFY(!lex::RunGuarded([] { lex::LoadDictionary(11); }));
    QCOMPARE(MessageBox::Records().size(), size_t(1));
    QCOMPARE(MessageBox::Records()[0].text,
             QString::fromUtf8(path) +
                 QStringLiteral(", line 2: '\u0431\u0432' is not a valid integer value."));
}

void ErrorPlacesTest::storedBoundsErrorNamesTheSettingsLine() {
    lex::IniFileName = Folder() + "Lexdualenru.INI";
    {
        std::ofstream out(lex::IniFileName, std::ios::binary);
        out << "[Lexdualenru]\r\nLang=1\r\n[Lexlistaenru]\r\n; bounds\r\n"
            << "ListMenu=10,20,\xC3\xA9t\xC3\xA9,400\r\n"; // typed in a UTF-8 editor
    }
    // Names the section that holds ListMenu, which is not the first one in the file.
    lex::ProgName = "Lexlistaenru";
    lex::IniFile = std::make_unique<lex::TIniFile>(lex::IniFileName);
    lex::TFormPos pos;
    MessageBox::SetNextAnswer(MessageBox::Answer::Ok);
    QVERIFY(!lex::RunGuarded([&pos] { lex::ReadFormPos("ListMenu", pos); }));
    QCOMPARE(MessageBox::Records().size(), size_t(1));
    QCOMPARE(MessageBox::Records()[0].text,
             QString::fromUtf8(lex::IniFileName) +
                 QStringLiteral(", line 5: '\u00E9t\u00E9' is not a valid integer value."));
}

void ErrorPlacesTest::missingFontMessageShowsThePathAndTheFontNames() {
    std::vector<int> exits;
    lex::QtHost::SetExitHook([&exits](int code) { exits.push_back(code); });
    lex::QtHost host;
    lex::SetHost(&host);
    for (int L = 1; L <= lex::NumLangs; ++L)
        lex::FontName[L] = "DejaVu Sans";
    // Only this language gets a font that is not installed, so the message must list this one
    // name. The others rely on DejaVu Sans being present.
    lex::FontName[11] = "\xD8\xF0\xE8\xF4\xF2"; // "Шрифт" in Windows-1251
    MessageBox::SetNextAnswer(MessageBox::Answer::Ok);
    QVERIFY(!lex::CheckFonts());
    lex::SetHost(nullptr);
    // One exit request with code 0, no second one.
    QCOMPARE(exits, std::vector<int>{0});
    QCOMPARE(MessageBox::Records().size(), size_t(1));
    QCOMPARE(
        MessageBox::Records()[0].text,
        QStringLiteral("The following font(s) are not installed:-\r\n\u0428\u0440\u0438\u0444\u0442"
                       "\r\nCheck ") +
            QString::fromUtf8(Folder()) + QStringLiteral("README.TXT for further details"));
}

QTEST_MAIN(ErrorPlacesTest)
#include "error_places_test.moc"
