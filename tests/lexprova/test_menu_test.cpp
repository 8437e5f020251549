// The test menu: its design, the start-up with and without sentence files and test sets,
// the test buttons and the windows they open or bring forward, the interface-language
// switch, the errors met during start-up and what the settings file holds after each kind
// of shutdown.
#include <QToolTip>
#include <filesystem>
#include <random>

#include "dictionary.h"
#include "file_search.h"
#include "languages.h"
#include "prova_window.h"
#include "random_below.h"
#include "rounded_region.h"
#include "score_text.h"
#include "sentences.h"
#include "splash.h"

using lex::TfrmTestMenu;
using lextest::ProvaFolder;
using lextest::TfrmTProbe;
using lextest::Utf8;

namespace fs = std::filesystem;

namespace {

// A change of the desktop's colour scheme as a running program sees it: the application's
// palette changes and every widget is told (the test runner's application, outside its
// event loop, does not tell them itself).
void SetDesktopScheme(const QPalette& scheme) {
    // The palette goes in first, so that a widget asking QApplication::palette() while it handles
    // the event below already reads the new colours.
    QApplication::setPalette(scheme);
    // One event on the stack serves every widget: sendEvent delivers it at once and does not take
    // ownership, unlike postEvent.
    QEvent changed(QEvent::ApplicationPaletteChange);
    for (QWidget* w : QApplication::allWidgets())
        QCoreApplication::sendEvent(w, &changed);
}

} // namespace

// Each test builds its own ProvaFolder, which resets the program's state, so no test relies on one
// that ran before it. A slot with a partner ending in _data runs once per row, with a new folder
// each time. A failed check returns from the test at that point, so whatever has to be undone must
// be undone by a destructor or by cleanup.
class TestMenuTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs after every test and every row, passed or failed. The test's ProvaFolder has gone out
    // of scope by then and has destroyed the windows itself; this pass takes any that are left,
    // and finding none is fine.
    void cleanup() { lextest::DestroyProgramWindows(); }
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void startsWithoutSettingsFile();
    void sentenceButtons_data();
    void sentenceButtons();
    void testSetButton_data();
    void testSetButton();
    void generatorSeededFromTheClock();
    void storedBoundsGiveTheSize();
    void missingFontEndsBeforeTheSettings();
    void startUpErrorsLeaveAUsableWindow_data();
    void startUpErrorsLeaveAUsableWindow();
    void buttonsSetTheLanguages_data();
    void buttonsSetTheLanguages();
    void openWindowIsBroughtForward();
    void kindsWithoutAWindowOpenNothing();
    void interfaceLanguageSwitch();
    void interfaceLanguageOutsideThePair();
    void sameLanguageTwice();
    void hintWithoutPlaceholder();
    void activationRebuildsTheScore();
    void windowColourFollowsTheDesktopScheme();
    void settingsAfterShutdown_data();
    void settingsAfterShutdown();
    void switchOverwritesTheListProgramsPair();
    void unwritableSettingsStillEnd();
};

// Each row gives a control's object name and its geometry within its parent. The paired buttons
// form two columns, 0 to 361 and 376 to 739 (376 + 363), and btnTestSet spans both with its width
// of 739.
void TestMenuTest::controlsStandAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("btnLang") << "btnLang" << QRect(80, 0, 41, 35);
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(120, 0, 41, 25);
    QTest::newRow("BitBtn11") << "BitBtn11" << QRect(520, 0, 41, 25);
    QTest::newRow("Image1") << "Image1" << QRect(120, 24, 32, 32);
    QTest::newRow("Image11") << "Image11" << QRect(520, 24, 32, 32);
    QTest::newRow("ImageA") << "ImageA" << QRect(168, 72, 32, 32);
    QTest::newRow("ImageB") << "ImageB" << QRect(536, 72, 32, 32);
    QTest::newRow("btnTest12") << "btnTest12" << QRect(0, 112, 361, 25);
    QTest::newRow("btnTest21") << "btnTest21" << QRect(376, 112, 363, 25);
    QTest::newRow("btnTestSyn1") << "btnTestSyn1" << QRect(0, 152, 361, 25);
    QTest::newRow("btnTestSyn2") << "btnTestSyn2" << QRect(376, 152, 363, 25);
    QTest::newRow("btnTestAnt1") << "btnTestAnt1" << QRect(0, 192, 361, 25);
    QTest::newRow("btnTestAnt2") << "btnTestAnt2" << QRect(376, 192, 363, 25);
    QTest::newRow("btnTestSent1") << "btnTestSent1" << QRect(0, 232, 361, 25);
    QTest::newRow("btnTestSent2") << "btnTestSent2" << QRect(376, 232, 363, 25);
    QTest::newRow("btnTestSet") << "btnTestSet" << QRect(0, 264, 739, 25);
    QTest::newRow("Image0") << "Image0" << QRect(703, 316, 32, 32);
}

// Looks the controls up by object name, so renaming one in the menu fails its row here even if it
// has not moved.
void TestMenuTest::controlsStandAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    ProvaFolder folder;
    TfrmTestMenu* w = folder.Start();
    // findChild gives null when no child has the name; the check after it ends the row before the
    // pointer is used.
    auto* control = w->client()->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    // These are the outer measures of the window, borders included, at the designed size; with no
    // settings file in the folder nothing else sets them.
    QCOMPARE(w->size(), QSize(751, 390));
    QCOMPARE(w->borderWidth(), 2);
    QCOMPARE(w->mask(), lex::RoundedRectRegion(751, 390, 15, 15));
    // The labels start where the design has them.
    QCOMPARE(w->lblLang->pos(), QPoint(8, 8));
    QCOMPARE(w->Score->pos(), QPoint(0, 305));
    QCOMPARE(w->lblRecords->pos(), QPoint(0, 331));
    // Only the right edge is compared, so the check holds whatever width the text gives the label.
    // QRect::right() is left + width - 1: with the last client column at clientWidth - 1, three
    // columns stay free beside the label.
    QCOMPARE(w->lblNotice->geometry().right(), w->clientWidth() - 4);
}

