// The core's tables set up in memory for the question draws: English (1) asked, Russian
// (11) answered, interface language English, a few word types, levels and categories.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core_state.h"
#include "dictionary.h"
#include "entry_builder.h"
#include "identity.h"
#include "key_index.h"
#include "random_below.h"
#include "sort_key.h"
#include "test_state.h"
#include "ui_texts.h"

namespace lextest {

// A RandomBelow that hands out the given numbers in order (each must lie below its n), then
// counts on from 0; it records every n it was asked for.
struct ScriptedRandom {
    std::vector<int> values;
    std::vector<int> asked; // the n of every call
    lex::RandomBelow Function() {
        return [this](int n) {
            asked.push_back(n);
            const size_t k = asked.size() - 1;
            const int v = k < values.size() ? values[k] : 0;
            EXPECT_TRUE(n <= 0 ? v == 0 : v < n) << "value " << v << " for n " << n;
            return v;
        };
    }
};

class DrawFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        lex::ResetCoreState();
        lex::LangCount = lex::NumLangs;
        lex::UiLang = 1;
        lex::LangA = 1;
        lex::LangB = 11;
        lex::SrcLang = 1;
        lex::TgtLang = 11;
        lex::WordTypeName[1][1] = "noun";
        lex::WordTypeName[2][1] = "verb";
        lex::LevelName[1][1] = "easy";
        lex::LevelName[2][1] = "hard";
        SetCategory(3, "Food");
        SetCategory(4, "Money");
        SetCategory(5, "Sport");
        SetCategory(6, "Work");
        SetCategory(8, "Home");
    }
    void TearDown() override { lex::ResetCoreState(); }

    // Puts the entries into language L in entry-key order (as the loader leaves them),
    // builds its index and clears its asked-once marks. Each entry's own translation group
    // is a blank, as the dictionary files write it.
    static void SetEntries(int L, const std::vector<EntrySpec>& entries) {
        std::vector<std::pair<std::string, std::string>> keyed;
        for (auto e : entries) {
            if (!e.trans.count(L)) e.trans[L] = {" "};
            const std::string line = MakeLine(e);
            keyed.emplace_back(lex::EntryKey(L, line), line);
        }
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        lex::Words[L].assign(1, std::string());
        for (auto& k : keyed)
            lex::Words[L].push_back(k.second);
        lex::WordCount[L] = static_cast<int32_t>(entries.size());
        lex::BuildIndex(L);
        ClearMarks(L);
    }

    static void ClearMarks(int L) {
        const size_t n = static_cast<size_t>(lex::WordCount[L]) + 1;
        lex::UsedWord[L].assign(n, false);
        lex::UsedSyn[L].assign(n, false);
        lex::UsedAnt[L].assign(n, false);
    }

    // The position of the entry with that headword in language L (the first one), 0 if none.
    static int Position(int L, const std::string& word) {
        for (int i = 1; i <= lex::WordCount[L]; ++i) {
            lex::BriefEntry e;
            lex::ParseEntryBrief(lex::Words[L][i], e);
            if (e.word == word) return i;
        }
        return 0;
    }

    // The positions whose mark is set.
    static std::vector<int> MarkedPositions(const std::vector<bool>& marks) {
        std::vector<int> out;
        for (size_t i = 0; i < marks.size(); ++i)
            if (marks[i]) out.push_back(static_cast<int>(i));
        return out;
    }

    static void SetCategory(int code, const std::string& name) {
        lex::CatName[code][1] = name;
        if (code > lex::CatCount) lex::CatCount = code;
    }

    // Gives `first` at the first call (to draw a given entry), then the seeded numbers.
    lex::RandomBelow FirstThen(int first) {
        return [this, first, called = false](int n) mutable {
            if (called) return random(n);
            called = true;
            return first;
        };
    }

    std::mt19937 generator{20240611};
    lex::RandomBelow random = lex::RandomFrom(generator);
};

} // namespace lextest
