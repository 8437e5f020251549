/*
 * Writes small language files into a temporary folder, runs LoadUITexts over them and reads the
 * outcome back from global tables. The number in a file's name selects the language whose entries
 * it fills. Because the loader does its work only once until its guard is reset, the fixture
 * clears the tables before and after each test. Files and ExePath must be in place before the
 * load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "errors.h"
#include "identity.h"
#include "lookup_fixture.h"
#include "temp_dir.h"
#include "ui_texts.h"

using namespace lex;
using lextest::TempDir;

namespace {

class UITextsTest : public ::testing::Test {
  protected:
    // Also called by hand within a test to start afresh; it clears the tables first and then
    // points the loader at this fixture's folder.
    void SetUp() override {
        lextest::ResetLookupTables();
        ExePath = dir.Folder();
    }
    void TearDown() override { lextest::ResetLookupTables(); }
    void WriteTexts(int L, const std::string& lines) {
        // One-digit languages get a leading zero: 3 gives Lexmoria.C03 and 11 gives Lexmoria.C11.
        dir.Write("Lexmoria.C" + std::string(L < 10 ? "0" : "") + std::to_string(L), lines);
    }
    TempDir dir;
};

// Four lines add messages, in file order: M,First then M7, Mx and the single blank. Characters
// between the tag letter and the first comma are ignored, so M7 fills row 2, not row 7. Lines with
// no comma or nothing after it add no row.
const char* const English = "# a comment line, with a comma\r\n"
                            "FONTNAME=Arial \r\n"
                            "fontchar=0\r\n"
                            "TransLang=0\r\n"
                            "M,First\r\n"
                            "M\r\n"
                            "M,\r\n"
                            "M12\r\n"
                            "M7,Second, with, commas\r\n"
                            "#M,not a message\r\n"
                            " M,not a message either\r\n"
                            "Mx,Third\r\n"
                            "M, \r\n"
                            "LD,English\r\n"
                            "LD,Dutch\r\n"
                            "WT,noun\r\n"
                            "WT,verb\r\n"
                            "C,Animals\r\n"
                            "C,*Secret\r\n"
                            "C,*\r\n"
                            "C, *Star\r\n"
                            "Comment,with text is a category\r\n"
                            "ST,Type one\r\n"
                            "TL,Beginner\r\n"
                            "G,g1\r\n"
                            "A,a1\r\n"
                            "TRL,5\tone\t2\t\t\tthree\t7\r\n"
                            "TRL,\t\t\t\t\t\t\r\n"
                            "X,unknown tag\r\n"
                            "\r\n";

// Lines end in a bare line feed here and in CR LF above, and the setting names differ in case;
// both forms must load alike.
const char* const German = "FONTNAME=DejaVu Sans\n"
                           "FONTCHAR=238\n"
                           "TRANSLANG=1\n"
                           "M, \n"
                           "M,  \n"
                           "M,\n"
                           "M,Vier\n"
                           "WT,Nomen\n"
                           "C,Tiere\n"
                           "C,*Geheim\n";

} // namespace

TEST_F(UITextsTest, ReadsTaggedLinesSettingsAndCounts) {
    WriteTexts(1, English);
    WriteTexts(3, German);
    WriteTexts(10, "WT,one\nTL,a\nTL,b\n");
    LoadUITexts();

    EXPECT_TRUE(UITextsLoaded);
    EXPECT_EQ(LangCount, 11);
    // Messages and categories keep the totals of file 1, although files 3 and 10 hold fewer,
    // whereas the next three counts come from file 10.
    EXPECT_EQ(MsgCount, 4);
    EXPECT_EQ(CatCount, 5);
    EXPECT_EQ(WordTypeCount, 1); // of file 10, the last file read, though file 1 has two
    EXPECT_EQ(LevelCount, 2);
    EXPECT_EQ(SentTypeCount, 0);

    // Where two indexes appear below, the row comes first and the language second, so UIText[2][3]
    // is message 2 of language 3.
    struct Case {
        const std::string& got;
        std::string want;
    } cases[] = {
        {UIText[1][1], "First"},
        {UIText[2][1], "Second, with, commas"},
        {UIText[3][1], "Third"},
        {UIText[4][1], " "},     // blank in English stays blank
        {UIText[1][3], "First"}, // one blank takes the English text
        {UIText[2][3], "  "},    // two blanks are a text
        {UIText[3][3], "Vier"},  // "M," is skipped and not counted
        {UIText[4][3], " "},
        {UIText[1][2], "First"}, // a missing file's messages all come from English
        {UIText[3][11], "Third"},
        {LangName[1][1], "English"},
        {LangName[2][1], "Dutch"},
        {WordTypeName[2][1], "verb"},
        {WordTypeName[1][3], "Nomen"},
        {WordTypeName[1][2], ""}, // no fallback for anything but messages
        {CatName[1][1], "Animals"},
        {CatName[2][1], "Secret"},
        {CatName[3][1], ""},
        {CatName[4][1], " *Star"},
        {CatName[5][1], "with text is a category"},
        {CatName[2][3], "Geheim"},
        {SentTypeName[1][1], "Type one"},
        {LevelName[1][1], "Beginner"},
        {LevelName[2][10], "b"},
        {GText[1][1], "g1"},
        {AText[1][1], "a1"},
        {FontName[1], "Arial "},
        {FontName[3], "DejaVu Sans"},
        {FontName[2], "MS Sans Serif"},
        {LangSuffix[1], " "},
        {LangSuffix[2], "e "},
        {LangSuffix[3], "e "},
        {LangSuffix[4], " "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.want);

    // A star directly after the comma hides the category and is dropped from its name. In row 4 a
    // space comes before the star, so the star stays in the name and the category is visible.
    EXPECT_FALSE(CatHidden[1][1]);
    EXPECT_TRUE(CatHidden[2][1]);
    EXPECT_TRUE(CatHidden[3][1]);
    EXPECT_FALSE(CatHidden[4][1]);
    EXPECT_TRUE(CatHidden[2][3]);
    EXPECT_EQ(FontCharset[3], 238);
    EXPECT_EQ(TransLang[3], 1);
    EXPECT_EQ(TransLang[1], 0);

    // Asserted, so that the records are not examined when a different number was stored. TrlRecs
    // takes the language first and the row second.
    ASSERT_EQ(TrlCount[1], 2);
    const TranRec& r1 = TrlRecs[1][1];
    EXPECT_EQ(r1.Id, 5);
    EXPECT_EQ(r1.Text1, "one");
    EXPECT_EQ(r1.Flag1, 2);
    EXPECT_EQ(r1.Text2, "");
    // The fifth field is empty, and an empty Flag2 reads as 1. Empty Flag1 and Flag3 read as 0, as
    // the second record shows.
    EXPECT_EQ(r1.Flag2, 1);
    EXPECT_EQ(r1.Text3, "three");
    EXPECT_EQ(r1.Flag3, 7);
    const TranRec& r2 = TrlRecs[1][2];
    EXPECT_EQ(r2.Id, 2); // a blank number takes the record's row
    EXPECT_EQ(r2.Flag1, 0);
    EXPECT_EQ(r2.Flag2, 1);
    EXPECT_EQ(r2.Flag3, 0);
    EXPECT_EQ(TrlCount[3], 0);
}

TEST_F(UITextsTest, MsgReadsTheInterfaceLanguage) {
    WriteTexts(1, "M,one\nM,two\n");
    WriteTexts(11, "M,odin\n");
    LoadUITexts();
    UiLang = 11;
    EXPECT_EQ(Msg(1), "odin");
    // File 11 has only one message, so its row 2 was filled from language 1 during the load.
    EXPECT_EQ(Msg(2), "two");
    // Rows run from 1 to 145, which makes 0 and 146 the nearest numbers outside the table.
    for (int n : {0, -1, 146})
        EXPECT_EQ(Msg(n), "") << n;
    UiLang = 0;
    EXPECT_EQ(Msg(1), "");
}

TEST_F(UITextsTest, ASecondLoadChangesNothing) {
    // The file is rewritten between the two loads, so a second reading would show as "after" and
    // "Other".
    WriteTexts(1, "M,before\nFONTNAME=Arial\n");
    LoadUITexts();
    WriteTexts(1, "M,after\nFONTNAME=Other\n");
    LoadUITexts();
    EXPECT_EQ(UIText[1][1], "before");
    EXPECT_EQ(FontName[1], "Arial");
}

TEST_F(UITextsTest, WithoutFilesOnlyTheDefaultsAreSet) {
    LoadUITexts();
    EXPECT_EQ(LangCount, 11);
    EXPECT_EQ(MsgCount, 0);
    for (int L = 1; L <= NumLangs; ++L) {
        EXPECT_EQ(FontName[L], "MS Sans Serif");
        EXPECT_EQ(FontCharset[L], 0);
    }
}

TEST_F(UITextsTest, LinesBeyondATablesRowsAreIgnored) {
    std::string lines;
    // Each loop writes more lines than its table has rows: 150 for 145, then 17 for 15 and 125 for
    // 120. The last row must hold the last line that fitted, not a later one.
    for (int n = 1; n <= 150; ++n)
        lines += "M,m" + std::to_string(n) + "\n";
    for (int n = 1; n <= 17; ++n)
        lines += "WT,w" + std::to_string(n) + "\n";
    for (int n = 1; n <= 125; ++n)
        lines += "C,c" + std::to_string(n) + "\n";
    // These seven fields fill a record. The loop below appends 18 more, and Flag3 must still be 3.
    lines += "TRL,1\ta\t1\tb\t2\tc\t3";
    for (int n = 7; n < 25; ++n)
        lines += "\tx";
    lines += "\n";
    WriteTexts(2, lines);
    LoadUITexts();
    EXPECT_EQ(MsgCount, MsgRows);
    EXPECT_EQ(UIText[MsgRows][2], "m145");
    EXPECT_EQ(WordTypeCount, WordTypeRows);
    EXPECT_EQ(WordTypeName[WordTypeRows][2], "w15");
    EXPECT_EQ(CatCount, CatRows);
    EXPECT_EQ(CatName[CatRows][2], "c120");
    EXPECT_EQ(TrlRecs[2][1].Text3, "c");
    EXPECT_EQ(TrlRecs[2][1].Flag3, 3);
}

TEST_F(UITextsTest, ANumberThatIsNoIntegerStopsTheLoad) {
    // An empty FONTCHAR is an error, unlike an empty number in a TRL line, which takes a default.
    // The TRL cases put the bad text in Flag1 and then in Id.
    struct Case {
        std::string badLine;
        std::string bad;
    } cases[] = {
        {"FONTCHAR=abc", "abc"},   {"FONTCHAR=", ""},   {"TRANSLANG=1x", "1x"},
        {"TRL,\tt\tflag", "flag"}, {"TRL,id\tt", "id"},
    };
    for (const auto& c : cases) {
        // Clears the guard left set by the previous case; without this LoadUITexts would return at
        // once and no error would be seen.
        SetUp();
        WriteTexts(1, "M,one\n" + c.badLine + "\nM,two\n");
        WriteTexts(2, "M,een\n");
        try {
            LoadUITexts();
            ADD_FAILURE() << "no error for " << c.badLine;
        } catch (const ConversionError& e) {
            EXPECT_NE(std::string(e.what()).find("'" + c.bad + "'"), std::string::npos) << e.what();
        }
        EXPECT_EQ(UIText[1][1], "one") << c.badLine; // what was read before the line stays
        EXPECT_EQ(UIText[2][1], "") << c.badLine;
        EXPECT_EQ(UIText[1][2], "") << c.badLine; // later files are not read
        EXPECT_EQ(UIText[1][3], "") << c.badLine; // and the fallback does not run
        EXPECT_TRUE(UITextsLoaded);
        LoadUITexts(); // the guard stays set
        EXPECT_EQ(UIText[1][2], "");
    }
}

TEST_F(UITextsTest, AFolderWithAFilesNameIsSkipped) {
    // The name exists but is no readable file, and the load must still go on to language 2.
    std::filesystem::create_directory(dir.File("Lexmoria.C01"));
    WriteTexts(2, "M,een\n");
    LoadUITexts();
    EXPECT_EQ(UIText[1][2], "een");
}
