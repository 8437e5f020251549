/*
 * Checks the language tables: converting between codes and numbers, finding a category or sentence
 * type by name, and reporting fonts that are not installed. The tests fill global tables indexed
 * by entry and language, then call the look-ups, which answer 0 when nothing matches. The font
 * tests go through a fake host that lists the installed fonts and collects the fatal messages.
 */
#include <gtest/gtest.h>

#include <string>

#include "fake_host.h"
#include "identity.h"
#include "languages.h"
#include "lookup_fixture.h"
#include "ui_texts.h"

using namespace lex;

namespace {

class LanguagesTest : public lextest::LookupTest {};

} // namespace

TEST(LanguageCodes, ConvertBetweenCodesAndNumberTexts) {
    struct Case {
        std::string code, number;
    } codes[] = {{"en", "01"}, {"nl", "02"}, {"de", "03"}, {"fr", "04"}, {"po", "05"}, {"th", "06"},
                 {"es", "07"}, {"it", "08"}, {"ch", "09"}, {"hi", "10"}, {"ru", "11"}};
    for (const auto& c : codes) {
        EXPECT_EQ(LangCodeToNum(c.code), c.number);
        EXPECT_EQ(LangNumToCode(c.number), c.code);
    }
    // Codes are compared as they stand, with no case folding or trimming. Portuguese and Chinese
    // are known here as "po" and "ch", so the ISO codes "pt" and "zh" count as unknown.
    for (const char* other : {"EN", "xx", "", "e", "en ", "pt", "zh"})
        EXPECT_EQ(LangCodeToNum(other), "99") << other;
    // The number text needs its leading zero: "01" is a language, "1" is not.
    for (const char* other : {"9", "1", "00", "12", "99", "", " 1", "01 "})
        EXPECT_EQ(LangNumToCode(other), "xx") << other;
    for (int L : {0, 12, -1})
        EXPECT_FALSE(ValidLang(L));
    for (int L : {1, 6, 11})
        EXPECT_TRUE(ValidLang(L));
}

// Letters A to Z are folded but bytes above 127 are not: "\xC4PFEL" finds "\xC4pfel", while
// "\xE4pfel" does not, although in Latin-1 the two bytes are the same letter in capital and small
// form.
TEST_F(LanguagesTest, FindCategoryComparesAsciiCaseBlindInTheGivenLanguage) {
    CatCount = 4;
    CatName[1][1] = "Animals";
    // An unnamed category must not be found by an empty or blank name.
    CatName[2][1] = "";
    CatName[3][1] = "\xC4pfel";
    CatName[4][1] = "Food and Drink";
    // This one is filled in but lies above CatCount, so the search has to stop before it.
    CatName[5][1] = "Beyond the count";
    CatName[4][2] = "Eten";
    CatName[1][11] = "Animals";
    struct Case {
        int lang;
        std::string name;
        int found;
    } cases[] = {
        {1, "Animals", 1},  {1, "aNIMALS", 1},  {1, "FOOD AND DRINK", 4},
        {1, "\xC4PFEL", 3}, {1, "\xE4pfel", 0}, {1, "", 0},
        {1, " ", 0},        {1, "Animals ", 0}, {1, "Beyond the count", 0},
        {2, "eten", 4},     {2, "Animals", 0},  {11, "animals", 1},
        {0, "Animals", 0},  {12, "Animals", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindCategory(c.lang, c.name), c.found) << c.name;
}

TEST_F(LanguagesTest, FindSentTypeComparesExactlyInTheInterfaceLanguage) {
    SentTypeCount = 3;
    UiLang = 2;
    SentTypeName[1][2] = "Vraag";
    SentTypeName[2][2] = "";
    SentTypeName[3][2] = "Zin";
    SentTypeName[4][2] = "Verder";
    SentTypeName[1][1] = "Question";
    struct Case {
        std::string name;
        int found;
    } cases[] = {{"Vraag", 1},    {"Zin", 3}, {"zin", 0}, {"Verder", 0},
                 {"Question", 0}, {"", 0},    {" ", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(FindSentType(c.name), c.found) << c.name;
    // Outside the valid languages the answer is 0 rather than a read from an unused column.
    UiLang = 0;
    EXPECT_EQ(FindSentType("Vraag"), 0);
}

TEST_F(LanguagesTest, MissingFontsAreNamedInLanguageOrder) {
    lextest::FakeHost host;
    host.fonts = {"DejaVu Sans", "lohit devanagari"};
    ExePath = "/opt/lexmoria/";
    for (int L = 1; L <= NumLangs; ++L)
        FontName[L] = "DejaVu Sans";
    // The host lists this font in small letters; names match whatever their case, but only as a
    // whole, so "DejaVu" alone is not enough.
    FontName[10] = "Lohit Devanagari";
    EXPECT_TRUE(FontInstalled("dejavu SANS"));
    EXPECT_FALSE(FontInstalled("DejaVu"));
    EXPECT_TRUE(CheckFonts());
    EXPECT_TRUE(host.fatalMessages.empty());

    // Set before language 9 but after language 10, the order of these assignments is irrelevant:
    // the message goes by language number.
    FontName[6] = "Loma";
    FontName[9] = "WenQuanYi Micro Hei";
    FontName[4] = ""; // a language without a font name is not checked
    FontName[8] = " ";
    const std::string message = "The following font(s) are not installed:-\r\n"
                                "Loma\r\n"
                                "WenQuanYi Micro Hei\r\n"
                                "Check /opt/lexmoria/README.TXT for further details";
    EXPECT_EQ(MissingFontsMessage(), message);
    EXPECT_FALSE(CheckFonts());
    // CheckFonts reports the missing fonts in one message, not one per font.
    ASSERT_EQ(host.fatalMessages.size(), 1u);
    EXPECT_EQ(host.fatalMessages[0], message);

    // A font missing for two languages is listed for each.
    FontName[11] = "Loma";
    EXPECT_EQ(MissingFontsMessage(), "The following font(s) are not installed:-\r\n"
                                     "Loma\r\nWenQuanYi Micro Hei\r\nLoma\r\n"
                                     "Check /opt/lexmoria/README.TXT for further details");
}

// No fake host is created in this test, so a font question has nobody to answer it and counts as
// "not installed".
TEST_F(LanguagesTest, WithoutAHostNoFontIsInstalled) {
    FontName[1] = "DejaVu Sans";
    EXPECT_FALSE(FontInstalled("DejaVu Sans"));
    EXPECT_FALSE(CheckFonts());
    // Before the texts are loaded no language is checked.
    LangCount = 0;
    EXPECT_TRUE(CheckFonts());
}
