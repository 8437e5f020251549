// Fonts asked for by name: the face the font database settles on for a design face that the
// system lacks, without asking for faces that are not installed.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTest>

#include "lang_font.h"
#include "system_services.h"

// Checks how a requested font name becomes the list of families handed to Qt. An installed face
// and an unknown missing one both come back as a one-entry list holding the name itself, while a
// missing design face gives one installed candidate instead. The data slot supplies a row per
// design face to the test of the same name, and the class keeps no data between tests.
class LangFontTest : public QObject {
    Q_OBJECT
  private slots:
    void anInstalledFaceIsAskedForAsItStands();
    void aMissingDesignFaceGivesTheFaceItsCandidatesGave_data();
    void aMissingDesignFaceGivesTheFaceItsCandidatesGave();
    void anUnknownMissingFaceIsLeftToTheFontDatabase();
};

void LangFontTest::anInstalledFaceIsAskedForAsItStands() {
    QVERIFY(lex::FontFamilyInstalled(QStringLiteral("DejaVu Sans")));
    // The lookup ignores letter case, so a name spelled differently still counts as installed.
    QVERIFY(lex::FontFamilyInstalled(QStringLiteral("dejavu SANS")));
    QCOMPARE(lex::FontFamilies(QStringLiteral("DejaVu Sans")), QStringList{"DejaVu Sans"});
    QCOMPARE(lex::NamedFont(QStringLiteral("DejaVu Sans"), 12).family(),
             QStringLiteral("DejaVu Sans"));
}

void LangFontTest::aMissingDesignFaceGivesTheFaceItsCandidatesGave_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<bool>("fixedPitch");
    QTest::newRow("Courier New") << "Courier New"
                                 << QStringList{"Courier New", "Liberation Mono",
                                                "DejaVu Sans Mono"}
                                 << true;
    QTest::newRow("MS Sans Serif")
        << "MS Sans Serif" << QStringList{"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}
        << false;
    QTest::newRow("Times New Roman")
        << "Times New Roman" << QStringList{"Times New Roman", "Liberation Serif", "DejaVu Serif"}
        << false;
}

void LangFontTest::aMissingDesignFaceGivesTheFaceItsCandidatesGave() {
    QFETCH(QString, name);
    QFETCH(QStringList, candidates);
    QFETCH(bool, fixedPitch);
    // Where the real face is present nothing gets replaced, so just this data row is skipped.
    if (lex::FontFamilyInstalled(name)) QSKIP("the design face itself is installed here");
    const QStringList asked = lex::FontFamilies(name);
    QCOMPARE(asked.size(), 1);
    QVERIFY(lex::FontFamilyInstalled(asked.front()));
    QVERIFY(candidates.contains(asked.front()));

    // The reference result: Qt gets the whole candidate list and resolves it itself. The single
    // name chosen by NamedFont must end at the same family, so the shortcut changes nothing on
    // screen.
    QFont all;
    all.setFamilies(candidates);
    all.setPixelSize(12);
    const QFontInfo shown(lex::NamedFont(name, 12));
    QCOMPARE(shown.family(), QFontInfo(all).family());
    QCOMPARE(shown.fixedPitch(), fixedPitch);
}

void LangFontTest::anUnknownMissingFaceIsLeftToTheFontDatabase() {
    const QString name = QStringLiteral("No Such Face Anywhere");
    // Precondition: the name must really be absent, or the next check would only repeat the
    // installed case.
    QVERIFY(!lex::FontFamilyInstalled(name));
    QCOMPARE(lex::FontFamilies(name), QStringList{name});
}

QTEST_MAIN(LangFontTest)
#include "lang_font_test.moc"
