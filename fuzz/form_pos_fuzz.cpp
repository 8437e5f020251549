// A stored window-bounds value through the reader: a value that reads without error is
// written back and reads again as the same four numbers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "errors.h"
#include "fake_host.h"
#include "form_pos.h"
#include "fuzz_support.h"
#include "identity.h"

using namespace lex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (lexfuzz::ResetProgram(), ProgName = "Lexlistaennl", true);
    (void)ready;
    lextest::MemorySettings::Store store;
    std::vector<std::string> writes;
    IniFile = std::make_unique<lextest::MemorySettings>(store, writes);
    IniFile->WriteString(ProgName, "ListMenu", std::string(lexfuzz::Text(data, size)));

    TFormPos pos;
    try {
        ReadFormPos("ListMenu", pos);
    } catch (const ConversionError&) {
        return 0; // a member that is no number: the window's creation reports it
    }
    WriteFormPos("ListMenu", pos);
    TFormPos again;
    ReadFormPos("ListMenu", again);
    LEXFUZZ_CHECK(again.Left == pos.Left && again.Top == pos.Top);
    LEXFUZZ_CHECK(again.Width == pos.Width && again.Height == pos.Height);
    return 0;
}