// The folder has no settings file, so all values checked here are the ones the program falls back
// on: texts in language 1, and the pair 1 and 11.
void TestMenuTest::startsWithoutSettingsFile() {
    ProvaFolder folder;
    TfrmTestMenu* w = folder.Start();
    QCOMPARE(lex::UiLang, 1);
    QCOMPARE(lex::LangA, 1);
    QCOMPARE(lex::LangB, 11);
    // No test has been asked for yet. The two languages stay 0 until a test button is clicked, as
    // buttonsSetTheLanguages shows.
    QCOMPARE(lex::SrcLang, 0);
    QCOMPARE(lex::TgtLang, 0);
    QCOMPARE(w->systemCaption(), QStringLiteral("Lexprovaenru Test Dictionary"));
    QCOMPARE(w->lblLang->text(), QStringLiteral("Language"));
    QCOMPARE(w->btnTest12->text(), QStringLiteral("Test - Vocabulary English=>Russian"));
    QCOMPARE(w->btnTest21->text(), QStringLiteral("Test - Vocabulary Russian=>English"));
    QCOMPARE(w->btnTestSyn1->text(), QStringLiteral("Test - Synonym - English"));
    QCOMPARE(w->btnTestSyn2->text(), QStringLiteral("Test - Synonym - Russian"));
    QCOMPARE(w->btnTestAnt1->text(), QStringLiteral("Test - Antonym - English"));
    QCOMPARE(w->btnTestAnt2->text(), QStringLiteral("Test - Antonym - Russian"));
    QCOMPARE(w->btnTestSent1->text(), QStringLiteral("Test - Sentences - English"));
    QCOMPARE(w->btnTestSent2->text(), QStringLiteral("Test - Sentences - Russian"));
    QCOMPARE(w->btnTestSet->text(), QStringLiteral("Test sets"));
    QCOMPARE(w->Score->text(), QStringLiteral("Test-Asked:0 Right:0 Wrong:0"));
    // The number in parentheses is the sum over the pair: 84 + 11 = 95.
    QCOMPARE(w->lblRecords->text(), QStringLiteral("Records:en:84,ru:11 (95)"));
    QCOMPARE(w->lblNotice->text(), QStringLiteral("(c) Lexmoria"));
    QCOMPARE(w->btnLang->toolTip(), QStringLiteral("Show the texts in Russian"));
    // The button carries the flag of the language it would switch to, not of the one in use: the
    // texts are in language 1, so it shows flag 11.
    QCOMPARE(lextest::IconImage(w->btnLang->icon()), lextest::IconImage(w->BitBtn[11]->icon()));
    QCOMPARE(w->ImageA->pixmap().toImage(), w->Image[1]->pixmap().toImage());
    QCOMPARE(w->ImageB->pixmap().toImage(), w->Image[11]->pixmap().toImage());
    QVERIFY(w->ImageA->pixmap().toImage() != w->ImageB->pixmap().toImage());
    QVERIFY(!w->Image0->pixmap().isNull());
    // The numbered flag buttons and images are neither visible nor enabled in this window, yet
    // they hold the pictures that btnLang, ImageA and ImageB are compared with above, so they have
    // to exist.
    for (int n = 1; n <= 11; ++n) {
        QVERIFY(!w->BitBtn[n]->isVisible() && !w->BitBtn[n]->isEnabled());
        QVERIFY(!w->Image[n]->isVisible() && !w->Image[n]->isEnabled());
    }
    for (QPushButton* b :
         {w->btnTest12, w->btnTest21, w->btnTestSyn1, w->btnTestSyn2, w->btnTestAnt1,
          w->btnTestAnt2, w->btnTestSent1, w->btnTestSent2, w->btnTestSet})
        QVERIFY(b->isVisible() && b->isEnabled());

    // Colours, fonts, the splash taken down, the cursor back.
    QCOMPARE(lex::ScoreColor, QColor(0, 128, 0));
    QCOMPARE(QColor(lex::FormColor), QApplication::palette().color(QPalette::Button));
    QCOMPARE(w->color(), lex::FormColor);
    QCOMPARE(w->Score->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    QCOMPARE(w->btnTest12->font().family(), QStringLiteral("DejaVu Sans"));
    QVERIFY(w->btnTest12->font().bold());
    QCOMPARE(w->btnTest12->font().pixelSize(), 11);
    QCOMPARE(w->lblRecords->font().pixelSize(), 9);
    QVERIFY(!lex::SplashShown);
    QVERIFY(!w->InCreate);
    QVERIFY(!w->Moved);
    // Null means that the stack of override cursors is empty: each busy cursor set during the
    // start-up has been taken back.
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(lex::SavedLang, 1);
    QCOMPARE(lex::SavedLangB, 11);
    // The counts are indexed by language number, so 1 is A and 11 is B. They depend on the
    // sentence files of the fixture and change with them.
    QCOMPARE(lex::SentCount[1], 3);
    QCOMPARE(lex::SentCount[11], 2);
    QVERIFY(lex::MessageBox::Records().empty());

    // Nothing was changed during the run, so ending the program leaves no settings file behind;
    // settingsAfterShutdown covers the runs that do write one.
    lextest::ClickClose(*w);
    QVERIFY(w->Terminated());
    QVERIFY(!folder.HasSettingsFile());
}

// Each sentence file can be in one of four states, set up before the start. A button is expected
// only for "file"; the other three must hide it without touching the button of the other language.
void TestMenuTest::sentenceButtons_data() {
    QTest::addColumn<QString>("english"); // the file of A: "file", "none", "empty", "folder"
    QTest::addColumn<QString>("russian");
    QTest::addColumn<bool>("sent1");
    QTest::addColumn<bool>("sent2");
    QTest::newRow("both") << "file"
                          << "file" << true << true;
    QTest::newRow("only B") << "none"
                            << "file" << false << true;
    QTest::newRow("only A") << "file"
                            << "none" << true << false;
    QTest::newRow("neither") << "none"
                             << "none" << false << false;
    QTest::newRow("empty A") << "empty"
                             << "file" << false << true;
    QTest::newRow("folder B") << "file"
                              << "folder" << true << false;
}

// Sets up both sentence files as the row says, starts the menu and compares both buttons, so a
// fault that swaps the two languages shows in the rows where they differ.
void TestMenuTest::sentenceButtons() {
    QFETCH(QString, english);
    QFETCH(QString, russian);
    QFETCH(bool, sent1);
    QFETCH(bool, sent2);
    ProvaFolder folder;
    // Ties each state to its file: the two digits at the end of the name are the language number,
    // 01 for A and 11 for B.
    const std::pair<QString, const char*> files[] = {{english, "Lexmoria.S01"},
                                                     {russian, "Lexmoria.S11"}};
    for (const auto& [how, name] : files) {
        // The fixture copy already holds both files, so "file" needs no work.
        if (how == QLatin1String("file")) continue;
        // Removed for all three other states: "none" is done with that, and create_directory would
        // fail on a name still taken by a file.
        fs::remove(folder.dir.File(name));
        if (how == QLatin1String("empty")) folder.dir.Write(name, "");
        if (how == QLatin1String("folder")) fs::create_directory(folder.dir.File(name));
    }
    TfrmTestMenu* w = folder.Start();
    QCOMPARE(w->btnTestSent1->isVisible(), sent1);
    QCOMPARE(w->btnTestSent1->isEnabled(), sent1);
    // Hidden and disabled are separate properties of a widget, so both are compared for each
    // button.
    QCOMPARE(w->btnTestSent2->isVisible(), sent2);
    QCOMPARE(w->btnTestSent2->isEnabled(), sent2);
    // Hidden or not, the buttons carry their captions.
    QCOMPARE(w->btnTestSent1->text(), QStringLiteral("Test - Sentences - English"));
    // A missing sentence file is not created; an empty one stays as it is.
    for (const auto& [how, name] : files) {
        // Looks at the folder after the start, to see that checking for sentences did not itself
        // create the file.
        if (how == QLatin1String("none")) QVERIFY(!folder.dir.Exists(name));
        if (how == QLatin1String("empty")) QCOMPARE(folder.dir.Read(name), std::string());
    }
    // A missing file, an empty one and a folder of that name are all passed over in silence. A
    // file that exists but fails to read is reported instead, see startUpErrorsLeaveAUsableWindow.
    QVERIFY(lex::MessageBox::Records().empty());
}

void TestMenuTest::testSetButton_data() {
    QTest::addColumn<QStringList>("files");   // created as set files
    QTest::addColumn<QStringList>("folders"); // created as folders
    QTest::addColumn<bool>("shown");
    QTest::newRow("a set file") << QStringList{"Basics.LXT"} << QStringList{} << true;
    QTest::newRow("no set file") << QStringList{} << QStringList{} << false;
    QTest::newRow("case-blind") << QStringList{"review.lxt"} << QStringList{} << true;
    // The first match in name order decides. Here x.LXT, a folder, comes before y.LXT, so the
    // button stays hidden although a set file exists; in the next row w.LXT comes before the
    // folder and the button is shown.
    QTest::newRow("folder met first") << QStringList{"y.LXT"} << QStringList{"x.LXT"} << false;
    QTest::newRow("folder met later") << QStringList{"w.LXT"} << QStringList{"x.LXT"} << true;
    // The extension has to end the name; having .LXT in the middle does not count.
    QTest::newRow("other extension") << QStringList{"Basics.LXT.bak"} << QStringList{} << false;
}

// Replaces the fixture's one set file by the files and folders of the row, then starts the menu.
void TestMenuTest::testSetButton() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(bool, shown);
    ProvaFolder folder;
    // Read before the file is removed: its bytes become the contents of each set file the row
    // creates, so the rows differ in names and not in contents.
    const std::string set = folder.dir.Read("Basics.LXT");
    fs::remove(folder.dir.File("Basics.LXT"));
    for (const QString& name : files)
        folder.dir.Write(name.toStdString(), set);
    for (const QString& name : folders)
        fs::create_directory(folder.dir.File(name.toStdString()));
    TfrmTestMenu* w = folder.Start();
    QCOMPARE(w->btnTestSet->isVisible(), shown);
    QCOMPARE(w->btnTestSet->isEnabled(), shown);
    // Decided once: a set file added later does not bring the button up.
    folder.dir.Write("late.LXT", set);
    // Switching the language builds the menu's texts anew, which would be an occasion to look for
    // set files again; the button must stay as the start left it.
    QTest::mouseClick(w->btnLang, Qt::LeftButton);
    QCOMPARE(w->btnTestSet->isVisible(), shown);
}

