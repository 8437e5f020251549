// A test-set file through the reader and the writer, again and again: what a write wrote
// reads back without error, and the second write gives the same bytes as the first. Only
// items with equal numbers change the second write: the first keeps the later of them and
// counts both, the second counts what the first kept.
#include <array>
#include <bitset>
#include <cstdint>
#include <string>

#include "errors.h"
#include "fuzz_support.h"
#include "test_set_file.h"

using namespace lex;

namespace {

void Read(std::array<TestRec, MaxTestItems + 1>& items, TestHdr& header) {
    std::string title = "title";
    ReadTestSet("Fuzz", title, MaxTestItems - 1, items, header);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (lexfuzz::ResetProgram(), true);
    (void)ready;
    const lexfuzz::Folder& folder = lexfuzz::Folder::Get();
    folder.Write("Fuzz.LXT", lexfuzz::Text(data, size));

    std::array<TestRec, MaxTestItems + 1> items;
    TestHdr header;
    try {
        Read(items, header);
    } catch (const ConversionError&) {
        return 0; // a number that is none: the test-set window reports it
    }
    std::bitset<MaxTestItems + 1> numbers;
    bool equalNumbers = false;
    for (int i = 1; i <= MaxTestItems; ++i) {
        const int n = items[i].Number;
        if (n < 1 || n > MaxTestItems) continue;
        equalNumbers = equalNumbers || numbers[n];
        numbers[n] = true;
    }

    std::string previous;
    for (int write = 1; write <= 3; ++write) {
        if (write > 1) Read(items, header); // what the writer wrote must read back
        WriteTestSet("Fuzz", MaxTestItems - 1, items, header);
        std::string bytes = folder.Read("Fuzz.LXT");
        if (write == 3 || (write == 2 && !equalNumbers)) LEXFUZZ_CHECK(bytes == previous);
        previous.swap(bytes);
    }
    return 0;
}
