// A small pair of languages held directly in the core's tables: English (A) and Russian (B),
// interface language English.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "core_state.h"
#include "dictionary.h"
#include "entry_builder.h"
#include "identity.h"
#include "key_index.h"
#include "ui_texts.h"

namespace lextest {

class ListFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        lex::ResetCoreState();
        lex::LangCount = lex::NumLangs;
        lex::LangA = 1;
        lex::LangB = 11;
        lex::UiLang = 1;
        lex::FontName[1] = "DejaVu Sans";
        lex::FontName[11] = "DejaVu Sans";
        lex::FontCharset[11] = 204;
        lex::LangName[1][1] = "English";
        lex::LangName[11][1] = "Russian";
        lex::UIText[10][1] = "word";
        lex::UIText[56][1] = "Categories";
        lex::UIText[62][1] = "synonyms";
        lex::UIText[65][1] = "antonyms";
        lex::UIText[93][1] = "none";
        lex::WordTypeName[1][1] = "noun";
        lex::WordTypeName[2][1] = "verb";
    }

    // Puts the entries into language L in the given order and builds its index. Each entry's
    // own translation group is a blank, as the dictionary files write it: a translation field
    // that began with its group separator would count as blank and hold no translation.
    static void SetEntries(int L, const std::vector<EntrySpec>& entries) {
        lex::Words[L].assign(1, std::string());
        for (auto e : entries) {
            if (!e.trans.count(L)) e.trans[L] = {" "};
            lex::Words[L].push_back(MakeLine(e));
        }
        lex::WordCount[L] = static_cast<int32_t>(entries.size());
        lex::BuildIndex(L);
    }

    static void SetCategory(int code, const std::string& name, bool hidden = false) {
        lex::CatName[code][1] = name;
        lex::CatHidden[code][1] = hidden;
        lex::CatHidden[code][11] = hidden;
        if (code > lex::CatCount) lex::CatCount = code;
    }
};

} // namespace lextest
