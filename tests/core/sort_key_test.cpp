#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "errors.h"
#include "lookup_fixture.h"
#include "sort_key.h"
#include "ui_texts.h"

using namespace lex;
using lextest::Fields;
using lextest::Items;

namespace {

class SortKeyTest : public lextest::LookupTest {};

} // namespace

TEST_F(SortKeyTest, KeysOfWords) {
    struct Case {
        int lang;
        int transLang;
        int charset;
        std::string text;
        std::string key;
    } cases[] = {
        // a leading note is dropped when at least two characters follow it, with one blank
        {1, 0, 0, "(to) go", "GO"},
        {1, 0, 0, "(a)b", "AB"},
        {1, 0, 0, "(a)bc", "BC"},
        {1, 0, 0, "(a)  b", "B"},
        {1, 0, 0, "(open", "OPEN"},
        {1, 0, 0, "(x) (be) go", "GO"},
        // the first ")" is looked for in the whole text, also beyond the first field
        {1, 0, 0, "(ab\x11x)yz", "YZ"},
        // numbers
        {1, 0, 0, "123", "0000000000000123"},
        {1, 0, 0, "123456789012345", "0123456789012345"},
        {1, 0, 0, "1234567890123456", ""},
        {1, 0, 0, "12a", "A"},
        {1, 0, 0, "(n) 42", "0000000000000042"},
        // the word ends at the first character 17, 18 or 19
        {1, 0, 0, "go\x12went", "GO"},
        {1, 0, 0, "go\x13x", "GO"},
        {1, 0, 0, Fields({"run", "2", "5"}), "RUN"},
        {1, 0, 0, Fields({"7", "2"}), "0000000000000007"},
        // particles of the language
        {1, 0, 0, "be able", "ABLE"},
        {1, 0, 0, "Be able", "ABLE"},
        {1, 0, 0, "be", "BE"},
        {1, 0, 0, "be ", "BE"},
        {1, 0, 0, "bee", "BEE"},
        {4, 0, 0, "s'asseoir", "ASSEOIR"},
        {4, 0, 0, "s'", "S"},
        {4, 0, 0, "se laver", "LAVER"},
        {2, 0, 0, "zich wassen", "WASSEN"},
        {3, 0, 0, "sich waschen", "WASCHEN"},
        {1, 0, 0, "sich waschen", "SICHWASCHEN"},
        {5, 0, 0, "se laver", "SELAVER"},
        // punctuation, blanks and digits fall out
        {1, 0, 0, "...etwas", "ETWAS"},
        {1, 0, 0, "'t", "T"},
        {1, 0, 0, "...", ""},
        {1, 0, 0, "", ""},
        {1, 0, 0, "ice-cream 2", "ICECREAM"},
        // folding and case
        {3, 0, 0, "\xC4pfel", "APFEL"},
        {3, 0, 0, "apfel", "APFEL"},
        {3, 1, 0, "\xC4pfel", "Apfel"},
        {3, 1, 0, "\xE4pfel", "Apfel"},
        {3, 1, 0, "apfel", "apfel"},
        {7, 0, 0,
         "\xD1"
         "and\xFA",
         "\xD1"
         "ANDU"},
        {7, 0, 0,
         "\xF1"
         "and\xFA",
         "\xF1"
         "ANDU"},
        {1, 0, 0, "\xC4\xC1\xC0\xC2\xC3\xE4\xE1\xE0\xE2\xE3", "AAAAAAAAAA"},
        {1, 0, 0, "\xC7\xE7\xDF", "CCS"},
        {1, 0, 0, "\xCB\xC9\xC8\xCA\xEB\xE9\xE8\xEA", "EEEEEEEE"},
        {1, 0, 0, "\xCF\xCD\xCC\xCE\xEF\xED\xEC\xEE", "IIIIIIII"},
        {1, 0, 0, "\xD6\xD3\xD2\xD5\xD4\xF6\xF3\xF2\xF5\xF4", "OOOOOOOOOO"},
        {1, 0, 0, "\xDC\xDA\xD9\xDB\xFC\xFA\xF9\xFB", "UUUUUUUU"},
        {1, 0, 0, "\xC5\xD8\xC6\xFD\xFF", "\xC5\xD8\xC6\xFD\xFF"},
        {1, 0, 0,
         "\xBF"
         "a",
         "\xBF"
         "A"}, // only bytes below "A" are dropped
        // a language whose character set is above 100 keys the word itself
        {1, 0, 134, "be able", "BE ABLE"},
        {1, 1, 134, "(to) Be-able", "Be-able"},
        {9, 0, 128, "\xB0\xA1 a1", "\xB0\xA1 A1"},
        {9, 0, 100, "\xB0\xA1 a1",
         "\xB0\xA1"
         "A"},
    };
    for (const auto& c : cases) {
        TransLang[c.lang] = c.transLang;
        FontCharset[c.lang] = c.charset;
        EXPECT_EQ(SortKey(c.lang, c.text), c.key) << "language " << c.lang << ": " << c.text;
        std::string reused = "previous key";
        SortKeyInto(c.lang, c.text, reused);
        EXPECT_EQ(reused, c.key);
        TransLang[c.lang] = 0;
        FontCharset[c.lang] = 0;
    }
}

