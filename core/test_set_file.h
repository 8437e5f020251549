// Test-set files (*.LXT): one header line and up to 15 item lines.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace lex {

inline constexpr int MaxTestItems = 15;

struct TestHdr {
    std::string Tag = "H";
    std::string Title;
    int8_t Level = 0;
    std::array<int8_t, 4> SkipCats{}; // 1..3
    int8_t Field3 = 0;
    std::array<std::string, 7> Desc; // 1..6
    int8_t Count = 0;
    int8_t Right = 0;
    int8_t Wrong = 0;
};

struct TestRec {
    std::string Tag;
    int8_t Number = 0;
    int8_t Field3 = 0;
    int8_t Kind = 0;
    int8_t Direction = 0;
    bool Flag = true;
    int8_t WordType = 0;
    std::array<int8_t, 4> NeedCats{}; // 1..3
    std::string Field9;
    int8_t Result = 0;
};

// The file of the test set `name` in the program folder: ExePath + name + ".LXT", or, when
// no file has exactly that name, the file whose name differs from it only in the case of
// ASCII letters (the first in byte order), since the sets are found case-blind: "Half.lxt"
// is the set "Half".
std::string TestSetPath(const std::string& name);

// items holds positions 0..last+1 (position 0 unused), so items.size() == last + 2.
void ReadTestSet(const std::string& name, std::string& title, int last, std::span<TestRec> items,
                 TestHdr& header);
void WriteTestSet(const std::string& name, int last, std::span<TestRec> items, TestHdr& header);

} // namespace lex
