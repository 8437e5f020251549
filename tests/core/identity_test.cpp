/*
 * Follows a program's name from start to exit: which languages, names and settings file it yields,
 * and what goes back to that file. ExecutablePath feeds IdentityStep, SettingsStep reads the
 * language numbers through a fake host, SaveStartValues notes them, and ShutdownWrite compares
 * with that note to decide what to write. The results live in globals, so the order of these calls
 * matters, and loops over several programs reset the globals for each case. A last test covers how
 * the absolute path of an executable is found.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core_state.h"
#include "fake_host.h"
#include "form_pos.h"
#include "identity.h"

using namespace lex;

namespace {

class Identity : public ::testing::Test {
  protected:
    void SetUp() override { ResetCoreState(); }
    void TearDown() override { ResetCoreState(); }

    // Runs the start-up steps for a program started as folder + name.
    void Start(const std::string& name) {
        // The order is fixed: IdentityStep splits ExecutablePath, SettingsStep needs the IniBase
        // that it leaves, and SaveStartValues comes last so that ShutdownWrite compares with the
        // values in force after the settings were read.
        ExecutablePath = "/opt/lex/" + name;
        IdentityStep();
        SettingsStep();
        SaveStartValues();
    }
    // The settings file of the program's pair, as the fake host keeps it.
    lextest::MemorySettings::Store& File(const std::string& path) { return host.files[path]; }

    // GoogleTest builds a new fixture object for each test, so files, writes and opened start
    // afresh per test but not per case; loops inside a test clear what they need.
    lextest::FakeHost host;
};

} // namespace

// Characters 9 to 12 give the two codes, in lower case; without them the pair is en and ru.
// "LEXPROVAENNL" gives en and nl, and the program name becomes "Lexprovaennl". For the settings
// name the five characters after "Lex" give way to "dual", so "Lexlistaennl" and "Lexprovaennl"
// share "Lexdualennl". "Lexlist" is one character too short for that and keeps its own name.
TEST_F(Identity, NamesComeFromTheExecutablesName) {
    struct Case {
        std::string name, codeA, codeB, numA, numB, progName, iniBase;
    } cases[] = {
        // Linux names without extension: exactly 12 characters and no "." carry the codes.
        {"Lexlistaennl", "en", "nl", "01", "02", "Lexlistaennl", "Lexdualennl"},
        {"LEXPROVAENNL", "en", "nl", "01", "02", "Lexprovaennl", "Lexdualennl"},
        {"lexprovaFRDE", "fr", "de", "04", "03", "Lexprovafrde", "Lexdualfrde"},
        {"Lexlista", "en", "ru", "01", "11", "Lexlistaenru", "Lexdualenru"},
        {"words", "en", "ru", "01", "11", "wordsenru", "wordsenru"},
        {"mywords1frde", "fr", "de", "04", "03", "mywords1frdefrde", "mywords1frdefrde"},
        {"Lexlistaxxyy", "xx", "yy", "99", "99", "Lexlistaxxyy", "Lexdualxxyy"},
        {"Lexlistaennlx", "en", "ru", "01", "11", "Lexlistaenru", "Lexdualenru"},
        {"Lexlist", "en", "ru", "01", "11", "Lexlistenru", "Lexlistenru"},
        // Names with an extension follow the rule as it stands: the 13th character is ".".
        {"Lexlistaennl.exe", "en", "nl", "01", "02", "Lexlistaennl", "Lexdualennl"},
        {"LEXPROVAENNL.EXE", "en", "nl", "01", "02", "Lexprovaennl", "Lexdualennl"},
        {"Lexlista.exe", "en", "ru", "01", "11", "Lexlistaenru", "Lexdualenru"},
        {"words.exe", "en", "ru", "01", "11", "words.exeenru", "words.exeenru"},
        {"mywords1frde.exe", "fr", "de", "04", "03", "mywords1frde.exefrde",
         "mywords1frde.exefrde"},
        // The program name follows the executable, not the program that runs.
        {"Lexprovaenit.sh", "en", "it", "01", "08", "Lexprovaenit", "Lexdualenit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetCoreState();
        ExecutablePath = "/opt/lex/" + c.name;
        IdentityStep();
        // The folder keeps its closing slash, so file names are appended to it without a
        // separator.
        EXPECT_EQ(ExePath, "/opt/lex/");
        EXPECT_EQ(LangCodeA, c.codeA);
        EXPECT_EQ(LangCodeB, c.codeB);
        EXPECT_EQ(LangNumStrA, c.numA);
        EXPECT_EQ(LangNumStrB, c.numB);
        EXPECT_EQ(ProgName, c.progName);
        EXPECT_EQ(IniBase, c.iniBase);
        SettingsStep();
        EXPECT_EQ(IniFileName, "/opt/lex/" + c.iniBase + ".INI");
    }
}

// LangA and LangB stand or fall together: with 3 and -1 stored, the valid 3 is dropped too and the
// name's pair 1 and 2 is used. Lang is judged by itself and falls back to the LangA that was
// settled on, so a stored 0 beside 5 and 6 gives 5.
TEST_F(Identity, SettingsStepReadsThePairWithItsCorrections) {
    struct Case {
        std::string name;
        std::vector<std::pair<std::string, std::string>> stored; // key, value in IniBase
        int uiLang, langA, langB;
    } cases[] = {
        {"Lexlistafrde", {}, 4, 4, 3},
        {"Lexlistaennl", {{"LangA", "0"}, {"LangB", "7"}}, 1, 1, 2},
        {"Lexlistaennl", {{"Lang", "0"}, {"LangA", "5"}, {"LangB", "6"}}, 5, 5, 6},
        {"Lexlistaennl", {{"LangA", "abc"}}, 1, 1, 2},
        {"Lexlistaennl", {{"Lang", "3"}, {"LangA", "9"}, {"LangB", "11"}}, 3, 9, 11},
        // Numbers outside 1..11 would index outside the tables: the name's pair is taken,
        // or English and Russian when the name's codes are unknown too.
        {"Lexlistaennl", {{"LangA", "12"}, {"LangB", "3"}}, 1, 1, 2},
        {"Lexlistaennl", {{"LangA", "3"}, {"LangB", "-1"}}, 1, 1, 2},
        {"Lexlistaxxyy", {}, 1, 1, 11},
        {"Lexlistaennl", {{"Lang", "12"}, {"LangA", "6"}, {"LangB", "1"}}, 6, 6, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + " with " + std::to_string(c.stored.size()) + " keys");
        ResetCoreState();
        // The host outlives the loop pass, so keys stored for the previous case would otherwise be
        // read by this one.
        host.files.clear();
        ExecutablePath = "/opt/lex/" + c.name;
        IdentityStep();
        // IdentityStep has to run before this, because IniBase names both the file and the section
        // that the keys are stored in.
        for (const auto& [key, value] : c.stored)
            host.OpenSettings("/opt/lex/" + IniBase + ".INI")->WriteString(IniBase, key, value);
        // Storing the keys was itself recorded as writes; clearing them lets the check below show
        // that SettingsStep corrects values in memory and leaves the file alone.
        host.writes.clear();
        SettingsStep();
        EXPECT_EQ(UiLang, c.uiLang);
        EXPECT_EQ(LangA, c.langA);
        EXPECT_EQ(LangB, c.langB);
        EXPECT_TRUE(host.writes.empty());
    }
}

TEST_F(Identity, NothingChangedWritesNothing) {
    Start("Lexlistafrde");
    // Start has already opened the settings, so the count is taken after it and compared, not
    // expected to be zero.
    const size_t opens = host.opened.size();
    ShutdownWrite(false, 10, 20, 640, 480, ListMenuPos, "ListMenu");
    EXPECT_TRUE(host.writes.empty());
    EXPECT_EQ(host.opened.size(), opens); // the file is not even opened again
}

// The position goes into the section named after the program, the language numbers into the
// section of the pair, which both programs read. The languages are unchanged here, yet their three
// keys are written along with the bounds.
TEST_F(Identity, MovedWritesBoundsAndAllThreeKeys) {
    // Moved and put back where it was still writes everything.
    for (const auto& bounds : {TFormPos{-8, 30, 900, 500}, TFormPos{100, 50, 640, 480}}) {
        ResetCoreState();
        host.files.clear();
        host.OpenSettings("/opt/lex/Lexdualennl.INI")
            ->WriteString("Lexlistaennl", "ListMenu", "100,50,640,480");
        host.writes.clear();
        Start("Lexlistaennl");
        const size_t opens = host.opened.size();
        ShutdownWrite(true, bounds.Left, bounds.Top, bounds.Width, bounds.Height, ListMenuPos,
                      "ListMenu");
        const std::string value = std::to_string(bounds.Left) + "," + std::to_string(bounds.Top) +
                                  "," + std::to_string(bounds.Width) + "," +
                                  std::to_string(bounds.Height);
        EXPECT_EQ(host.writes,
                  (std::vector<std::string>{"Lexlistaennl/ListMenu=" + value, "Lexdualennl/Lang=1",
                                            "Lexdualennl/LangA=1", "Lexdualennl/LangB=2"}));
        // One opening of the file serves all four writes.
        EXPECT_EQ(host.opened.size(), opens + 1);
        EXPECT_EQ(host.opened.back(), "/opt/lex/Lexdualennl.INI");
        // ShutdownWrite also stores the new bounds in the position variable it was given, not just
        // in the file.
        EXPECT_EQ(ListMenuPos.Left, bounds.Left);
        EXPECT_EQ(ListMenuPos.Height, bounds.Height);
    }
}

// The values at exit are compared with those at the start, so switching and switching back counts
// as no change. One difference is enough to write all three: after the pair is swapped, Lang=1 is
// written although it stayed 1.
TEST_F(Identity, ChangedLanguagesWriteTheThreeKeys) {
    struct Case {
        const char* what;
        int uiLang, langA, langB;
        bool writes;
    } cases[] = {
        {"interface language switched", 2, 1, 2, true},
        {"switched and back", 1, 1, 2, false},
        {"pair swapped", 1, 2, 1, true},
        {"pair swapped and back", 1, 1, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResetCoreState();
        host.files.clear();
        host.writes.clear();
        Start("Lexprovaennl");
        // These must be set after Start, which has noted 1, 1 and 2 as the start values; set
        // earlier, they would be overwritten by SettingsStep.
        UiLang = c.uiLang;
        LangA = c.langA;
        LangB = c.langB;
        ShutdownWrite(false, 0, 0, 0, 0, TestMenuPos, "TestMenu");
        if (c.writes)
            EXPECT_EQ(host.writes,
                      (std::vector<std::string>{"Lexdualennl/Lang=" + std::to_string(c.uiLang),
                                                "Lexdualennl/LangA=" + std::to_string(c.langA),
                                                "Lexdualennl/LangB=" + std::to_string(c.langB)}));
        else
            EXPECT_TRUE(host.writes.empty());
    }
}

TEST_F(Identity, OtherProgramsKeysSurviveTheShutdownWrite) {
    Start("Lexlistaennl");
    // The test program of the pair ends meanwhile and writes its own keys.
    auto other = host.OpenSettings(IniFileName);
    // This happens after Start, so the running program has not seen these values and can keep them
    // only by leaving keys that are not its own untouched.
    other->WriteString("Lexprovaennl", "TestMenu", "1,2,3,4");
    other->WriteInteger("Lexdualennl", "Lang", 2);
    UiLang = 2;
    LangA = 2;
    LangB = 1;
    ShutdownWrite(false, 0, 0, 0, 0, ListMenuPos, "ListMenu");
    auto& file = File(IniFileName);
    // The fake store is looked up with section and key names in capitals, whatever case they were
    // written in.
    EXPECT_EQ(file["LEXPROVAENNL"]["TESTMENU"], "1,2,3,4");
    EXPECT_EQ(file["LEXDUALENNL"]["LANGA"], "2");
    EXPECT_EQ(file["LEXDUALENNL"]["LANGB"], "1");
}

TEST(AbsoluteExecutablePath, IsAbsoluteWithoutResolvingLinks) {
    EXPECT_EQ(AbsoluteExecutablePath("/opt/lex/./Lexlistaennl"), "/opt/lex/Lexlistaennl");
    const std::string cwd = std::filesystem::current_path().string();
    EXPECT_EQ(AbsoluteExecutablePath("bin/Lexlista"), cwd + "/bin/Lexlista");
    // A bare name is looked up on PATH.
    const char* old = std::getenv("PATH");
    // The value is copied at once, since setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    ::setenv("PATH", "/nonexistent:/bin", 1);
    // The first folder has no such file, so the search goes on to the second. On systems where
    // /bin or sh is a symbolic link the result still has to be the path as found.
    EXPECT_EQ(AbsoluteExecutablePath("sh"), "/bin/sh");
    ::setenv("PATH", saved.c_str(), 1);
}
