/*
 * Checks how window bounds are read from and written to the settings as "left,top,width,height".
 * The value is kept under the program's name and a key for the window. The fixture opens settings
 * from the fake host, which keeps a list of the writes, and resets the global core state before
 * and after each test. ReadFormPos is given bounds filled with 7 in most cases, so a member it
 * fails to set is noticed.
 */
#include <gtest/gtest.h>

#include <string>

#include "core_state.h"
#include "errors.h"
#include "fake_host.h"
#include "form_pos.h"
#include "identity.h"

using namespace lex;

namespace {

class FormPos : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetCoreState();
        ProgName = "Lexlistaennl";
        IniFile = host.OpenSettings("/opt/lex/Lexdualennl.INI");
    }
    void TearDown() override { ResetCoreState(); }
    void Store(const std::string& value) { IniFile->WriteString(ProgName, "ListMenu", value); }

    lextest::FakeHost host;
};

// A settings file that fails every read.
class FailingSettings : public lextest::MemorySettings {
  public:
    using MemorySettings::MemorySettings;
    // Raises on every call, whichever key is asked for, to stand for a file that cannot be read.
    std::string ReadString(const std::string&, const std::string&, const std::string&) override {
        throw InOutError("cannot read");
    }
};

bool Same(const TFormPos& a, const TFormPos& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Width == b.Width && a.Height == b.Height;
}

} // namespace

// Missing and blank items give 0, and what follows the fourth number is ignored unread, so an "x"
// there raises nothing. A value of a single character counts as empty: "5" gives four zeros, while
// "12" sets Left to 12.
TEST_F(FormPos, ReadsFourCommaSeparatedNumbers) {
    struct Case {
        std::string value;
        TFormPos pos;
    } cases[] = {
        {"10,20,300,400", {10, 20, 300, 400}},
        {"10,,300,400", {10, 0, 300, 400}},
        {"1, ,3,4", {1, 0, 3, 4}},
        {"5", {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
        {"12", {12, 0, 0, 0}},
        {"1,2", {1, 2, 0, 0}},
        {"1,2,3,4,5,6", {1, 2, 3, 4}},
        {"1,2,3,4,x", {1, 2, 3, 4}},
        {"-5,-10,640,480", {-5, -10, 640, 480}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("[" + c.value + "]");
        Store(c.value);
        TFormPos pos{7, 7, 7, 7};
        ReadFormPos("ListMenu", pos);
        EXPECT_TRUE(Same(pos, c.pos))
            << pos.Left << "," << pos.Top << "," << pos.Width << "," << pos.Height;
    }
}

TEST_F(FormPos, MissingKeyOrUnreadableFileLeavesAllZero) {
    TFormPos pos{7, 7, 7, 7};
    ReadFormPos("TestMenu", pos);
    EXPECT_TRUE(Same(pos, {}));
    // The store does hold bounds for ListMenu, so the zeros can only come from the failed read,
    // whose error must not reach the caller.
    lextest::MemorySettings::Store store{{"LEXLISTAENNL", {{"LISTMENU", "1,2,3,4"}}}};
    std::vector<std::string> writes;
    IniFile = std::make_unique<FailingSettings>(store, writes);
    pos = {7, 7, 7, 7};
    ReadFormPos("ListMenu", pos);
    EXPECT_TRUE(Same(pos, {}));
}

// The members are set one by one from the left: Left is already 10 when the second item raises,
// and the others are 0, not the 7 they had before. Two blanks are an error, although a single
// blank reads as 0.
TEST_F(FormPos, ItemThatIsNoNumberRaisesAfterTheEarlierMembers) {
    for (const std::string value : {"10,2x,300,400", "10,  ,300,400"}) {
        SCOPED_TRACE(value);
        Store(value);
        TFormPos pos{7, 7, 7, 7};
        EXPECT_THROW(ReadFormPos("ListMenu", pos), ConversionError);
        EXPECT_TRUE(Same(pos, {10, 0, 0, 0}));
    }
}

TEST_F(FormPos, WrittenBoundsReadBackTheSame) {
    // Covers negative positions and both ends of the 32-bit range. The lowest value is written as
    // a subtraction because 2147483648 does not fit an int before the minus sign is applied.
    for (const TFormPos& written : {TFormPos{-1920, -4, 800, 600}, TFormPos{0, 0, 0, 0},
                                    TFormPos{2147483647, -2147483647 - 1, 1, 2}}) {
        // Emptied for each round, so that the size check below counts the write of this round
        // alone.
        host.writes.clear();
        WriteFormPos("ListMenu", written);
        ASSERT_EQ(host.writes.size(), 1u);
        EXPECT_EQ(host.writes[0], "Lexlistaennl/ListMenu=" + std::to_string(written.Left) + "," +
                                      std::to_string(written.Top) + "," +
                                      std::to_string(written.Width) + "," +
                                      std::to_string(written.Height));
        TFormPos read;
        ReadFormPos("ListMenu", read);
        EXPECT_TRUE(Same(read, written));
    }
}
