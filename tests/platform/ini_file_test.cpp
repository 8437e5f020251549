/*
 * Checks the settings file class on real files in temporary folders: how names and values are
 * looked up, which bytes a write may change, and when a write is refused. The tests put raw bytes
 * on disk, work through TIniFile and then look at the disk themselves, at the content, inode, mode
 * and folder listing. Reads fall back to the caller's default, while a refused write throws
 * InOutError and must leave the existing file or folder as it was.
 */
#include <QtTest>
#include <filesystem>
#include <sys/stat.h>

#include "errors.h"
#include "file_checks.h"
#include "ini_file.h"
#include "temp_dir.h"

using lex::TIniFile;

namespace {

// A settings file as a person might have edited it: comments, odd case, blanks around
// names and values, quotes, a foreign section with an LF line end, duplicate section,
// and a last line without a line end.
const std::string kHandWritten = "; Settings of the English-Dutch pair\r\n"
                                 "\r\n"
                                 "[lexdualENNL]\r\n"
                                 "  Lang = 4 \r\n"
                                 "LANGA=1\r\n"
                                 "; LangB=7\r\n"
                                 "Foreign=keep me\r\n"
                                 "\r\n"
                                 "[ Other ]\r\n"
                                 "x = \"quoted value\"\r\n"
                                 "y=' single '\r\n"
                                 "no equals sign here\r\n"
                                 "LangA=9\n"
                                 "[Lexdualennl]\r\n"
                                 "LangB=8\r\n"
                                 "[Lexlistaennl]\r\n"
                                 "ListMenu=1,2,3,4";

// Takes the size along, so the bytes are compared as they are, line ends included, with no
// decoding in between.
QByteArray Bytes(const std::string& s) {
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

// Gives 0 if stat fails. stat follows links, so for a link this is the inode of its target.
ino_t Inode(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

} // namespace

class IniFileTest : public QObject {
    Q_OBJECT
  private slots:
    void readsWithProfileRules_data();
    void readsWithProfileRules();
    void readIntegerTakesDecimalsOnly_data();
    void readIntegerTakesDecimalsOnly();
    void writesChangeOnlyTheirLines();
    void writeReplacesTheFileAtomically();
    void writeThroughALinkKeepsTheLink();
    void linksLeadingElsewhereAreRefused();
    void readOnlyFileIsNeverReplaced();
    void killedWriteIsCleanedUpByTheNextOne();
    void missingFileReadsEmptyAndIsNotCreated();
    void unreadableFileIsNeverReplaced();
    void lineBreaksAreRefused();
};

// Looked up in kHandWritten. "<def>" is the default passed to ReadString and occurs nowhere in the
// file, so a row expecting it means that the key was not found.
void IniFileTest::readsWithProfileRules_data() {
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("names case-blind, value trimmed") << "Lexdualennl"
                                                     << "lang"
                                                     << "4";
    QTest::newRow("section in other case") << "LEXDUALENNL"
                                           << "LangA"
                                           << "1";
    // The first section has LangB only in a comment. LangB=8 stands in a second section whose name
    // differs only in case, and that one is not searched, so the default comes back.
    QTest::newRow("commented key is absent") << "Lexdualennl"
                                             << "LangB"
                                             << "<def>";
    QTest::newRow("foreign key") << "lexdualennl"
                                 << "FOREIGN"
                                 << "keep me";
    QTest::newRow("blanks inside brackets") << "other"
                                            << "x"
                                            << "quoted value";
    // The quotes are removed after the outer blanks, so the blanks between the quotes stay part of
    // the value.
    QTest::newRow("single quotes keep inner blanks") << "Other"
                                                     << "y"
                                                     << " single ";
    QTest::newRow("line without = is no key") << "Other"
                                              << "no equals sign here"
                                              << "<def>";
    // This line ends with a lone LF and the first section has its own LANGA=1; neither may disturb
    // the 9 found here.
    QTest::newRow("same key in another section") << "Other"
                                                 << "LangA"
                                                 << "9";
    QTest::newRow("last line without line end") << "lexlistaennl"
                                                << "ListMenu"
                                                << "1,2,3,4";
    QTest::newRow("missing section") << "Lexprovaennl"
                                     << "TestMenu"
                                     << "<def>";
    // Asking for the text before the equals sign of a comment line must not find it either.
    QTest::newRow("comment text is no key") << "Lexdualennl"
                                            << "; LangB"
                                            << "<def>";
}

void IniFileTest::readsWithProfileRules() {
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    lextest::TempDir dir;
    dir.Write("Lexdualennl.INI", kHandWritten);
    TIniFile ini(dir.File("Lexdualennl.INI"));
    QCOMPARE(
        QString::fromStdString(ini.ReadString(section.toStdString(), key.toStdString(), "<def>")),
        expected);
}

// -1 is the default passed to ReadInteger, so those rows show a refused value. The row with -7
// shows that a negative number itself is accepted.
void IniFileTest::readIntegerTakesDecimalsOnly_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("plain") << QByteArray("4") << 4;
    QTest::newRow("blanks trimmed") << QByteArray("  12  ") << 12;
    QTest::newRow("negative") << QByteArray("-7") << -7;
    QTest::newRow("plus sign") << QByteArray("+5") << 5;
    QTest::newRow("letters") << QByteArray("abc") << -1;
    // Digits at the start are not enough: the whole value must be a number, so this does not read
    // as 12.
    QTest::newRow("trailing letters") << QByteArray("12abc") << -1;
    QTest::newRow("hexadecimal") << QByteArray("0x1A") << -1;
    // Above 2147483647, the largest 32-bit int; it gives the default and neither wraps nor stops
    // at the limit.
    QTest::newRow("too large") << QByteArray("99999999999") << -1;
    QTest::newRow("empty") << QByteArray("") << -1;
}

void IniFileTest::readIntegerTakesDecimalsOnly() {
    QFETCH(QByteArray, value);
    QFETCH(int, expected);
    lextest::TempDir dir;
    dir.Write("s.INI", "[S]\r\nK=" + value.toStdString() + "\r\n");
    TIniFile ini(dir.File("s.INI"));
    QCOMPARE(ini.ReadInteger("s", "k", -1), expected);
}

void IniFileTest::writesChangeOnlyTheirLines() {
    lextest::TempDir dir;
    dir.Write("Lexdualennl.INI", kHandWritten);
    TIniFile ini(dir.File("Lexdualennl.INI"));
    // The key keeps the file's spelling "Lang", not the caller's "LANG", but the line is written
    // afresh without its blanks: "  Lang = 4 " becomes "Lang=5".
    ini.WriteInteger("LEXDUALennl", "LANG", 5);  // existing key, its spelling kept
    // The comment "; LangB=7" is not taken for the key and stays. The new line follows the last
    // filled line of the first section; LangB=8 in the later section of the same name is left
    // alone.
    ini.WriteInteger("Lexdualennl", "LangB", 2); // new key, before the blank line
    // The new line itself ends with CRLF, although the line before it has only LF.
    ini.WriteString("Other", "z", "new");        // after an LF line, which stays LF
    // The rewritten line gets the line end it lacked. Without one, the section header added by the
    // next write would be glued to this value.
    ini.WriteString("Lexlistaennl", "ListMenu", "10,20,300,400"); // unterminated last line
    ini.WriteString("Lexprovaennl", "TestMenu", "-5,0,640,480");  // new section at the end
    const std::string expected = "; Settings of the English-Dutch pair\r\n"
                                 "\r\n"
                                 "[lexdualENNL]\r\n"
                                 "Lang=5\r\n"
                                 "LANGA=1\r\n"
                                 "; LangB=7\r\n"
                                 "Foreign=keep me\r\n"
                                 "LangB=2\r\n"
                                 "\r\n"
                                 "[ Other ]\r\n"
                                 "x = \"quoted value\"\r\n"
                                 "y=' single '\r\n"
                                 "no equals sign here\r\n"
                                 "LangA=9\n"
                                 "z=new\r\n"
                                 "[Lexdualennl]\r\n"
                                 "LangB=8\r\n"
                                 "[Lexlistaennl]\r\n"
                                 "ListMenu=10,20,300,400\r\n"
                                 "[Lexprovaennl]\r\n"
                                 "TestMenu=-5,0,640,480\r\n";
    // Comparing the whole file also catches changes to lines that no write was meant to touch,
    // such as comments, blank lines and foreign keys.
    QCOMPARE(Bytes(dir.Read("Lexdualennl.INI")), Bytes(expected));
    // The first of two sections with the same name is the one read and written.
    QCOMPARE(ini.ReadInteger("lexdualennl", "langb", 0), 2);
    // Read through the object that wrote it, so the object must see its own changes.
    QCOMPARE(QString::fromStdString(ini.ReadString("LEXPROVAENNL", "testmenu", "")),
             QStringLiteral("-5,0,640,480"));
}

void IniFileTest::writeReplacesTheFileAtomically() {
    lextest::TempDir dir;
    dir.Write("a.INI", "[S]\r\nK=1\r\n");
    ::chmod(dir.File("a.INI").c_str(), 0640);
    // The old and the new file exist side by side until the rename, so they cannot share an inode
    // number. A write in place would keep the number.
    const ino_t before = Inode(dir.File("a.INI"));
    TIniFile(dir.File("a.INI")).WriteInteger("S", "K", 2);
    // A new file was renamed into place: the old one was never written in place.
    QVERIFY(Inode(dir.File("a.INI")) != before);
    QCOMPARE(Bytes(dir.Read("a.INI")), QByteArray("[S]\r\nK=2\r\n"));
    struct stat st {};
    QCOMPARE(::stat(dir.File("a.INI").c_str(), &st), 0);
    // The new file must take over the old one's permissions and not get those of a freshly created
    // file. The mask drops the file type bits.
    QCOMPARE(st.st_mode & 07777, 0640u);
    // No temporary file is left behind.
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.Folder())) {
        Q_UNUSED(e);
        ++entries;
    }
    QCOMPARE(entries, 1);
}

