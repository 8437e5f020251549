// A program folder of test-set files in a temporary directory, the interface texts the
// test-set list shows (English, in memory), and a recording stand-in for the windows around
// the run whose test windows behave as the real ones do towards a run: they set their open
// flag when created, report the answer through the run marks, and stop the run when closed
// unanswered.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core_state.h"
#include "identity.h"
#include "temp_dir.h"
#include "test_set_run.h"
#include "test_state.h"
#include "text.h"
#include "ui_texts.h"

namespace lextest {

// What the run had set when it asked for a test window.
struct Asked {
    int kind = 0;
    int src = 0, tgt = 0;
    bool running = false, done = true, right = true, stop = true;
    lex::Byte type = 0;
    std::array<lex::Byte, 4> needCats{}, skipCats{};
    int level = 0;
};

class FakeTestSetWindows : public lex::TestSetWindows {
  public:
    explicit FakeTestSetWindows(std::string folder) : folder_(std::move(folder)) {}

    // The regular files of the folder whose names end in ".LXT" (any case), in byte order,
    // unless a test gives the search's answer itself.
    std::vector<std::string> FindTestSets() override {
        if (names) return *names;
        std::vector<std::string> found;
        for (const auto& e : std::filesystem::directory_iterator(folder_)) {
            const std::string name = e.path().filename().string();
            if (e.is_regular_file() && name.size() >= 4 &&
                lex::UpperAscii(name.substr(name.size() - 4)) == ".LXT")
                found.push_back(name);
        }
        std::sort(found.begin(), found.end());
        return found;
    }
    int LangListIndex(int list) override { return list == 1 ? lang1 : lang2; }

    // A test window's close handler, as far as a run sees it.
    void CloseTestWindow(int kind) override {
        log.push_back("close " + std::to_string(kind));
        if (lex::TestSetRunning && !lex::TestSetItemDone) lex::TestSetStop = true;
        OpenFlag(kind) = false;
    }
    // A test window's creation: a window created while the run's item is stopped or answered
    // stays bare and leaves its flag clear.
    void OpenTestWindow(int kind) override {
        log.push_back("open " + std::to_string(kind));
        asked.push_back({kind, lex::SrcLang, lex::TgtLang, lex::TestSetRunning,
                         lex::TestSetItemDone, lex::TestSetItemRight, lex::TestSetStop,
                         lex::TestSetTypeFilter, lex::TestSetNeedCats, lex::TestSetSkipCats,
                         lex::TestSetLevelFilter});
        if (!(lex::TestSetRunning && (lex::TestSetStop || lex::TestSetItemDone)))
            OpenFlag(kind) = true;
        shown = kind;
    }

    // The learner in the window shown last: checks an answer ...
    void Check(bool right) {
        ASSERT_TRUE(OpenFlag(shown));
        if (!lex::TestSetRunning) return;
        lex::TestSetItemDone = true;
        if (right) lex::TestSetItemRight = true;
    }
    // ... presses the result button, which closes the window during a run ...
    void ResultButton() {
        ASSERT_TRUE(OpenFlag(shown));
        lex::TestSetItemDone = true;
        CloseBox();
    }
    // ... or closes the window by its close box.
    void CloseBox() {
        ASSERT_TRUE(OpenFlag(shown));
        if (lex::TestSetRunning && !lex::TestSetItemDone) lex::TestSetStop = true;
        OpenFlag(shown) = false;
    }
    void Answer(bool right) {
        Check(right);
        ResultButton();
    }

    static bool& OpenFlag(int kind) {
        switch (kind) {
        case lex::WordTestKind:
            return lex::TWordOpen;
        case lex::SentenceTestKind:
            return lex::TSntOpen;
        case lex::SynonymTestKind:
            return lex::TSynOpen;
        default:
            return lex::TAntOpen;
        }
    }

    std::optional<std::vector<std::string>> names;
    int lang1 = 0;  // English
    int lang2 = 10; // Russian
    std::vector<std::string> log;
    std::vector<Asked> asked;
    int shown = 0;

  private:
    std::string folder_;
};

inline const std::string SixEmpty(5, lex::SepGroup);

inline std::string Fields(std::initializer_list<std::string> parts) {
    std::string out;
    for (const auto& p : parts) {
        if (&p != parts.begin()) out += lex::SepField;
        out += p;
    }
    return out;
}

// A header line and an item line exactly as the writer writes them.
inline std::string Hdr(const std::string& title, int count, int right = 0, int wrong = 0,
                       int level = 0, const std::string& skipCats = "",
                       const std::string& descs = SixEmpty) {
    return Fields({"H", title, "0", std::to_string(level), skipCats, descs, std::to_string(count),
                   std::to_string(right), std::to_string(wrong)});
}
inline std::string Rec(int number, int kind, int result = 0, int direction = 1, int type = 0,
                       const std::string& needCats = "") {
    return Fields({"R", std::to_string(number), "0", std::to_string(kind),
                   std::to_string(direction), "T", std::to_string(type), needCats, "",
                   std::to_string(result)});
}
// A category list: the numbers joined by character 19.
inline std::string Cats(std::initializer_list<int> codes) {
    std::string out;
    for (int c : codes) {
        if (!out.empty()) out += lex::SepGroup;
        out += std::to_string(c);
    }
    return out;
}
// The lines of a file, each ended by CR LF.
inline std::string Lines(std::initializer_list<std::string> lines) {
    std::string out;
    for (const auto& l : lines)
        out += l + "\r\n";
    return out;
}

class TestSetFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        lex::ResetCoreState();
        lex::ExePath = dir.Folder();
        lex::LangCount = lex::NumLangs;
        lex::UiLang = 1;
        const char* langs[] = {"",     "English", "Dutch",   "German",  "French", "Portuguese",
                               "Thai", "Spanish", "Italian", "Chinese", "Hindi",  "Russian"};
        for (int L = 1; L <= lex::NumLangs; ++L)
            lex::LangName[L][1] = langs[L];
        SetTexts(1, "");
        lex::LevelName[1][1] = "Level one";
        lex::LevelName[2][1] = "Level two";
        lex::LevelName[11][1] = "Level eleven";
    }
    void TearDown() override { lex::ResetCoreState(); }

    // The messages of the list in interface language L, each marked with suffix.
    static void SetTexts(int L, const std::string& suffix) {
        lex::UIText[60][L] = "Level" + suffix;
        lex::UIText[96][L] = "- title" + suffix;
        lex::UIText[100][L] = "Test sets" + suffix;
        lex::UIText[101][L] = "Status" + suffix;
        lex::UIText[102][L] = "Answered" + suffix;
        lex::UIText[103][L] = "Finished" + suffix;
        lex::UIText[104][L] = "Not started" + suffix;
        lex::UIText[105][L] = "In progress" + suffix;
    }

    // Writes a set file of the program folder.
    void Put(const std::string& file, const std::string& bytes) { dir.Write(file, bytes); }

    // Lists the folder and selects row `row`.
    void Select(int row) {
        run.BuildList();
        run.sgTestListClick(row);
        ASSERT_TRUE(run.ButtonsShown());
    }

    // The learner answers the shown item and the test-set window becomes active again.
    void AnswerAndActivate(bool right) {
        windows.Answer(right);
        run.FormActivate();
    }

    std::vector<std::string> Opened() const {
        std::vector<std::string> out;
        for (const auto& l : windows.log)
            if (l.rfind("open", 0) == 0) out.push_back(l);
        return out;
    }

    TempDir dir;
    FakeTestSetWindows windows{dir.Folder()};
    lex::TestSetRun run{windows};
};

} // namespace lextest
