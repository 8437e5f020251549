// Shared set-up of the lookup tests: the tables they touch back to their start state, and
// helpers that write entry lines.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "constants.h"
#include "dictionary.h"
#include "entry.h"
#include "identity.h"
#include "key_index.h"
#include "logs.h"
#include "ui_texts.h"

namespace lextest {

// Every table of the entry, text, index, dictionary, identity and log modules back to its
// start state.
inline void ResetLookupTables() {
    lex::ResetLogs();
    lex::ResetEntryTables();
    lex::ResetUITexts();
    lex::ResetKeyIndex();
    lex::ResetDictionaries();
    lex::ResetIdentity();
}

// Texts joined by one separator character: Join('\x11', {"go", "2"}) is "go", 17, "2".
inline std::string Join(char separator, std::initializer_list<std::string_view> parts) {
    std::string out;
    bool first = true;
    for (auto p : parts) {
        if (!first) out += separator;
        out.append(p);
        first = false;
    }
    return out;
}
inline std::string Fields(std::initializer_list<std::string_view> f) {
    return Join('\x11', f);
}
inline std::string Items(std::initializer_list<std::string_view> i) {
    return Join('\x12', i);
}
inline std::string Groups(std::initializer_list<std::string_view> g) {
    return Join('\x13', g);
}

// Tables reset, and the language loops covering all eleven languages as after the texts load.
class LookupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetLookupTables();
        lex::LangCount = lex::NumLangs;
    }
    void TearDown() override { ResetLookupTables(); }
};

} // namespace lextest