void IniFileTest::writeThroughALinkKeepsTheLink() {
    lextest::TempDir dir;
    dir.Write("shared.INI", "[S]\r\nK=1\r\n");
    std::filesystem::create_symlink(dir.File("shared.INI"), dir.File("link.INI"));
    // The target is what must be replaced. Renaming a new file over the link's own path would turn
    // the link into a plain file and leave shared.INI at its old value.
    TIniFile(dir.File("link.INI")).WriteInteger("S", "K", 3);
    QVERIFY(std::filesystem::is_symlink(dir.File("link.INI")));
    QCOMPARE(Bytes(dir.Read("shared.INI")), QByteArray("[S]\r\nK=3\r\n"));
}

void IniFileTest::linksLeadingElsewhereAreRefused() {
    lextest::TempDir dir;
    lextest::TempDir other;
    const std::string foreign = "[S]\r\nK=1\r\n";
    other.Write("foreign.INI", foreign);
    std::filesystem::create_directory(dir.File("folder"));
    // A pipe would never end if it were read: the write is refused before reading.
    QCOMPARE(::mkfifo(dir.File("pipe").c_str(), 0600), 0);
    // The first target is a full path into another folder. The other three are relative, so they
    // are resolved from the folder that holds the links: a folder, a pipe and a name that does not
    // exist.
    const struct {
        const char* name;
        std::string target;
    } links[] = {{"foreign.INI", other.File("foreign.INI")},
                 {"folder.INI", "folder"},
                 {"pipe.INI", "pipe"},
                 {"dangling.INI", "missing.INI"}};
    for (const auto& l : links)
        std::filesystem::create_symlink(l.target, dir.File(l.name));
    // Taken once the links are in place. The same listing after the refused writes shows that no
    // temporary file stayed and that missing.INI was not created through the dangling link.
    const auto listing = lextest::Listing(dir.Folder());
    for (const auto& l : links) {
        TIniFile ini(dir.File(l.name));
        QVERIFY_THROWS_EXCEPTION(lex::InOutError, ini.WriteInteger("S", "K", 2));
        QVERIFY(std::filesystem::is_symlink(dir.File(l.name)));
    }
    QCOMPARE(lextest::Listing(dir.Folder()), listing);
    QCOMPARE(Bytes(other.Read("foreign.INI")), Bytes(foreign));
    // The other folder must hold nothing new either, such as a temporary file placed beside the
    // link's target.
    QCOMPARE(lextest::Listing(other.Folder()), std::set<std::string>{"foreign.INI"});
}