// The seed cannot be known exactly, so the clock is read before and after the start and each
// millisecond between the two readings is tried as the seed.
void TestMenuTest::generatorSeededFromTheClock() {
    ProvaFolder folder;
    auto msOfDay = [] {
        using namespace std::chrono;
        const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
        // A day has 24 * 60 * 60 * 1000 = 86400000 milliseconds, so the remainder is the time
        // since midnight UTC: 1500 at one and a half seconds past it.
        return static_cast<uint32_t>(ms.count() % 86400000);
    };
    const uint32_t before = msOfDay();
    folder.Start();
    const uint32_t after = msOfDay();
    // A start that runs over midnight makes the second value the smaller one. The loop would then
    // try no seed at all, so the test stops here with the real reason.
    QVERIFY(after >= before); // not across midnight
    bool found = false;
    // Two engines are equal when their whole state is, so a match also shows that no number has
    // been drawn since the seeding. A start of 300 ms means at most 301 engines to build.
    for (uint32_t seed = before; seed <= after && !found; ++seed)
        found = std::mt19937(seed) == lex::ProgramGenerator();
    QVERIFY2(found, "the generator holds no seed of the start's milliseconds");
}

// The entry stands under the name of the program file, Lexprovaenru, in a settings file with a
// name of its own. Its four numbers are left, top, width and height.
void TestMenuTest::storedBoundsGiveTheSize() {
    ProvaFolder folder;
    folder.dir.Write("Lexdualenru.INI", "[Lexprovaenru]\r\nTestMenu=100,100,900,500\r\n");
    TfrmTestMenu* w = folder.Start();
    QCOMPARE(w->size(), QSize(900, 500));
    // Centred on the desktop at the first showing, whatever Left and Top were stored.
    const QRect desk = w->screen()->geometry();
    // Centred, its top-left corner never left of or above the desktop.
    QCOMPARE(w->pos(),
             QPoint(std::max(0, (desk.width() - 900) / 2), std::max(0, (desk.height() - 500) / 2)));
    // The anchored controls keep their distances to the edges they hold to.
    QCOMPARE(w->Score->y(), 305 + 500 - 390);
    // The stored height is 500 - 390 = 110 more than the design, and a control held to the bottom
    // edge moves down by all of it: 331 becomes 441.
    QCOMPARE(w->lblRecords->y(), 331 + 500 - 390);
    // Held to the right and bottom edges: 703 + 149 = 852 across and 316 + 110 = 426 down.
    QCOMPARE(w->Image0->pos(), QPoint(703 + 900 - 751, 316 + 500 - 390));
    QCOMPARE(w->lblNotice->geometry().right(), w->clientWidth() - 4);
    // Held to the top left, so the larger window neither moves nor stretches it.
    QCOMPARE(w->btnTestSet->geometry(), QRect(0, 264, 739, 25));
    // Taking the size from the settings and centring the window must not count as a move by the
    // user; a move makes the shutdown write the bounds, as the rows of settingsAfterShutdown show.
    QVERIFY(!w->Moved);
}

