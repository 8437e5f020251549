/*
 * Checks the byte-string helpers on literal inputs chosen at their edges: the blank test, the
 * 32-bit range, the cut to one byte and case changes that touch ASCII letters only.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "errors.h"
#include "text.h"

using namespace lex;

TEST(Blank, ComparesAtOrBelowOneSpace) {
    // Blank means sorting at or below one space with bytes taken as unsigned: \x01x qualifies by
    // its first byte, while two spaces are longer and so sort above.
    struct Case {
        std::string text;
        bool blank;
    } cases[] = {{"", true},    {" ", true},   {"\t", true}, {std::string("\x01x", 2), true},
                 {"  ", false}, {" a", false}, {"a", false}, {"\xE9", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsBlank(c.text), c.blank) << "[" << c.text << "]";
}

TEST(StrToInt, AcceptsDecimalIntegersOnly) {
    EXPECT_EQ(StrToInt("12"), 12);
    EXPECT_EQ(StrToInt("-7"), -7);
    EXPECT_EQ(StrToInt("  250"), 250);
    EXPECT_EQ(StrToInt("+3"), 3);
    EXPECT_EQ(StrToInt("-2147483648"), INT32_MIN);
    for (const char* bad : {"", " ", "abc", "12a", "1 2", "-", "2147483648", "0x10"}) {
        EXPECT_THROW(StrToInt(bad), ConversionError) << bad;
    }
    try {
        StrToInt("abc");
    } catch (const ConversionError& e) {
        EXPECT_NE(std::string(e.what()).find("'abc'"), std::string::npos);
    }
}

TEST(StrToInt, BytesKeepTheirLowEightBits) {
    // 300 is 256 + 44, so 44 remains; read as signed, 200 becomes 200 - 256 = -56.
    EXPECT_EQ(StrToByte("300"), 44);
    EXPECT_EQ(StrToSignedByte("200"), -56);
    EXPECT_EQ(StrToSignedByte("-1"), -1);
}

TEST(TextHelpers, TrimUpperAndReplace) {
    EXPECT_EQ(Trim("\t a b \r"), "a b");
    EXPECT_EQ(UpperAscii("abz\xE9"), "ABZ\xE9");
    EXPECT_EQ(ReplaceAllNoCase("x<LANG>y<lang>", "<lang>", "en"), "xenyen");
    EXPECT_EQ(ReplaceAll("a\\nb\\n", "\\n", "\r\n"), "a\r\nb\r\n");
    EXPECT_EQ(TwoDigits(3), "03");
    EXPECT_EQ(TwoDigits(11), "11");
}