void IniFileTest::readOnlyFileIsNeverReplaced() {
    // Marked read-only by its user: not replaced, also when running as root.
    lextest::TempDir dir;
    dir.Write("a.INI", "[S]\r\nK=1\r\n");
    // A rename needs write permission for the folder only, and root passes permission checks
    // anyway. The refusal must therefore come from looking at the file's own mode.
    lextest::SetMode(dir.File("a.INI"), 0444);
    TIniFile ini(dir.File("a.INI"));
    QVERIFY_THROWS_EXCEPTION(lex::InOutError, ini.WriteInteger("S", "K", 2));
    QCOMPARE(ini.ReadInteger("S", "K", 0), 1);
    QCOMPARE(lextest::Mode(dir.File("a.INI")), 0444u);
    QCOMPARE(lextest::Listing(dir.Folder()), std::set<std::string>{"a.INI"});
}

void IniFileTest::killedWriteIsCleanedUpByTheNextOne() {
    lextest::TempDir dir;
    dir.Write("a.INI", "[S]\r\nK=1\r\n");
    const std::string value(200, 'v');
    QVERIFY(
        lextest::KilledMidWrite([&] { TIniFile(dir.File("a.INI")).WriteString("S", "V", value); }));
    // The original and the unfinished temporary file. The original still has its old content,
    // because it is replaced only once the new one is complete.
    QCOMPARE(lextest::Listing(dir.Folder()).size(), size_t(2));
    QCOMPARE(Bytes(dir.Read("a.INI")), QByteArray("[S]\r\nK=1\r\n"));
    // Another object and another key: the leftover is removed by any later write to this file, and
    // nothing of the broken-off value V gets in.
    TIniFile(dir.File("a.INI")).WriteInteger("S", "K", 2);
    QCOMPARE(lextest::Listing(dir.Folder()), std::set<std::string>{"a.INI"});
    QCOMPARE(Bytes(dir.Read("a.INI")), QByteArray("[S]\r\nK=2\r\n"));
}