// A font that is not installed ends the program while the menu is being constructed. The settings
// file asks for language 11, so a UiLang still at 0 shows that the start-up stopped before reading
// it.
void TestMenuTest::missingFontEndsBeforeTheSettings() {
    ProvaFolder folder;
    folder.dir.Write("Lexmoria.C05", "FONTNAME=No Such Font\r\n");
    folder.dir.Write("Lexdualenru.INI", "[Lexdualenru]\r\nLang=11\r\n");
    // Starts at a value other than the expected 0, so a hook that was never called cannot pass for
    // a normal exit.
    int exitCode = -1;
    // With the hook in place the exit is recorded and the constructor returns, which lets the test
    // look at the state it stopped in.
    lex::QtHost::SetExitHook([&exitCode](int code) { exitCode = code; });
    lex::MessageBox::SetNextAnswer(lex::MessageBox::Answer::Ok);
    {
        // Built directly and not by Start(), which would go on to show the window and wait for its
        // focus. The block ends its life before the hook is taken out.
        TfrmTestMenu w;
        QCOMPARE(exitCode, 0);
        QVERIFY(lex::MessageBox::Records().front().text.contains(QStringLiteral("No Such Font")));
        QCOMPARE(lex::UiLang, 0); // the settings were not read
        QCOMPARE(lex::WordCount[1], 0);
    }
    // The hook refers to the local exitCode, so it is taken out while that variable still exists.
    lex::QtHost::SetExitHook(nullptr);
    // Neither the early exit nor the destruction of the window wrote to the settings file.
    QCOMPARE(folder.Settings(), std::string("[Lexdualenru]\r\nLang=11\r\n"));
}

// Each row breaks one input. It gives the record line and the first sentence button expected in
// spite of that, and a piece of text the error message must contain, so that the message names the
// value or file at fault.
void TestMenuTest::startUpErrorsLeaveAUsableWindow_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("records");
    QTest::addColumn<bool>("sent1");
    QTest::addColumn<QString>("message");
    QTest::newRow("bounds") << "bounds"
                            << "Records:en:84,ru:11 (95)" << true << "x";
    // The dictionary of A gives no records, while B still loads: the sum falls from 95 to 11.
    QTest::newRow("dictionary") << "dictionary"
                                << "Records:ru:11 (11)" << true << "many";
    QTest::newRow("sentences") << "sentences"
                               << "Records:en:84,ru:11 (95)" << false << "Lexmoria.S01";
}

// One broken input must cost no more than its own part of the start-up: a single message, then a
// menu that works and shuts down normally.
void TestMenuTest::startUpErrorsLeaveAUsableWindow() {
    QFETCH(QString, fault);
    QFETCH(QString, records);
    QFETCH(bool, sent1);
    QFETCH(QString, message);
    ProvaFolder folder;
    // The second number is not a number. The size expected below is the designed 751 by 390, so
    // the readable 900 and 640 are dropped together with it.
    if (fault == QLatin1String("bounds"))
        folder.dir.Write("Lexdualenru.INI", "[Lexprovaenru]\r\nTestMenu=10,x,900,640\r\n");
    // Takes the place of the whole fixture dictionary of A; the word "many" after #R: is what the
    // message has to quote.
    if (fault == QLatin1String("dictionary")) folder.dir.Write("Lexmoria.D01", "#R:many\r\n");
    if (fault == QLatin1String("sentences")) {
        // A sentence file that is a file but cannot be read.
        fs::remove(folder.dir.File("Lexmoria.S01"));
        // On Linux this file can be opened, but a read from its start fails because nothing is
        // mapped at address 0. Removing read permission would not do the same when the tests run
        // as root. The link needs the name free, hence the removal before it.
        fs::create_symlink("/proc/self/mem", folder.dir.File("Lexmoria.S01"));
    }
    lex::MessageBox::SetNextAnswer(lex::MessageBox::Answer::Ok);
    TfrmTestMenu* w = folder.Start();
    // Exactly one message: the fault is reported, and not a second time by a later step of the
    // start-up.
    QCOMPARE(lex::MessageBox::Records().size(), size_t(1));
    QCOMPARE(lex::MessageBox::Records()[0].kind, lex::MessageBox::Kind::Error);
    QVERIFY2(lex::MessageBox::Records()[0].text.contains(message),
             qPrintable(lex::MessageBox::Records()[0].text));
    // Everything else of the start-up ran.
    QCOMPARE(w->size(), QSize(751, 390));
    QCOMPARE(w->lblRecords->text(), records);
    QCOMPARE(w->btnTestSent1->isVisible(), sent1);
    QVERIFY(w->btnTestSent2->isVisible());
    QVERIFY(w->btnTestSet->isVisible());
    QCOMPARE(w->btnTest12->text(), QStringLiteral("Test - Vocabulary English=>Russian"));
    // The splash, the InCreate flag and the busy cursor have to be cleared on the way out of a
    // failed step too, or the menu would stay covered or unusable.
    QVERIFY(!lex::SplashShown);
    QVERIFY(!w->InCreate);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(lex::SavedLang, 1);
    // The window is usable and ends as usual.
    QTest::mouseClick(w->btnLang, Qt::LeftButton);
    QCOMPARE(lex::UiLang, 11);
    // The second click brings the language back to 1, the one the program started with, so the
    // shutdown below has no change to store.
    QTest::mouseClick(w->btnLang, Qt::LeftButton);
    lextest::ClickClose(*w);
    QVERIFY(w->Terminated());
    // In the bounds row the test wrote the settings file itself, so its presence says nothing
    // there.
    if (fault != QLatin1String("bounds")) QVERIFY(!folder.HasSettingsFile());
}

