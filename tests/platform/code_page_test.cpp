/*
 * Checks EncodeText and DecodeText, which turn text into the bytes of a Windows code page and
 * back, the page being chosen by a charset number. One table drives both directions; the other
 * tests cover charset numbers that fall back to a default page, and characters or bytes that have
 * no counterpart.
 */
#include <QtTest>

#include "code_page.h"

class CodePageTest : public QObject {
    Q_OBJECT
  private slots:
    void roundTrips_data();
    void roundTrips();
    void unknownCharsetsAreWindows1252();
    void whatCannotBeHeldIsReplaced();
};

// Each row is used in both directions, so it may hold only characters that its page has; another
// would come back as "?".
void CodePageTest::roundTrips_data() {
    QTest::addColumn<int>("charset");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // The euro sign is byte 80 in Windows-1252 but has no place in Latin-1, so this row tells the
    // two apart.
    QTest::newRow("1252 French") << 0 << QString::fromUtf8("caf\u00e9 cr\u00e8me \u20ac")
                                 << QByteArray("caf\xE9 cr\xE8me \x80");
    QTest::newRow("1252 charset 1")
        << 1 << QString::fromUtf8("M\u00fcller") << QByteArray("M\xFCller");
    QTest::newRow("1251 Russian") << 204
                                  << QString::fromUtf8("\u041f\u0440\u0438\u0432\u0435\u0442")
                                  << QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2");
    QTest::newRow("874 Thai") << 222 << QString::fromUtf8("\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35")
                              << QByteArray("\xCA\xC7\xD1\xCA\xB4\xD5");
    // Each Chinese character takes two bytes and each ASCII one a single byte: five characters
    // become seven bytes.
    QTest::newRow("936 Chinese") << 134 << QString::fromUtf8("\u4e2d\u6587 ok")
                                 << QByteArray("\xD6\xD0\xCE\xC4 ok");
    // These converters hold a last letter back in case a combining mark follows.
    QTest::newRow("1255 Hebrew") << 177 << QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd")
                                 << QByteArray("\xF9\xEC\xE5\xED");
    QTest::newRow("1258 Vietnamese")
        << 163 << QString::fromUtf8("Vi\u00d6t Nam") << QByteArray("Vi\xD6t Nam");
    QTest::newRow("ASCII stays") << 134 << QStringLiteral("plain") << QByteArray("plain");
}

void CodePageTest::roundTrips() {
    QFETCH(int, charset);
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const std::string encoded = lex::EncodeText(text, charset);
    QCOMPARE(QByteArray::fromStdString(encoded), bytes);
    QCOMPARE(lex::DecodeText(encoded, charset), text);
}

void CodePageTest::unknownCharsetsAreWindows1252() {
    // E9 is a Cyrillic letter in code page 1251, so getting "é" shows that the fallback is really
    // 1252.
    for (int charset : {2, 77, 255, -1})
        QCOMPARE(lex::DecodeText("\xE9", charset), QString::fromUtf8("\u00e9"));
}

// The "?" stands for a whole character, not for each of its UTF-8 bytes: two foreign letters give
// two marks.
void CodePageTest::whatCannotBeHeldIsReplaced() {
    // A character the code page lacks becomes "?", the rest is kept.
    QCOMPARE(QByteArray::fromStdString(lex::EncodeText(QString::fromUtf8("a\u4e2db\u0416c"), 0)),
             QByteArray("a?b?c"));
    // A lead byte without its trail byte decodes to the replacement character.
    QCOMPARE(lex::DecodeText("ab\xD6", 134), QString::fromUtf8("ab\ufffd"));
    // In 1251 the byte 81 is a letter by itself and not a lead byte as in 936, so the "x" after it
    // must survive.
    QCOMPARE(lex::DecodeText("\x81x", 204), QString::fromUtf8("\u0403x"));
}

QTEST_GUILESS_MAIN(CodePageTest)
#include "code_page_test.moc"