TEST_F(SortKeyTest, EntryKeyOfTheWorkedExample) {
    const std::string key = EntryKey(1, Fields({"(to) go", "2", Items({"5", "3"}), "", "x"}));
    EXPECT_EQ(key, "GO" + std::string(28, ' ') + "002" + "0" + "0503000000");
    EXPECT_EQ(key.size(), 44u);
}

TEST_F(SortKeyTest, EntryKeyParts) {
    CatHidden[7][1] = true;
    CatHidden[9][2] = true;
    const std::string go = "GO" + std::string(28, ' ');
    struct Case {
        std::string line;
        std::string key;
    } cases[] = {
        {"", std::string(30, ' ') + "000" + "0" + "0000000000"},
        {Fields({"go"}), go + "000" + "0" + "0000000000"},
        {Fields({"go", "5"}), go + "005" + "0" + "0000000000"},
        {Fields({"go", "12"}), go + "12" + "0" + "0000000000"},
        {Fields({"go", "123"}), go + "123" + "0" + "0000000000"},
        {Fields({"go", "", "", "4"}), go + "000" + "4" + "0000000000"},
        {Fields({"go", "", "", "\x01"}), go + "000" + "0" + "0000000000"},
        {Fields({"go", "", "", " "}), go + "000" + " " + "0000000000"},
        {Fields({"go", "", "", "10"}), go + "000" + "10" + "0000000000"},
        // the codes keep their order and their written form; hidden ones give up their slot
        {Fields({"go", "", Items({"7", "3"})}), go + "000" + "0" + "0300000000"},
        {Fields({"go", "", Items({"9", "3"})}), go + "000" + "0" + "0903000000"},
        {Fields({"go", "", Items({"3", "7", "1"})}), go + "000" + "0" + "0301000000"},
        {Fields({"go", "", Items({"120", "05", "009"})}), go + "000" + "0" + "12005009" + "0000"},
        {Fields({"go", "", Items({"7", "1", "2", "3", "4", "5", "6"})}),
         go + "000" + "0" + "0102030405"},
        {Fields({"go", "", Items({"1", "2", "3", "4", "5", "bad"})}),
         go + "000" + "0" + "0102030405"},
        // codes outside the category table are never hidden
        {Fields({"go", "", Items({"200", "0"})}), go + "000" + "0" + "20000000000"},
        // an empty or blank code counts as none and keeps its slot
        {Fields({"go", "",
                 "3\x12\x12"
                 "5"}),
         go + "000" + "0" + "0300050000"},
        {Fields({"go", "", "3\x12"}), go + "000" + "0" + "0300000000"},
        {Fields({"go", "", " "}), go + "000" + "0" + "0000000000"},
        {Fields({"go", "", Items({" ", "4"})}), go + "000" + "0" + "0004000000"},
        // the headword part is the trimmed sort key cut or filled to 30 characters
        {Fields({std::string(40, 'a')}), std::string(30, 'A') + "000" + "0" + "0000000000"},
        {Fields({"go\x12went\x13"
                 "1"}),
         go + "000" + "0" + "0000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EntryKey(1, c.line), c.key) << c.line;

    // Hidden marks are those of the key's language.
    EXPECT_EQ(EntryKey(2, Fields({"go", "", Items({"7", "9"})})), go + "000" + "0" + "0700000000");

    FontCharset[1] = 134;
    EXPECT_EQ(EntryKey(1, Fields({" go "})), go + "000" + "0" + "0000000000");
}

TEST_F(SortKeyTest, EntryKeyRaisesForACodeThatIsNoNumber) {
    try {
        EntryKey(1, Fields({"go", "", Items({"3", "x7"})}));
        ADD_FAILURE() << "no error";
    } catch (const ConversionError& e) {
        EXPECT_NE(std::string(e.what()).find("'x7'"), std::string::npos) << e.what();
    }
}

TEST_F(SortKeyTest, SortUniqueByKeyOrdersAndDropsRepeatedKeys) {
    struct Case {
        std::vector<std::string> list;
        std::vector<std::string> sorted;
    } cases[] = {
        {{"b", "Apfel", "apfel", ""}, {"Apfel", "b", "", ""}},
        {{"", "", "c", "a"}, {"a", "c", "", ""}},
        {{"b", "...", "", "a"}, {"...", "a", "b", ""}},
        // an item whose key is empty counts as equal to an empty item next to it
        {{"", "...", "x"}, {"x", "", ""}},
        {{"zz", "(to) go", "go", "GO", "be go"}, {"(to) go", "zz", "", "", ""}},
        {{"only"}, {"only"}},
        {{}, {}},
    };
    for (auto& c : cases) {
        auto list = c.list;
        SortUniqueByKey(1, list);
        EXPECT_EQ(list, c.sorted);
    }
}

TEST_F(SortKeyTest, SortUniqueByKeySortsAFullList) {
    std::vector<std::string> list;
    for (int i = 0; i < 30; ++i)
        list.push_back(std::string(1, static_cast<char>('a' + (i * 7) % 13)) + "x");
    SortUniqueByKey(1, list);
    // Thirteen distinct keys in ascending order, then blanks.
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(list[i], std::string(1, static_cast<char>('a' + i)) + "x");
    for (int i = 13; i < 30; ++i)
        EXPECT_EQ(list[i], "");
}