// The target language is 0 for the kinds that work within one language. Word tests use both, in
// the direction of the button, and the test set gets the pair as A and B. The kind is passed as an
// int, since the test compares it with a counter as well.
void TestMenuTest::buttonsSetTheLanguages_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("src");
    QTest::addColumn<int>("tgt");
    QTest::addColumn<int>("kind");
    QTest::newRow("btnTest12") << "btnTest12" << 1 << 11 << int(lex::TestKind::Word);
    QTest::newRow("btnTest21") << "btnTest21" << 11 << 1 << int(lex::TestKind::Word);
    QTest::newRow("btnTestSyn1") << "btnTestSyn1" << 1 << 0 << int(lex::TestKind::Synonym);
    QTest::newRow("btnTestSyn2") << "btnTestSyn2" << 11 << 0 << int(lex::TestKind::Synonym);
    QTest::newRow("btnTestAnt1") << "btnTestAnt1" << 1 << 0 << int(lex::TestKind::Antonym);
    QTest::newRow("btnTestAnt2") << "btnTestAnt2" << 11 << 0 << int(lex::TestKind::Antonym);
    QTest::newRow("btnTestSent1") << "btnTestSent1" << 1 << 0 << int(lex::TestKind::Sentence);
    QTest::newRow("btnTestSent2") << "btnTestSent2" << 11 << 0 << int(lex::TestKind::Sentence);
    QTest::newRow("btnTestSet") << "btnTestSet" << 1 << 11 << int(lex::TestKind::TestSet);
}

namespace {

// Which kind a window was made for, through the creation points the test plugs in.
lex::TestKind g_madeKind = lex::TestKind::Word;
// No language has the number -1, so a maker that did not run is told apart from one that ran with
// the languages unset.
int g_madeSrc = -1;
int g_madeTgt = -1;

// The makers take no arguments, so the kind is a template parameter and each kind gets a function
// of its own. The languages are noted before the window is built, which shows what the menu had
// set at the moment of the call.
template <lex::TestKind Kind> lex::Form* MakeRecorded() {
    g_madeKind = Kind;
    g_madeSrc = lex::SrcLang;
    g_madeTgt = lex::TgtLang;
    // Each kind has its own open flag and kept position, which the probe receives by reference.
    // Both pointers are dereferenced after the switch, so a new kind needs a case here.
    bool* open = nullptr;
    lex::TFormPos* kept = nullptr;
    switch (Kind) {
    case lex::TestKind::Word:
        open = &lex::TWordOpen;
        kept = &lex::TWordPos;
        break;
    case lex::TestKind::Sentence:
        open = &lex::TSntOpen;
        kept = &lex::TSntPos;
        break;
    case lex::TestKind::Synonym:
        open = &lex::TSynOpen;
        kept = &lex::TSynPos;
        break;
    case lex::TestKind::Antonym:
        open = &lex::TAntOpen;
        kept = &lex::TAntPos;
        break;
    case lex::TestKind::TestSet:
        open = &lex::TestSetOpen;
        kept = &lex::TestSetPos;
        break;
    }
    // Every kind is played by the same probe. Only the word kind answers in the target language;
    // the others answer in SrcLang, as TgtLang is 0 for the one-language kinds.
    return new TfrmTProbe(lextest::SynonymDesign(), *open, *kept, Kind == lex::TestKind::Word);
}

} // namespace

// Clicks one button and checks the languages, the maker called, and the pointers and flags of all
// five kinds, so a window opened under a wrong kind is noticed as well.
void TestMenuTest::buttonsSetTheLanguages() {
    QFETCH(QString, button);
    QFETCH(int, src);
    QFETCH(int, tgt);
    QFETCH(int, kind);
    ProvaFolder folder;
    // Plugged in after the folder is made, because its constructor sets all the creation points to
    // null.
    lex::MakeTWord = MakeRecorded<lex::TestKind::Word>;
    lex::MakeTSnt = MakeRecorded<lex::TestKind::Sentence>;
    lex::MakeTSyn = MakeRecorded<lex::TestKind::Synonym>;
    lex::MakeTAnt = MakeRecorded<lex::TestKind::Antonym>;
    lex::MakeTestSet = MakeRecorded<lex::TestKind::TestSet>;
    TfrmTestMenu* w = folder.Start();
    auto* b = w->client()->findChild<QPushButton*>(button);
    QVERIFY(b);
    // Globals outlive a row, so the values of the row before are cleared. g_madeKind is not, which
    // leaves it to the two languages to prove that a maker ran for this click.
    g_madeSrc = g_madeTgt = -1;
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(lex::SrcLang, src);
    QCOMPARE(lex::TgtLang, tgt);
    // The languages were set before the window was made, and the window of that kind came
    // up in front.
    QCOMPARE(int(g_madeKind), kind);
    QCOMPARE(g_madeSrc, src);
    QCOMPARE(g_madeTgt, tgt);
    // Both lists must stand in the order of the TestKind values, 1 to 5: entry k - 1 belongs to
    // kind k.
    const QPointer<lex::Form> windows[] = {lex::frmTWord, lex::frmTSnt, lex::frmTSyn, lex::frmTAnt,
                                           lex::frmTestSet};
    const bool opens[] = {lex::TWordOpen, lex::TSntOpen, lex::TSynOpen, lex::TAntOpen,
                          lex::TestSetOpen};
    for (int k = 1; k <= 5; ++k) {
        QCOMPARE(bool(windows[k - 1]), k == kind);
        QCOMPARE(opens[k - 1], k == kind);
    }
    lex::Form* made = windows[kind - 1];
    QVERIFY(made->isVisible());
    // Visible is not enough: the new window must also take the focus from the menu whose button
    // was clicked.
    QVERIFY(lextest::WaitForFocus(made));
}

