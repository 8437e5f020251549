/*
 * Checks the line buffer that BuildWordLines and BuildWordText fill: texts, colours, fonts,
 * character sets, the line limit and the scroll range. The tests load small word tables through
 * the fixture and build the lines of the first entry, or append plain lines, and then read the
 * global Detail arrays, which count from 1. These arrays are shared by the tests, so SetUp resets
 * them each time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "detail_lines.h"
#include "list_fixture.h"

using namespace lex;
using lextest::EntrySpec;

namespace {

class DetailLinesTest : public lextest::ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        ResetDetailLines();
        SetCategory(5, "*a");
        SetCategory(6, "*b");
        SetCategory(7, "Animals");
    }

    static std::vector<std::string> Lines() {
        std::vector<std::string> out;
        for (int n = 1; n <= LineCount; ++n) out.push_back(DetailText[n]);
        return out;
    }
};

} // namespace

TEST_F(DetailLinesTest, EntryWithCategoriesAndANotedTranslation) {
    SetEntries(1, {{.word = "dog", .type = 1, .cats = {5, 6}, .trans = {{11, {"t1", "t2", "t3"}}}}});
    // Only "t2" is an entry on the Russian side, and its type and categories equal those of "dog",
    // so it alone gets a note line in the expected text.
    SetEntries(11, {{.word = "t2", .type = 1, .cats = {5, 6}, .trans = {{1, {"dog"}}}}});
    BuildWordLines(1);
    // Interface and English lines widen each leading blank to four, Russian ones (character
    // set above 1) to two.
    const std::vector<std::string> expected = {
        "English word:-",
        std::string(8, ' ') + "dog",
        std::string(4, ' '),
        std::string(8, ' ') + "Categories:-",
        std::string(16, ' ') + "*a",
        std::string(16, ' ') + "*b",
        std::string(8, ' ') + "Russian noun:-",
        std::string(6, ' ') + "t1",
        std::string(6, ' ') + "t2",
        std::string(16, ' ') + "(*a,*b)",
        std::string(6, ' ') + "t3",
    };
    EXPECT_EQ(Lines(), expected);
    EXPECT_EQ(DetailColor[4], ClBlue);
    EXPECT_EQ(DetailColor[8], ClBlack);
    EXPECT_EQ(DetailCharset[8], 204);
    EXPECT_EQ(DetailFont[8], "DejaVu Sans");
    EXPECT_EQ(DetailCharset[10], 0);  // the note is in the interface language
    EXPECT_EQ(DetailColor[10], ClBlue);
    // Three translations were listed, and the first of them is the one kept.
    EXPECT_EQ(CurrentTrans, "t1");
}

TEST_F(DetailLinesTest, LookupsKeepTheShownEntrysTypeThroughout) {
    SetCategory(7, "**x");
    // The shown entry has no type: every synonym is looked up without a type filter, also
    // after one whose entry has a type was found.
    SetEntries(1, {
                      {.word = "big", .cats = {7}, .syn = {"huge", "large"}, .ant = {"small"}},
                      {.word = "huge", .type = 3, .cats = {7}},
                      {.word = "large", .type = 4, .cats = {7}},
                      {.word = "small", .type = 3, .cats = {7, 6}},
                  });
    SetEntries(11, {});
    BuildWordLines(1);
    const auto lines = Lines();
    // Five leading blanks widened to four each make 20, one step deeper than the synonyms at 16.
    const std::string note = std::string(20, ' ') + "(**x)";
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[6], std::string(8, ' ') + "English-synonyms:-");
    EXPECT_EQ(DetailColor[7], ClGreen);
    EXPECT_EQ(lines[7], std::string(16, ' ') + "huge");
    EXPECT_EQ(lines[8], note);
    EXPECT_EQ(lines[9], std::string(16, ' ') + "large");
    EXPECT_EQ(lines[10], note);
    // "small" carries category 6 besides 7, so it is not the wanted entry: no note.
    EXPECT_EQ(lines[11], std::string(8, ' ') + "English-antonyms:-");
    EXPECT_EQ(DetailColor[13], ClRed);
    EXPECT_EQ(DetailText[13], std::string(16, ' ') + "small");
}

TEST_F(DetailLinesTest, SynonymNotFoundHasNoNoteEvenAfterOneThatHad) {
    SetCategory(7, "**x");
    SetEntries(1, {
                      {.word = "cat", .type = 1, .cats = {7}, .syn = {"kitty", "moggy", "puss"}},
                      {.word = "kitty", .cats = {7}},
                      {.word = "puss", .type = 2, .cats = {7}},
                  });
    SetEntries(11, {});
    BuildWordLines(1);
    const auto lines = Lines();
    // kitty (no type) passes the type filter 1 and has a note; moggy is no entry; puss has
    // another type.
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[7], std::string(16, ' ') + "kitty");
    EXPECT_EQ(lines[8], std::string(20, ' ') + "(**x)");
    // "puss" directly after "moggy" shows that the note found for "kitty" is not carried over.
    EXPECT_EQ(lines[9], std::string(16, ' ') + "moggy");
    EXPECT_EQ(lines[10], std::string(16, ' ') + "puss");
}

TEST_F(DetailLinesTest, BufferStopsAtFiveHundredLines) {
    std::vector<EntrySpec> entries;
    // Twenty entries of one headword with 30 synonyms each make 600 synonym lines, so the limit of
    // 500 is passed only if the lines go on through further entries of that headword.
    for (int i = 0; i < 20; ++i) {
        // Types run from 1 to 15 and start again at 1 for i = 15.
        EntrySpec e{.word = "w", .type = i % 15 + 1};
        for (int s = 0; s < 30; ++s) e.syn.push_back("s" + std::to_string(s));
        entries.push_back(e);
    }
    SetEntries(1, entries);
    SetEntries(11, {});
    BuildWordLines(1);
    EXPECT_EQ(LineCount, MaxDetailLines);
    EXPECT_GT(DroppedLines, 0);
    // The last top line is the line count less 32, here 500 - 32 = 468.
    EXPECT_EQ(MaxTopLine(), MaxDetailLines - 32);
}

TEST_F(DetailLinesTest, ScrollRangeAtThirtyThreeAndThirtyFourLines) {
    // 33 lines give 33 - 32 = 1, so there is nothing to scroll yet; the 34th line makes it 2.
    for (int n = 0; n < 33; ++n) BuildWordText(1, ClBlack, "x");
    EXPECT_EQ(MaxTopLine(), 1);
    BuildWordText(1, ClBlack, "x");
    EXPECT_EQ(MaxTopLine(), 2);
}