void IniFileTest::missingFileReadsEmptyAndIsNotCreated() {
    lextest::TempDir dir;
    TIniFile ini(dir.File("none.INI"));
    QCOMPARE(QString::fromStdString(ini.ReadString("S", "K", "d")), QStringLiteral("d"));
    QCOMPARE(ini.ReadInteger("S", "K", 7), 7);
    // Reading alone must not create the file; the first write does, together with the section
    // header.
    QVERIFY(!dir.Exists("none.INI"));
    ini.WriteInteger("S", "K", 1);
    QCOMPARE(Bytes(dir.Read("none.INI")), QByteArray("[S]\r\nK=1\r\n"));
}

void IniFileTest::unreadableFileIsNeverReplaced() {
    // A folder in the file's place cannot be read: it reads as empty, and a write fails
    // instead of putting a file with one key in its place.
    lextest::TempDir dir;
    std::filesystem::create_directory(dir.File("x.INI"));
    TIniFile ini(dir.File("x.INI"));
    // A read reports no error here and gives the default, so only the write below tells that the
    // file cannot be used.
    QCOMPARE(ini.ReadInteger("S", "K", 7), 7);
    QVERIFY_THROWS_EXCEPTION(lex::InOutError, ini.WriteInteger("S", "K", 1));
    QVERIFY(std::filesystem::is_directory(dir.File("x.INI")));
}

void IniFileTest::lineBreaksAreRefused() {
    lextest::TempDir dir;
    dir.Write("a.INI", "[S]\r\nK=1\r\n");
    TIniFile ini(dir.File("a.INI"));
    // Written as it is, the value would end its line early and "[Evil]" would become a section of
    // its own. A line break in a section name would split the header in the same way.
    QVERIFY_THROWS_EXCEPTION(lex::InOutError, ini.WriteString("S", "K", "2\r\n[Evil]"));
    QVERIFY_THROWS_EXCEPTION(lex::InOutError, ini.WriteString("S\n", "K", "2"));
    QCOMPARE(Bytes(dir.Read("a.INI")), QByteArray("[S]\r\nK=1\r\n"));
}

// Only files are touched here, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(IniFileTest)
#include "ini_file_test.moc"