// Follows one word window through being asked for again while open, and then through being closed
// and replaced. The number of draws tells the two apart: a window that comes forward draws
// nothing, a new one draws its first question.
void TestMenuTest::openWindowIsBroughtForward() {
    ProvaFolder folder;
    lextest::PlugInProbes();
    TfrmTestMenu* w = folder.Start();
    QTest::mouseClick(w->btnTest12, Qt::LeftButton);
    TfrmTProbe* first = lextest::WordProbe();
    QVERIFY(first && first->isVisible());
    QCOMPARE(first->systemCaption(), QStringLiteral("Lexprovaenru Test Word"));
    QCOMPARE(TfrmTProbe::Draws.size(), size_t(1));
    // The checked answer is the mark of an untouched window: its check button stays hidden until
    // another question is drawn.
    first->Answer('a');

    // Asked for again while open: the same window comes forward, not set up again.
    first->showMinimized();
    // Minimizing the window and switching to Russian gives the second request something to get
    // wrong: it must restore the window, but leave its English caption alone.
    QTest::mouseClick(w->btnLang, Qt::LeftButton);
    QTest::mouseClick(w->btnTest21, Qt::LeftButton);
    QCOMPARE(lextest::WordProbe(), first);
    QVERIFY(!first->isMinimized());
    QVERIFY(lextest::WaitForFocus(first));
    QCOMPARE(lex::SrcLang, 11);
    QCOMPARE(lex::TgtLang, 1);
    // Still the one draw from when the window was made, although SrcLang and TgtLang have changed
    // meanwhile.
    QCOMPARE(TfrmTProbe::Draws.size(), size_t(1));
    QCOMPARE(first->systemCaption(), QStringLiteral("Lexprovaenru Test Word"));
    QVERIFY(!first->btnCheck->isVisible()); // still checked
    // Its next question follows the new languages.
    QTest::mouseClick(first->btnRes, Qt::LeftButton);
    QCOMPARE(TfrmTProbe::Draws.back().srcLang, 11);
    QCOMPARE(TfrmTProbe::Draws.back().tgtLang, 1);

    // Closed and asked for again: a new window with a fresh question.
    lextest::ClickClose(*first);
    // The flag falls with the close itself, not with the later destruction of the window; the next
    // click therefore makes a new window.
    QVERIFY(!lex::TWordOpen);
    QTest::mouseClick(w->btnTest12, Qt::LeftButton);
    TfrmTProbe* second = lextest::WordProbe();
    // The closed window still exists here, waiting for its deletion, so the new one cannot have
    // been given the same address and the comparison means something.
    QVERIFY(second && second != first);
    QVERIFY(lex::TWordOpen);
    // One draw by the first window when it opened, one through btnRes, and one by the second
    // window.
    QCOMPARE(TfrmTProbe::Draws.size(), size_t(3));
    QVERIFY(second->btnCheck->isVisible());
    // The first one is destroyed once the events are handled.
    QPointer<TfrmTProbe> gone(first);
    // Deferred deletions are normally carried out by an event loop, and the test function is not
    // running in one, so they are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(gone.isNull());
    // The late destruction of the first window must not clear the pointer and so lose the second.
    QCOMPARE(lextest::WordProbe(), second);
}

// The reset leaves all creation points null and this test plugs nothing in, so each click meets a
// kind that has no window.
void TestMenuTest::kindsWithoutAWindowOpenNothing() {
    ProvaFolder folder;
    TfrmTestMenu* w = folder.Start();
    const int before = QApplication::topLevelWidgets().size();
    for (QPushButton* b :
         {w->btnTest12, w->btnTestSyn1, w->btnTestAnt2, w->btnTestSent1, w->btnTestSet})
        QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(QApplication::topLevelWidgets().size(), before);
    QVERIFY(!lex::TWordOpen && !lex::TSynOpen && !lex::TAntOpen && !lex::TSntOpen &&
            !lex::TestSetOpen);
    // The languages are set all the same. The values are those of the last click, on btnTestSet;
    // the sentence button before it left the target at 0.
    QCOMPARE(lex::SrcLang, 1);
    QCOMPARE(lex::TgtLang, 11);
}

// Switches to Russian and back with a checked test window open, and separates what the menu words
// anew from what must stay as it was.
void TestMenuTest::interfaceLanguageSwitch() {
    ProvaFolder folder;
    lextest::PlugInProbes();
    TfrmTestMenu* w = folder.Start();
    QTest::mouseClick(w->btnTest12, Qt::LeftButton);
    TfrmTProbe* probe = lextest::WordProbe();
    // A wrong answer gives the score line counts other than zero, so a switch that loses them
    // would show.
    probe->Answer('b');
    QVERIFY(lextest::WaitForFocus(probe));
    // The menu builds its texts on activation, so it gets the focus back before the record line
    // and its font are noted for comparison.
    w->activateWindow();
    QVERIFY(lextest::WaitForFocus(w));
    const QString records = w->lblRecords->text();
    const QFont recordsFont = w->lblRecords->font();

    QTest::mouseClick(w->btnLang, Qt::LeftButton);
    QCOMPARE(lex::UiLang, 11);
    // Russian needs its title painted in its own font; the system caption is empty.
    QVERIFY(w->systemCaption().isEmpty());
    // CaptionText holds bytes in the Russian code page, not Unicode, hence the conversion of the
    // expected text.
    QCOMPARE(w->CaptionText, lextest::Russian("Lexprovaenru Тест словарь"));
    // repaint() paints at once, where update() would wait for an event; the list read next is then
    // that of the new title.
    w->repaint();
    bool painted = false;
    for (const lex::TitleText& t : w->titleTextsPainted())
        painted |= t.text == Utf8("Lexprovaenru Тест словарь") && t.colour == Qt::white;
    QVERIFY(painted);
    QCOMPARE(w->lblLang->text(), Utf8("Язык"));
    QCOMPARE(w->btnTest12->text(), Utf8("Тест - словарный запас Английский=>Русский"));
    QCOMPARE(w->btnTestSyn2->text(), Utf8("Тест - Синоним - Русский"));
    QCOMPARE(w->btnTestSent1->text(), Utf8("Тест - предложения - Английский"));
    QCOMPARE(w->btnTestSet->text(), Utf8("Наборы тестов"));
    // The placeholder, written "<Lang>" in Russian, is replaced case-blind.
    QCOMPARE(w->btnLang->toolTip(), Utf8("Тексты на языке: Английский"));
    // The words change and the counts stay: one question asked, none right, one wrong.
    QCOMPARE(w->Score->text(), Utf8("Тест-Задано:1 Верно:0 Неверно:1"));
    QCOMPARE(lextest::IconImage(w->btnLang->icon()), lextest::IconImage(w->BitBtn[1]->icon()));
    // The pair's flags stay where they are.
    QCOMPARE(w->ImageA->pixmap().toImage(), w->Image[1]->pixmap().toImage());
    // The record line and the open test window keep what they were given.
    QCOMPARE(w->lblRecords->text(), records);
    QCOMPARE(w->lblRecords->font(), recordsFont);
    QCOMPARE(probe->systemCaption(), QStringLiteral("Lexprovaenru Test Word"));
    QCOMPARE(probe->btnCheck->text(), QStringLiteral("Check"));
    QCOMPARE(probe->Score->text(), QStringLiteral("Test-Asked:1 Right:0 Wrong:1"));
    // The hint window takes the new interface language's face.
    QCOMPARE(QToolTip::font().family(), QStringLiteral("DejaVu Sans"));

    // A second click returns to language 1, and with it the caption goes back to the system's own
    // title.
    QTest::mouseClick(w->btnLang, Qt::LeftButton);
    QCOMPARE(lex::UiLang, 1);
    QCOMPARE(w->systemCaption(), QStringLiteral("Lexprovaenru Test Dictionary"));
    QCOMPARE(w->btnLang->toolTip(), QStringLiteral("Show the texts in Russian"));
}

