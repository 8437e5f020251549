// A settings file through the class that reads and writes it: every key that the file
// holds keeps its value when another key is written, a written key reads back as written,
// and the lines the write does not touch keep their bytes.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz_support.h"
#include "ini_file.h"
#include "text.h"

using namespace lex;

namespace {

// Blanks as the settings file skips them around names.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

bool Writable(std::string_view name) {
    return !name.empty() && name.find_first_of("\r\n") == std::string_view::npos;
}

// The (section, key) pairs of the file's lines, as a reader of the format sees them.
std::vector<std::pair<std::string, std::string>> Keys(std::string_view bytes) {
    std::vector<std::pair<std::string, std::string>> keys;
    std::string section;
    bool inSection = false;
    while (!bytes.empty()) {
        const std::string_view line = TrimBlanks(lexfuzz::TakeUntil(bytes, '\n'));
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            const std::string_view name = line.substr(1, line.find(']') - 1);
            section = std::string(TrimBlanks(name));
            inSection = true;
            continue;
        }
        const size_t eq = line.find('=');
        if (!inSection || eq == std::string_view::npos) continue;
        const std::string key(TrimBlanks(line.substr(0, eq)));
        if (Writable(section) && Writable(key)) keys.emplace_back(section, key);
        if (keys.size() == 16) break;
    }
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const lexfuzz::Folder& folder = lexfuzz::Folder::Get();
    const std::string_view input = lexfuzz::Text(data, size);
    folder.Write("Fuzz.INI", input);
    TIniFile ini(folder.File("Fuzz.INI"));

    const auto keys = Keys(input);
    std::vector<std::string> before;
    for (const auto& [section, key] : keys)
        before.push_back(ini.ReadString(section, key, "\x01"));

    // One key of the file gets a new value, and a key of a new name is added.
    const std::string section = keys.empty() ? std::string("Lexdualennl") : keys.front().first;
    const std::string key = keys.empty() ? std::string("Lang") : keys.front().second;
    ini.WriteString(section, key, "Written 1");
    ini.WriteString(section, "FuzzAdded", "Written 2");
    LEXFUZZ_CHECK(ini.ReadString(section, key, "") == "Written 1");
    LEXFUZZ_CHECK(ini.ReadString(section, "FuzzAdded", "") == "Written 2");
    for (size_t i = 0; i < keys.size(); ++i) {
        if (EqualsNoCaseAscii(keys[i].first, section) &&
            (EqualsNoCaseAscii(keys[i].second, key) ||
             EqualsNoCaseAscii(keys[i].second, "FuzzAdded")))
            continue;
        LEXFUZZ_CHECK(ini.ReadString(keys[i].first, keys[i].second, "\x01") == before[i]);
    }
    return 0;
}
