#include "test_set_file.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "constants.h"
#include "errors.h"
#include "identity.h"
#include "text.h"
#include "text_file.h"
#include "ui_texts.h"

namespace lex {

namespace {

constexpr int LineFields = 11; // fields 0..10 of a test-set line

// A number field: converted only when not blank; a blank field leaves the value.
void ReadNumber(const std::string& text, int8_t& value) {
    if (!IsBlank(text)) value = StrToSignedByte(text);
}

// Cuts a list field at character 19 into the slots 1..slots.size()-1. A blank item leaves
// its slot unchanged but uses it up; items after the last slot are ignored.
template <class Store> void CutList(std::string_view field, int slots, Store store) {
    int slot = 1;
    std::string item;
    for (size_t i = 0; i <= field.size() && slot <= slots; ++i) {
        if (i < field.size() && field[i] != SepGroup) {
            item.push_back(field[i]);
            continue;
        }
        if (!IsBlank(item)) store(slot, item);
        item.clear();
        ++slot;
    }
}

void ParseHeader(const std::string& line, TestHdr& h) {
    std::array<std::string, LineFields> f;
    SplitString(line, SepField, f);
    h.Tag = f[0];
    h.Title = f[1];
    ReadNumber(f[2], h.Field3);
    ReadNumber(f[3], h.Level);
    CutList(f[4], 3, [&](int s, const std::string& t) { h.SkipCats[s] = StrToSignedByte(t); });
    for (auto& d : h.Desc)
        d.clear();
    CutList(f[5], 6, [&](int s, const std::string& t) { h.Desc[s] = t; });
    ReadNumber(f[6], h.Count);
    ReadNumber(f[7], h.Right);
    ReadNumber(f[8], h.Wrong);
}

void ParseItem(const std::string& line, TestRec& r) {
    std::array<std::string, LineFields> f;
    SplitString(line, SepField, f);
    r.Tag = f[0];
    ReadNumber(f[1], r.Number);
    ReadNumber(f[2], r.Field3);
    ReadNumber(f[3], r.Kind);
    ReadNumber(f[4], r.Direction);
    r.Flag = f[5] == "T";
    ReadNumber(f[6], r.WordType);
    r.NeedCats.fill(0);
    CutList(f[7], 3, [&](int s, const std::string& t) { r.NeedCats[s] = StrToSignedByte(t); });
    r.Field9 = f[8];
    ReadNumber(f[9], r.Result);
}

// The numbers of a category list up to the first 0, joined by character 19.
std::string JoinCats(const std::array<int8_t, 4>& cats) {
    std::string out;
    for (int s = 1; s <= 3 && cats[s] != 0; ++s) {
        if (s > 1) out += SepGroup;
        out += std::to_string(cats[s]);
    }
    return out;
}

std::string HeaderLine(const TestHdr& h) {
    std::string desc;
    for (int d = 1; d <= 6; ++d) {
        if (d > 1) desc += SepGroup;
        desc += h.Desc[d];
    }
    const std::string parts[] = {"H",
                                 h.Title,
                                 std::to_string(h.Field3),
                                 std::to_string(h.Level),
                                 JoinCats(h.SkipCats),
                                 desc,
                                 std::to_string(h.Count),
                                 std::to_string(h.Right),
                                 std::to_string(h.Wrong)};
    std::string line;
    for (const auto& p : parts) {
        if (&p != parts) line += SepField;
        line += p;
    }
    return line;
}

std::string ItemLine(const TestRec& r) {
    const std::string parts[] = {"R",
                                 std::to_string(r.Number),
                                 std::to_string(r.Field3),
                                 std::to_string(r.Kind),
                                 std::to_string(r.Direction),
                                 r.Flag ? "T" : "F",
                                 std::to_string(r.WordType),
                                 JoinCats(r.NeedCats),
                                 r.Field9,
                                 std::to_string(r.Result)};
    std::string line;
    for (const auto& p : parts) {
        if (&p != parts) line += SepField;
        line += p;
    }
    return line;
}

// The highest item position the caller's table holds: last + 1, but never past its end.
int LastPosition(int last, std::span<TestRec> items) {
    const int held = static_cast<int>(items.size()) - 1;
    return std::max(0, std::min(last + 1, held));
}

bool SameNameCaseBlind(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto up = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
        if (up(a[i]) != up(b[i])) return false;
    }
    return true;
}

} // namespace

std::string TestSetPath(const std::string& name) {
    const std::string file = name + ".LXT";
    const std::string exact = ExePath + file;
    if (FileExists(exact)) return exact;
    std::string found;
    std::error_code ec;
    const std::string folder = ExePath.empty() ? std::string(".") : ExePath;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string entryName = entry.path().filename().string();
        if (!SameNameCaseBlind(entryName, file) || !FileExists(ExePath + entryName)) continue;
        if (found.empty() || entryName < found) found = entryName;
    }
    return found.empty() ? exact : ExePath + found;
}

void ReadTestSet(const std::string& name, std::string& title, int last, std::span<TestRec> items,
                 TestHdr& header) {
    header = TestHdr{};
    header.Title = title;
    const int top = LastPosition(last, items);
    for (int i = 1; i <= top; ++i)
        items[i] = TestRec{};

    const std::string path = TestSetPath(name);
    if (!FileExists(path)) return;

    TextFileReader reader(path);
    // The set's texts are shown in the interface language.
    const int charset = UiLang >= 1 && UiLang <= NumLangs ? FontCharset[UiLang] : 0;
    std::string line;
    int next = 1;
    while (reader.ReadLine(line)) {
        AtLine(path, reader.LineNumber(), charset, [&] {
            if (!line.empty() && line[0] == 'H') {
                ParseHeader(line, header);
            } else if (next <= top) {
                ParseItem(line, items[next++]);
            }
        });
        // Item lines beyond the table are not read: a set holds at most its table's items.
    }
    title = header.Title;
}

void WriteTestSet(const std::string& name, int last, std::span<TestRec> items, TestHdr& header) {
    const int top = LastPosition(last, items);
    std::vector<TestRec> old;
    for (int i = 1; i <= top; ++i)
        old.push_back(std::exchange(items[i], TestRec{}));
    header.Count = 0;
    for (const TestRec& r : old) {
        // An item without a position, or with one beyond the table, has no place to go.
        if (r.Number < 1 || r.Number > top) continue;
        items[r.Number] = r;
        ++header.Count;
    }

    std::vector<std::string> lines{HeaderLine(header)};
    for (int i = 1; i <= top; ++i)
        if (items[i].Number >= 1) lines.push_back(ItemLine(items[i]));
    // A new file renamed over the old one: a failed write never leaves half a test set.
    WriteLinesAtomic(TestSetPath(std::string(Trim(name))), lines);
}

} // namespace lex