// A stored language may lie outside the pair of the dictionary. It is kept at the start, and the
// first click on the flag button leads back into the pair, to A.
void TestMenuTest::interfaceLanguageOutsideThePair() {
    ProvaFolder folder;
    folder.dir.Write("Lexdualenru.INI", "[Lexdualenru]\r\nLang=4\r\n");
    TfrmTestMenu* w = folder.Start();
    QCOMPARE(lex::UiLang, 4);
    // The flag button offers A; French has no texts of its own here, so English words it.
    QCOMPARE(lextest::IconImage(w->btnLang->icon()), lextest::IconImage(w->BitBtn[1]->icon()));
    // The names of both languages come out empty here, which leaves just the arrow between them.
    QCOMPARE(w->btnTest12->text(), QStringLiteral("Test - Vocabulary =>"));
    QTest::mouseClick(w->btnLang, Qt::LeftButton);
    QCOMPARE(lex::UiLang, 1);
    QCOMPARE(w->btnTest12->text(), QStringLiteral("Test - Vocabulary English=>Russian"));
    lextest::ClickClose(*w);
    // The language went from 4 to 1, so the file is written, and the pair that it did not hold
    // before is added.
    QCOMPARE(folder.Settings(), std::string("[Lexdualenru]\r\nLang=1\r\nLangA=1\r\nLangB=11\r\n"));
}

// With A and B both 11 the flag button has nothing else to offer: it shows flag 11, and a click
// leaves the language as it is.
void TestMenuTest::sameLanguageTwice() {
    ProvaFolder folder;
    folder.dir.Write("Lexdualenru.INI", "[Lexdualenru]\r\nLang=11\r\nLangA=11\r\nLangB=11\r\n");
    TfrmTestMenu* w = folder.Start();
    QCOMPARE(lextest::IconImage(w->btnLang->icon()), lextest::IconImage(w->BitBtn[11]->icon()));
    QTest::mouseClick(w->btnLang, Qt::LeftButton);
    QCOMPARE(lex::UiLang, 11);
    // No Russian entry translates into Russian: the load keeps none.
    QCOMPARE(w->lblRecords->text(), QStringLiteral("Records: (0)"));
    lextest::ClickClose(*w);
    // Nothing changed: the file stays as it was.
    QCOMPARE(folder.Settings(),
             std::string("[Lexdualenru]\r\nLang=11\r\nLangA=11\r\nLangB=11\r\n"));
}

// The hint is a text like any other and may lack the <lang> placeholder; it is then shown as it
// stands, with no language name added.
void TestMenuTest::hintWithoutPlaceholder() {
    ProvaFolder folder;
    std::string texts = folder.dir.Read("Lexmoria.C01");
    const std::string hint = "Show the texts in <lang>";
    // The hint must be in the fixture's text file word for word: if it is not, find gives npos and
    // replace throws.
    texts.replace(texts.find(hint), hint.size(), "Other language");
    folder.dir.Write("Lexmoria.C01", texts);
    TfrmTestMenu* w = folder.Start();
    QCOMPARE(w->btnLang->toolTip(), QStringLiteral("Other language"));
}

void TestMenuTest::activationRebuildsTheScore() {
    ProvaFolder folder;
    lextest::PlugInProbes();
    TfrmTestMenu* w = folder.Start();
    QTest::mouseClick(w->btnTestSyn1, Qt::LeftButton);
    auto* probe = dynamic_cast<TfrmTProbe*>(lex::frmTSyn.data());
    QVERIFY(probe);
    QVERIFY(lextest::WaitForFocus(probe));
    probe->Answer('a');
    // The menu does not follow the answer while another window is active, so its line still shows
    // the old counts.
    QCOMPARE(w->Score->text(), QStringLiteral("Test-Asked:0 Right:0 Wrong:0"));
    // Back to the main window: its texts are built again, with the score as it stands.
    w->activateWindow();
    QVERIFY(lextest::WaitForFocus(w));
    // The focus can be reported before the menu has handled its activation, so the comparison is
    // repeated until it holds or the time runs out.
    QTRY_COMPARE(w->Score->text(), QStringLiteral("Test-Asked:1 Right:1 Wrong:0"));
}

