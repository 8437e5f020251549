/*
 * Plays a whole program run on a settings file: the start-up steps in Start, then ShutdownWrite,
 * then a look at the file. The steps pass their results on through global variables of the core,
 * so init and cleanup reset them around each test. The host must be set before Start, as the
 * settings are opened through it.
 */
#include <QtTest>

#include "core_state.h"
#include "form_pos.h"
#include "identity.h"
#include "qt_host.h"
#include "temp_dir.h"

// The start-up and shutdown steps of the settings on a real settings file.
class SettingsShutdownTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        lex::ResetCoreState();
        lex::SetHost(&host_);
    }
    void cleanup() {
        lex::SetHost(nullptr);
        lex::ResetCoreState();
    }
    void unchangedRunCreatesNoFile();
    void shutdownKeepsWhatOthersWrote();

  private:
    // The order matters: the identity comes from the executable's path, the settings step needs
    // that identity to find its file, and the start values can be noted only once the settings are
    // in.
    void Start(const lextest::TempDir& dir, const char* name) {
        lex::ExecutablePath = dir.File(name);
        lex::IdentityStep();
        lex::SettingsStep();
        lex::SaveStartValues();
    }
    lex::QtHost host_;
};

void SettingsShutdownTest::unchangedRunCreatesNoFile() {
    lextest::TempDir dir;
    Start(dir, "Lexlistafrde");
    // There is no file yet, so these values come from the program name: "frde" gives 4 and 3, and
    // the interface language equals the first of the pair.
    QCOMPARE(lex::UiLang, 4);
    QCOMPARE(lex::LangA, 4);
    QCOMPARE(lex::LangB, 3);
    lex::TFormPos pos;
    lex::ReadFormPos("ListMenu", pos);
    lex::ShutdownWrite(false, 1, 2, 3, 4, lex::ListMenuPos, "ListMenu");
    // The file name differs from the program name: Lexlistafrde uses Lexdualfrde.INI. A single key
    // written at shutdown would have created it.
    QVERIFY(!dir.Exists("Lexdualfrde.INI"));
}

void SettingsShutdownTest::shutdownKeepsWhatOthersWrote() {
    lextest::TempDir dir;
    dir.Write("Lexdualennl.INI", "; shared by both programs\r\n"
                                 "[Lexdualennl]\r\n"
                                 "Lang=2\r\n"
                                 "LangA=1\r\n"
                                 "LangB=2\r\n"
                                 "\r\n"
                                 "[Lexlistaennl]\r\n"
                                 "ListMenu=100,50,640,480\r\n");
    Start(dir, "Lexlistaennl");
    lex::ReadFormPos("ListMenu", lex::ListMenuPos);
    QCOMPARE(lex::ListMenuPos.Width, 640);
    // Meanwhile the test program of the pair ends and writes its keys.
    {
        // Opened and released within the block, so the other program is finished before this one
        // shuts down.
        auto other = host_.OpenSettings(lex::IniFileName);
        other->WriteString("Lexprovaennl", "TestMenu", "0,0,900,500");
        other->WriteInteger("Lexdualennl", "Lang", 11);
    }
    // Passes the same four numbers as in the file. The TestMenu section must survive, so shutdown
    // may not write back the file as it was at start. Lang is a key of both programs: the 11
    // written meanwhile gives way to the 2 of this run.
    lex::ShutdownWrite(true, 100, 50, 640, 480, lex::ListMenuPos, "ListMenu");
    QCOMPARE(QByteArray::fromStdString(dir.Read("Lexdualennl.INI")),
             QByteArray("; shared by both programs\r\n"
                        "[Lexdualennl]\r\n"
                        "Lang=2\r\n"
                        "LangA=1\r\n"
                        "LangB=2\r\n"
                        "\r\n"
                        "[Lexlistaennl]\r\n"
                        "ListMenu=100,50,640,480\r\n"
                        "[Lexprovaennl]\r\n"
                        "TestMenu=0,0,900,500\r\n"));
}

QTEST_GUILESS_MAIN(SettingsShutdownTest)
#include "settings_shutdown_test.moc"
