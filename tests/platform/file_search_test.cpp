/*
 * Checks WildcardMatch on pairs of pattern and name, and FindFiles on folders made for each test.
 * FindFiles gives the matching file names in byte order and two flags: whether anything matched,
 * and whether the first match was a file. A matching folder counts for the flags but is left out
 * of the names.
 */
#include <QtTest>
#include <filesystem>

#include "file_search.h"
#include "temp_dir.h"

namespace {

// Turns the names into a QStringList for QCOMPARE. A byte such as E9 alone is no UTF-8 and becomes
// the replacement character, but the expected literal goes through the same conversion, so both
// sides still agree.
QStringList Names(const std::vector<std::string>& names) {
    QStringList list;
    for (const auto& n : names)
        list << QString::fromStdString(n);
    return list;
}

} // namespace

class FileSearchTest : public QObject {
    Q_OBJECT
  private slots:
    void wildcardsMatchCaseBlind_data();
    void wildcardsMatchCaseBlind();
    void filesComeInByteOrder();
    void aFolderMetFirstIsReported();
    void nothingFound();
};

void FileSearchTest::wildcardsMatchCaseBlind_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("matches");
    QTest::newRow("same case") << "*.LXT"
                               << "SET1.LXT" << true;
    QTest::newRow("lower case") << "*.LXT"
                                << "set1.lxt" << true;
    QTest::newRow("mixed case") << "*.LXT"
                                << "Set1.Lxt" << true;
    QTest::newRow("two dots") << "*.LXT"
                              << "a.b.LXT" << true;
    // The star may stand for no characters at all.
    QTest::newRow("name is only the extension") << "*.LXT"
                                                << ".lxt" << true;
    // The pattern has to use up the whole name, so one letter left over is enough to fail.
    QTest::newRow("longer extension") << "*.LXT"
                                      << "set.lxtx" << false;
    QTest::newRow("extension then more") << "*.LXT"
                                         << "set.LXT.bak" << false;
    QTest::newRow("no dot") << "*.LXT"
                            << "LXT" << false;
    QTest::newRow("question mark is one character") << "?.LXT"
                                                    << "ab.lxt" << false;
    QTest::newRow("question mark") << "?.LXT"
                                   << "a.lxt" << true;
    QTest::newRow("several stars") << "a*b*c"
                                   << "aXXbYc" << true;
    // With the star empty, "a" fits but "b" meets the second "a"; the star must then take the
    // first "a" so that "ab" fits the rest.
    QTest::newRow("star needs back-tracking") << "*ab"
                                              << "aab" << true;
    QTest::newRow("star alone") << "*"
                                << "anything" << true;
}

void FileSearchTest::wildcardsMatchCaseBlind() {
    QFETCH(QString, pattern);
    QFETCH(QString, name);
    QFETCH(bool, matches);
    QCOMPARE(lex::WildcardMatch(pattern.toStdString(), name.toStdString()), matches);
}

void FileSearchTest::filesComeInByteOrder() {
    lextest::TempDir dir;
    // Written out of order on purpose. "a.txt" and "d.LXT.bak" do not match the pattern.
    for (const char* name : {"b.LXT", "A.lxt", "c.Lxt", "_.lxt", "a.txt", "d.LXT.bak", "\xE9.LXT"})
        dir.Write(name, "H\r\n");
    // The folder and the link without a target both match by name, yet neither may appear among
    // the files.
    std::filesystem::create_directory(dir.File("Z.LXT"));
    std::filesystem::create_symlink(dir.File("nowhere"), dir.File("dangling.LXT"));
    const lex::FileSearchResult found = lex::FindFiles(dir.Folder(), "*.LXT");
    // Bytes compare unsigned and with their case: "A" is 41, "_" 5F, "b" 62, "c" 63 and the last
    // name starts with E9.
    QCOMPARE(Names(found.files), QStringList({"A.lxt", "_.lxt", "b.LXT", "c.Lxt", "\xE9.LXT"}));
    QVERIFY(found.found);
    // "A.lxt" sorts before the folder "Z.LXT", so the first match is a file.
    QVERIFY(found.firstIsFile);
}

void FileSearchTest::aFolderMetFirstIsReported() {
    lextest::TempDir dir;
    // "0" (30) sorts before "s" (73), so the folder is met first although a file matches too.
    std::filesystem::create_directory(dir.File("0.lxt"));
    dir.Write("set.LXT", "H\r\n");
    const lex::FileSearchResult found = lex::FindFiles(dir.Folder(), "*.LXT");
    QVERIFY(found.found);
    QVERIFY(!found.firstIsFile);
    QCOMPARE(Names(found.files), QStringList({"set.LXT"}));
}

void FileSearchTest::nothingFound() {
    lextest::TempDir dir;
    dir.Write("set.txt", "H\r\n");
    // A folder without a match and one that does not exist give the same empty result, and neither
    // throws.
    for (const std::string& folder : {dir.Folder(), dir.File("missing")}) {
        const lex::FileSearchResult found = lex::FindFiles(folder, "*.LXT");
        QVERIFY(!found.found);
        QVERIFY(!found.firstIsFile);
        QVERIFY(found.files.empty());
    }
}

QTEST_GUILESS_MAIN(FileSearchTest)
#include "file_search_test.moc"