// Covers windows that are open when the scheme changes and one opened afterwards, and then the way
// back to the first scheme.
void TestMenuTest::windowColourFollowsTheDesktopScheme() {
    ProvaFolder folder;
    lextest::PlugInProbes();
    TfrmTestMenu* w = folder.Start();
    QTest::mouseClick(w->btnTestSyn1, Qt::LeftButton);
    auto* probe = dynamic_cast<TfrmTProbe*>(lex::frmTSyn.data());
    QVERIFY(probe);
    // The desktop's colour scheme changes while the windows are open.
    struct SchemeBack {
        // Taken when the object is made, before the change below. Its destructor puts the palette
        // back even if a check fails, so later tests do not inherit it. Being declared after the
        // folder, it is destroyed first, while the windows still exist to be told.
        QPalette before = QApplication::palette();
        ~SchemeBack() { SetDesktopScheme(before); }
    } scheme;
    const QColor face(200, 180, 150);
    QPalette changed = scheme.before;
    changed.setColor(QPalette::Button, face);
    SetDesktopScheme(changed);
    // The windows' colour is the button face, whatever it is now; the score stays green.
    QCOMPARE(QColor(lex::FormColor), face);
    QCOMPARE(w->color(), face);
    QCOMPARE(probe->color(), face);
    QCOMPARE(w->Score->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    // A window opened now takes the colour as it is now.
    QTest::mouseClick(w->btnTest12, Qt::LeftButton);
    QVERIFY(lextest::WordProbe());
    QCOMPARE(lextest::WordProbe()->color(), face);
    // Put back by hand so that the return can be checked as well; the destructor then sets the
    // same palette once more, which changes nothing.
    SetDesktopScheme(scheme.before);
    QCOMPARE(w->color(), scheme.before.color(QPalette::Button));
    QCOMPARE(probe->color(), scheme.before.color(QPalette::Button));
}

// A row lists actions as letters, done in order, and the exact file expected. Two facts are
// tracked: whether the window was moved or sized, and whether the language differs from the one at
// the start. If neither holds, no file is written.
void TestMenuTest::settingsAfterShutdown_data() {
    QTest::addColumn<QString>("actions");  // l: language button, m: move, s: size
    QTest::addColumn<QString>("expected"); // the settings file, %1 for the bounds
    QTest::newRow("nothing") << ""
                             << "<none>";
    QTest::newRow("language") << "l"
                              << "[Lexdualenru]\r\nLang=11\r\nLangA=1\r\nLangB=11\r\n";
    // Two switches end at the language of the start, so there is nothing to store: the end state
    // counts, not the clicks.
    QTest::newRow("language twice") << "ll"
                                    << "<none>";
    // A press and release on the title bar counts as a move even though the window stays put. The
    // language section is then written as well, with its unchanged values.
    QTest::newRow("moved in place")
        << "m"
        << "[Lexprovaenru]\r\nTestMenu=%1\r\n[Lexdualenru]\r\nLang=1\r\nLangA=1\r\nLangB=11\r\n";
    QTest::newRow("sized and language")
        << "sl"
        << "[Lexprovaenru]\r\nTestMenu=%1\r\n[Lexdualenru]\r\nLang=11\r\nLangA=1\r\nLangB=11\r\n";
}

void TestMenuTest::settingsAfterShutdown() {
    QFETCH(QString, actions);
    QFETCH(QString, expected);
    ProvaFolder folder;
    TfrmTestMenu* w = folder.Start();
    const QSize designed = w->size();
    for (QChar a : actions) {
        if (a == QLatin1Char('l')) QTest::mouseClick(w->btnLang, Qt::LeftButton);
        if (a == QLatin1Char('m')) lextest::MoveInPlace(*w);
        if (a == QLatin1Char('s')) lextest::DragCorner(*w, 40, 30);
    }
    // Makes sure that the drag did resize the window, from 751 by 390 to 791 by 420; otherwise the
    // bounds compared below would prove little.
    if (actions.contains(QLatin1Char('s'))) QCOMPARE(w->size(), designed + QSize(40, 30));
    // Noted before the close, in the order of the settings entry: left, top, width, height.
    const QString bounds =
        QStringLiteral("%1,%2,%3,%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
    lextest::ClickClose(*w);
    QVERIFY(w->Terminated());
    if (expected == QLatin1String("<none>")) {
        QVERIFY(!folder.HasSettingsFile());
        return;
    }
    // Rows without bounds have no %1, and arg() would print a warning for a text that has nothing
    // to replace.
    if (expected.contains(QLatin1String("%1"))) expected = expected.arg(bounds);
    QCOMPARE(QString::fromStdString(folder.Settings()), expected);
}

// The two programs share one settings file. The pair loaded at the start wins over what the other
// program has stored since, while that program's own section is kept as it is.
void TestMenuTest::switchOverwritesTheListProgramsPair() {
    ProvaFolder folder;
    TfrmTestMenu* w = folder.Start();
    // Meanwhile the list program swapped the pair and ended.
    folder.dir.Write("Lexdualenru.INI", "[Lexdualenru]\r\nLang=11\r\nLangA=11\r\nLangB=1\r\n"
                                        "[Lexlistaenru]\r\nListMenu=1,2,3,4\r\n");
    // An odd number of clicks, 1 to 11 to 1 to 11, ends at a language other than the one at the
    // start, so the shutdown does write.
    QTest::mouseClick(w->btnLang, Qt::LeftButton);
    QTest::mouseClick(w->btnLang, Qt::LeftButton);
    QTest::mouseClick(w->btnLang, Qt::LeftButton);
    lextest::ClickClose(*w);
    QCOMPARE(folder.Settings(), std::string("[Lexdualenru]\r\nLang=11\r\nLangA=1\r\nLangB=11\r\n"
                                            "[Lexlistaenru]\r\nListMenu=1,2,3,4\r\n"));
}

// A settings file that cannot be written is reported once, and the program ends all the same.
void TestMenuTest::unwritableSettingsStillEnd() {
    ProvaFolder folder;
    // A folder where the settings file should be: it reads as empty but cannot be replaced.
    fs::create_directory(folder.dir.File("Lexdualenru.INI"));
    TfrmTestMenu* w = folder.Start();
    // Without a change of language the shutdown would have nothing to write and would never meet
    // the folder.
    QTest::mouseClick(w->btnLang, Qt::LeftButton);
    lex::MessageBox::SetNextAnswer(lex::MessageBox::Answer::Ok);
    lextest::ClickClose(*w);
    QVERIFY(w->Terminated());
    QCOMPARE(lex::MessageBox::Records().size(), size_t(1));
    QCOMPARE(lex::MessageBox::Records()[0].kind, lex::MessageBox::Kind::Error);
    // Its close runs once.
    w->close();
    // A second close must not try the settings again: the count is still the one message of the
    // first.
    QCOMPARE(lex::MessageBox::Records().size(), size_t(1));
}

// Supplies main(): it makes the application object and runs the slots of the class. The include
// after it brings in the moc output, needed here because a class with Q_OBJECT is defined in a
// source file and not in a header.
QTEST_MAIN(TestMenuTest)
#include "test_menu_test.moc"
