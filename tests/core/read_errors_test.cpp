#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core_state.h"
#include "dictionary.h"
#include "errors.h"
#include "fake_host.h"
#include "form_pos.h"
#include "identity.h"
#include "logs.h"
#include "sentences.h"
#include "temp_dir.h"
#include "test_set_file.h"
#include "text_pieces.h"
#include "ui_texts.h"

using namespace lex;

namespace {

// A number that is none in a file: the error names the file and the line (counted in the
// file as it stands, header and skipped lines included) before its message, and takes the
// message's bytes as the file's, in the code page of the file's language.
class ReadErrorsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetCoreState();
        ExePath = dir.Folder();
        SetLogPaths("", "");
        LangCount = NumLangs;
        LangA = 1;
        LangB = 11;
        UiLang = 1;
        FontCharset[11] = 204;
        FontCharset[4] = 238;
    }
    void TearDown() override { ResetCoreState(); }

    // Runs read, which must raise a conversion error, and returns it.
    static ConversionError Raised(const std::function<void()>& read) {
        try {
            read();
        } catch (const ConversionError& e) {
            return e;
        }
        ADD_FAILURE() << "no conversion error";
        return ConversionError("");
    }

    static void ExpectPlace(const ConversionError& e, const std::string& file, int line,
                            int charset, const std::string& message) {
        EXPECT_EQ(e.File(), file);
        EXPECT_EQ(e.Line(), line);
        EXPECT_EQ(e.MessageCharset(), charset);
        EXPECT_EQ(e.Message(), message);
        const std::string place = file + (line > 0 ? ", line " + std::to_string(line) : "");
        EXPECT_EQ(std::string(e.what()), place + ": " + message);
        // The place is the system's own text, the message the file's bytes.
        const PieceText text = e.Text();
        EXPECT_EQ(text.Bytes(), place + ": " + message);
        ASSERT_EQ(text.Pieces().size(), charset == SystemText ? 1u : 2u);
        EXPECT_EQ(text.Pieces().front().charset, SystemText);
        EXPECT_EQ(text.Pieces().back().charset, charset);
        EXPECT_EQ(
            text.Pieces().back().bytes.substr(text.Pieces().back().bytes.size() - message.size()),
            message);
    }

    lextest::TempDir dir;
};

const std::string F(1, SepField);
const std::string NotANumber = "'\xE1\xE2' is not a valid integer value";

TEST_F(ReadErrorsTest, DictionaryLineAndHeader) {
    // Line 5 of the file: the header lines, the skipped "#R" line and the repeated line count.
    const std::string entry = "dom" + F + "1" + F + F + F + F + F + F + F + F + F + "\x13";
    dir.Write("Lexmoria.D11", "#V:1\r\n#R: 3\r\n" + entry + "\r\n" + entry + "\r\n" + "bad" + F +
                                  "\xE1\xE2\r\n" + entry + "\r\n");
    DictFileNames[11] = dir.File("Lexmoria.D11");
    ExpectPlace(Raised([] { LoadDictionary(11); }), dir.File("Lexmoria.D11"), 5, 204, NotANumber);

    dir.Write("Lexmoria.D11", "#V:1\r\n#\r\n#R:\xE1\xE2\r\n");
    ExpectPlace(Raised([] { LoadDictionary(11); }), dir.File("Lexmoria.D11"), 3, 204, NotANumber);
}

TEST_F(ReadErrorsTest, InterfaceTextLine) {
    dir.Write("Lexmoria.C04", "# texts\r\nM,one\r\nFONTCHAR=238\r\nTRANSLANG=\xE1\xE2\r\n");
    // The file's own character set, read before the bad line, decodes it.
    ExpectPlace(Raised([] { LoadUITexts(); }), dir.File("Lexmoria.C04"), 4, 238, NotANumber);
}

TEST_F(ReadErrorsTest, SentenceLine) {
    dir.Write("Lexmoria.S11", "1" + F + "a\r\n\xE1\xE2" + F + "b\r\n");
    SentFileNames[11] = dir.File("Lexmoria.S11");
    LoadSentences(11);
    CurIndex[11] = 2;
    ExpectPlace(Raised([] { LoadSentence(11); }), dir.File("Lexmoria.S11"), 2, 204, NotANumber);
}

TEST_F(ReadErrorsTest, TestSetLineInTheInterfaceLanguage) {
    UiLang = 11;
    dir.Write("Set.LXT", "H" + F + "T\r\nR" + F + "1\r\nR" + F + "\xE1\xE2\r\n");
    std::array<TestRec, MaxTestItems + 1> items;
    TestHdr header;
    std::string title;
    ExpectPlace(Raised([&] { ReadTestSet("Set", title, 14, items, header); }), dir.File("Set.LXT"),
                3, 204, NotANumber);
}

TEST_F(ReadErrorsTest, StoredBoundsNameTheSettingsFile) {
    lextest::FakeHost host;
    IniFileName = dir.File("Lexdualenru.INI");
    ProgName = "Lexlistaenru";
    IniFile = host.OpenSettings(IniFileName);
    IniFile->WriteString(ProgName, "ListMenu", "10,\xE1\xE2,300,400");
    TFormPos pos;
    // The fake settings file knows no lines: the file alone is named. The settings file is
    // the system's own text.
    ExpectPlace(Raised([&] { ReadFormPos("ListMenu", pos); }), IniFileName, 0, SystemText,
                NotANumber);
    EXPECT_EQ(pos.Left, 10);
}

TEST(LexError, TheInnermostPlaceStaysAndSystemTextKeepsItsKind) {
    ConversionError e("'x' is not a valid integer value");
    EXPECT_EQ(e.MessageCharset(), UnknownText);
    EXPECT_STREQ(e.what(), "'x' is not a valid integer value");
    e.SetPlace("/a/Lexmoria.D01", 7, 0);
    e.SetPlace("/b/other", 1, 204);
    EXPECT_STREQ(e.what(), "/a/Lexmoria.D01, line 7: 'x' is not a valid integer value");
    EXPECT_EQ(e.MessageCharset(), 0);

    InOutError io("Cannot open file \"/a/b\": No such file or directory");
    io.SetPlace("/a/b", 3, 204);
    EXPECT_EQ(io.MessageCharset(), SystemText);
}

} // namespace
