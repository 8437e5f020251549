/*
 * Checks the Qt side of the host: the fatal message, the settings file, the event queue and the
 * font list. The message box queue and the exit hook are static, so init resets the first and
 * cleanup removes the second.
 */
#include <QFontDatabase>
#include <QtTest>

#include "host.h"
#include "message_box.h"
#include "qt_host.h"
#include "temp_dir.h"

using lex::MessageBox;

class QtHostTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { MessageBox::Reset(); }
    // The hook holds a reference to a local variable of the test that set it, so it must not
    // outlive that test.
    void cleanup() { lex::QtHost::SetExitHook({}); }
    void fatalMessageIsShownThenTheProgramEnds();
    void settingsAreTheIniFile();
    void pendingMessagesAreProcessed();
    void installedFontsComeFromTheFontDatabase();
};

void QtHostTest::fatalMessageIsShownThenTheProgramEnds() {
    std::vector<int> exits;
    // The hook stands in for the end of the process, which would otherwise take the test run with
    // it.
    lex::QtHost::SetExitHook([&exits](int code) {
        // The box was acknowledged before the program ends.
        QCOMPARE(MessageBox::Records().size(), size_t(1));
        // A failed check above leaves only the lambda. The code is then not recorded, and the
        // comparison of exits fails too.
        exits.push_back(code);
    });
    MessageBox::SetNextAnswer(MessageBox::Answer::Ok);
    lex::QtHost host;
    host.ShowFatalMessage("The font \"Loma\" is not installed. See README.TXT");
    QCOMPARE(exits, std::vector<int>{0});
    QCOMPARE(MessageBox::Records()[0].kind, MessageBox::Kind::Message);
    QCOMPARE(MessageBox::Records()[0].text,
             QStringLiteral("The font \"Loma\" is not installed. See README.TXT"));
}

void QtHostTest::settingsAreTheIniFile() {
    lextest::TempDir dir;
    lex::QtHost host;
    auto ini = host.OpenSettings(dir.File("Lexdualennl.INI"));
    // Opening alone must not create the file; the first write does.
    QVERIFY(!dir.Exists("Lexdualennl.INI"));
    ini->WriteInteger("Lexdualennl", "Lang", 2);
    QCOMPARE(QByteArray::fromStdString(dir.Read("Lexdualennl.INI")),
             QByteArray("[Lexdualennl]\r\nLang=2\r\n"));
    // A second object reads the value back from disk, with the names in other case.
    QCOMPARE(host.OpenSettings(dir.File("Lexdualennl.INI"))->ReadInteger("LEXDUALENNL", "lang", 0),
             2);
}

void QtHostTest::pendingMessagesAreProcessed() {
    bool delivered = false;
    // A queued call is only posted as an event, so the flag stays false until ProcessMessages
    // handles the queue.
    QMetaObject::invokeMethod(
        this, [&delivered] { delivered = true; }, Qt::QueuedConnection);
    lex::QtHost host;
    host.ProcessMessages();
    QVERIFY(delivered);
}

void QtHostTest::installedFontsComeFromTheFontDatabase() {
    lex::QtHost host;
    const std::vector<std::string> fonts = host.InstalledFonts();
    QCOMPARE(fonts.size(), size_t(QFontDatabase::families().size()));
    // Needs DejaVu Sans on the machine that runs the test.
    QVERIFY(std::find(fonts.begin(), fonts.end(), "DejaVu Sans") != fonts.end());
}

QTEST_MAIN(QtHostTest)
#include "qt_host_test.moc"
