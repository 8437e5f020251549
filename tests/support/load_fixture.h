// A program folder in a temporary directory with the settings a dictionary load needs:
// language pair 1-11, all eleven translation groups, logs inside the folder.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core_state.h"
#include "dictionary.h"
#include "identity.h"
#include "logs.h"
#include "temp_dir.h"
#include "text.h"
#include "ui_texts.h"

namespace lextest {

class LoadFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        lex::ResetCoreState();
        lex::ExePath = dir.Folder();
        lex::SetLogPaths(dir.File("events.log"), dir.File("warnings.log"));
        lex::LangCount = lex::NumLangs;
        lex::LangA = 1;
        lex::LangB = 11;
        lex::UiLang = 1;
    }
    void TearDown() override {
        lex::ResetCoreState();
        lex::SetLogPaths("", "");
    }

    // Writes the dictionary file of language L (CR LF line ends).
    void WriteFile(int L, const std::vector<std::string>& lines) {
        std::string bytes;
        for (const auto& l : lines)
            bytes += l + "\r\n";
        const std::string name = "Lexmoria.D" + lex::TwoDigits(L);
        dir.Write(name, bytes);
        lex::DictFileNames[L] = dir.File(name);
    }
    void Load(int L, const std::vector<std::string>& lines) {
        WriteFile(L, lines);
        lex::LoadDictionary(L);
    }
    // Words[L][1..WordCount[L]].
    static std::vector<std::string> Table(int L) {
        return std::vector<std::string>(lex::Words[L].begin() + 1,
                                        lex::Words[L].begin() + 1 + lex::WordCount[L]);
    }

    TempDir dir;
};

} // namespace lextest
