/*
 * Covers loading a sentence file and parsing one of its lines into level, text parts, gap options,
 * categories and types. Lines are written to a temporary file and loaded for language 11; then
 * CurIndex picks the line and LoadSentence puts its fields into globals, which the tests read.
 * Loading does not parse: a bad number raises ConversionError only when its sentence is selected.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_state.h"
#include "errors.h"
#include "sentences.h"
#include "temp_dir.h"

using namespace lex;

namespace {

// Strings rather than characters, so that "a" + M joins text; adding a character to a literal
// would move its pointer instead.
const std::string M(1, SepItem); // gap mark
const std::string A(1, SepAlt);  // option separator
const std::string F(1, SepField);

class SentenceTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetCoreState(); }

    // Loads the given lines as the sentence file of language 11.
    void LoadLines(const std::vector<std::string>& lines) {
        // The last line gets its line end too, and that end starts no further sentence.
        std::string bytes;
        for (const auto& l : lines)
            bytes += l + "\r\n";
        dir.Write("Lexmoria.S11", bytes);
        SentFileNames[11] = dir.File("Lexmoria.S11");
        LoadSentences(11);
    }

    // Selects the line after loading it and lets a conversion error pass to the caller, which the
    // tests of bad numbers rely on.
    void Parse(const std::string& line) {
        LoadLines({line});
        CurIndex[11] = 1;
        LoadSentence(11);
    }

    lextest::TempDir dir;
};

struct CutCase {
    const char* what;
    std::string text;
    std::string part1, part2, part3, part4;
    std::vector<std::vector<std::string>> gaps; // options of gaps 1..3, as far as given
};

TEST_F(SentenceTest, TextIsCutAtItsGapMarks) {
    // The marks cut the text into pieces that are in turn plain text and gap options. Without a
    // mark the whole text goes to part 2 and part 1 stays empty. With an odd number of marks the
    // last piece is text: a, x, b, c from three marks give parts a, b, c and options only for gap
    // 1. Options past the fifth are dropped.
    const CutCase cases[] = {
        {"no gap", "no gap here", "", "no gap here", "", "", {}},
        {"one gap",
         "I " + M + "am" + A + "is" + A + "are" + M + " here",
         "I ",
         " here",
         "",
         "",
         {{"am", "is", "are"}}},
        {"two gaps",
         "a" + M + "x" + M + "b" + M + "y" + A + "z" + M + "c",
         "a",
         "b",
         "c",
         "",
         {{"x"}, {"y", "z"}}},
        {"three gaps",
         "a" + M + "x" + M + "b" + M + "y" + M + "c" + M + "z" + M + "d",
         "a",
         "b",
         "c",
         "d",
         {{"x"}, {"y"}, {"z"}}},
        {"one mark", "a" + M + "b", "a", "b", "", "", {}},
        {"three marks", "a" + M + "x" + M + "b" + M + "c", "a", "b", "c", "", {{"x"}}},
        {"five marks",
         "a" + M + "x" + M + "b" + M + "y" + M + "c" + M + "d",
         "a",
         "b",
         "c",
         "d",
         {{"x"}, {"y"}}},
        {"empty option", "s" + M + "x" + A + A + "y" + M, "s", "", "", "", {{"x", "", "y"}}},
        {"seven options",
         M + "1" + A + "2" + A + "3" + A + "4" + A + "5" + A + "6" + A + "7" + M,
         "",
         "",
         "",
         "",
         {{"1", "2", "3", "4", "5"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Parse("2" + F + c.text);
        EXPECT_EQ(SentPart1, c.part1);
        EXPECT_EQ(SentPart2, c.part2);
        EXPECT_EQ(SentPart3, c.part3);
        EXPECT_EQ(SentPart4, c.part4);
        // The slots not listed in a case are compared with an empty string, so options left over
        // from the case before would be noticed.
        for (int g = 1; g <= 3; ++g)
            for (int k = 1; k <= 5; ++k) {
                // The conditional yields a temporary vector, which the reference keeps alive until
                // the end of the loop body.
                const auto& given =
                    c.gaps.size() >= size_t(g) ? c.gaps[g - 1] : std::vector<std::string>{};
                const std::string want = given.size() >= size_t(k) ? given[k - 1] : "";
                EXPECT_EQ(GapOptions[k][g], want) << "option " << k << " of gap " << g;
            }
    }
}

TEST_F(SentenceTest, NumberFieldsKeepTheirLowByteAndDefaultToZero) {
    // 300 doesn't fit a byte and keeps 300 - 256 = 44. The empty third and sixth fields become 0,
    // and the fields after the sixth are ignored.
    Parse("3" + F + "t" + F + "" + F + "7" + F + "300" + F + "" + F + "99" + F + "x");
    EXPECT_EQ(SentLevel, 3);
    EXPECT_EQ(SentCat1, 0);
    EXPECT_EQ(SentCat2, 7);
    EXPECT_EQ(SentType1, 44);
    EXPECT_EQ(SentType2, 0);

    // A sentence parsed before leaves nothing behind.
    Parse("1" + F + "only text");
    EXPECT_EQ(SentCat2, 0);
    EXPECT_EQ(SentType1, 0);
    EXPECT_EQ(GapOptions[1][1], "");
}

TEST_F(SentenceTest, BadNumbersRaiseConversionErrors) {
    Parse("1" + F + "a" + M + "x" + M + "b");
    // The level may not be empty, unlike the categories and types, which then become 0.
    EXPECT_THROW(Parse(F + "no level"), ConversionError);
    // A bad category after a good level: the level and the text parts are already set.
    EXPECT_THROW(Parse("4" + F + "p" + M + "y" + M + "q" + F + "cat"), ConversionError);
    EXPECT_EQ(SentLevel, 4);
    EXPECT_EQ(SentPart1, "p");
}

TEST_F(SentenceTest, EveryLineIsASentenceAndTheMarksAreCleared) {
    LoadLines({"1" + F + "a", "2" + F + "b", ""});
    // Setting a mark between two loads of the same lines shows that loading clears it, not just
    // that marks start out false.
    UsedSent[11][2] = true;
    LoadLines({"1" + F + "a", "2" + F + "b", ""});
    ASSERT_EQ(SentCount[11], 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(UsedSent[11][i]);
    CurIndex[11] = 2;
    LoadSentence(11);
    EXPECT_EQ(SentLevel, 2);
    EXPECT_EQ(SentPart2, "b");
    CurIndex[11] = 3;
    // The empty line was counted as a sentence; it fails only here, since it has no level.
    EXPECT_THROW(LoadSentence(11), ConversionError);
}

TEST_F(SentenceTest, LongFilesAndLinesStayInsideTheTables) {
    std::vector<std::string> lines;
    for (int i = 1; i <= 650; ++i)
        lines.push_back("1" + F + "s" + std::to_string(i));
    // A line of 40 fields: the fields past the sixth are ignored.
    std::string wide = "5" + F + "wide" + F + "1" + F + "2" + F + "3" + F + "4";
    for (int i = 0; i < 34; ++i)
        wide += F + "junk";
    lines.push_back(wide);
    LoadLines(lines);
    ASSERT_EQ(SentCount[11], 651);
    // One element more than the 651 sentences, because they count from 1.
    ASSERT_EQ(UsedSent[11].size(), 652u);
    CurIndex[11] = 650;
    LoadSentence(11);
    EXPECT_EQ(SentPart2, "s650");
    CurIndex[11] = 651;
    LoadSentence(11);
    EXPECT_EQ(SentLevel, 5);
    EXPECT_EQ(SentType2, 4);
}

} // namespace
