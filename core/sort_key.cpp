#include "sort_key.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "constants.h"
#include "text.h"
#include "ui_texts.h"

namespace lex {

namespace {

// What each byte becomes in a folded key; 0 drops it. Characters below "A" are dropped,
// the accented letters of Windows-1252 listed here fold to their capital base letter, and
// every other character stays. Upper selects the table that also upper-cases "a" to "z".
constexpr std::array<unsigned char, 256> MakeFold(bool upper) {
    std::array<unsigned char, 256> t{};
    for (int c = 'A'; c < 256; ++c)
        t[c] = static_cast<unsigned char>(c);
    if (upper)
        for (int c = 'a'; c <= 'z'; ++c)
            t[c] = static_cast<unsigned char>(c - 'a' + 'A');
    const std::pair<const char*, char> folds[] = {
        {"\xC4\xC1\xC0\xC2\xC3\xE4\xE1\xE0\xE2\xE3", 'A'},
        {"\xC7\xE7", 'C'},
        {"\xCB\xC9\xC8\xCA\xEB\xE9\xE8\xEA", 'E'},
        {"\xCF\xCD\xCC\xCE\xEF\xED\xEC\xEE", 'I'},
        {"\xD6\xD3\xD2\xD5\xD4\xF6\xF3\xF2\xF5\xF4", 'O'},
        {"\xDF", 'S'},
        {"\xDC\xDA\xD9\xDB\xFC\xFA\xF9\xFB", 'U'},
    };
    for (const auto& [chars, base] : folds)
        for (const char* p = chars; *p; ++p)
            t[static_cast<unsigned char>(*p)] = static_cast<unsigned char>(base);
    return t;
}

constexpr std::array<unsigned char, 256> FoldUpper = MakeFold(true);
constexpr std::array<unsigned char, 256> FoldKeep = MakeFold(false);

struct Prefix {
    int lang;
    std::string_view text; // upper case
    size_t minLength;      // of the word
};
// The key starts after the prefix; each needs at least one character after it.
constexpr Prefix Prefixes[] = {
    {1, "BE ", 4},     {1, "(BE) ", 6}, {2, "ZICH ", 6}, {2, "(ZICH) ", 8}, {3, "SICH ", 6},
    {3, "(SICH) ", 8}, {4, "SE ", 4},   {4, "(SE) ", 6}, {4, "S'", 3},      {4, "(S') ", 6},
};

inline char UpperChar(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Whether the word, upper-cased when upper is set, begins with the upper-case prefix.
bool StartsWith(std::string_view word, std::string_view prefix, bool upper) {
    if (word.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if ((upper ? UpperChar(word[i]) : word[i]) != prefix[i]) return false;
    return true;
}

// The per-language settings, with the defaults for a number outside the table.
int32_t TransLangOf(int L) {
    return L >= 1 && L <= NumLangs ? TransLang[L] : 0;
}
int32_t CharsetOf(int L) {
    return L >= 1 && L <= NumLangs ? FontCharset[L] : 0;
}

bool Hidden(int code, int L) {
    return code >= 1 && code <= CatRows && L >= 1 && L <= NumLangs && CatHidden[code][L];
}

// The category codes of field 2 that the key holds, in five slots; hidden codes give their
// slot to the next code. An empty code (two characters 18 in a row, or one at the end)
// counts as no code, like a blank one.
std::array<std::string_view, MaxCats> CategorySlots(int L, std::string_view field) {
    std::array<std::string_view, MaxCats> slots{};
    if (IsBlank(field)) return slots;
    int kept = 0;
    size_t start = 0;
    while (kept < MaxCats) {
        size_t end = start;
        while (end < field.size() && field[end] != SepItem)
            ++end;
        std::string_view code = field.substr(start, end - start);
        if (IsBlank(code)) code = {};
        if (code.empty() || !Hidden(StrToInt(code), L)) slots[kept++] = code;
        if (end == field.size()) break;
        start = end + 1;
    }
    return slots;
}

// Writes text right-aligned in at least width characters, "0" in front; gives the end. The
// texts are a few characters long: a plain loop copies them faster than a call would.
char* PutZeroFilled(char* out, std::string_view text, size_t width) {
    for (size_t i = text.size(); i < width; ++i)
        *out++ = '0';
    for (const char c : text)
        *out++ = c;
    return out;
}

} // namespace

void SortKeyInto(int L, std::string_view text, std::string& key) {
    // A leading note in parentheses is dropped when at least two characters follow it,
    // and one blank after it.
    size_t start = 0;
    if (!text.empty() && text[0] == '(') {
        const size_t p = text.find(')');
        if (p != std::string_view::npos && text.size() > p + 2) {
            start = p + 1;
            if (text[start] == ' ') ++start;
        }
    }
    // The word ends at the first character 17, 18 or 19.
    const char* const word = text.data() + start;
    const size_t rest = text.size() - start;
    size_t length = 0;
    bool digits = true;
    for (; length < rest; ++length) {
        const auto c = static_cast<unsigned char>(word[length]);
        if (c - 17u < 3u) break;
        digits = digits && static_cast<unsigned>(c - '0') < 10u;
    }

    if (digits && length > 0) {
        key.clear();
        if (length < static_cast<size_t>(NumKeyLen)) {
            key.assign(NumKeyLen - length, '0');
            key.append(word, length);
        }
        return;
    }

    const bool upper = TransLangOf(L) == 0;
    if (CharsetOf(L) > 100) {
        key.assign(word, length);
        if (upper)
            for (auto& c : key)
                c = UpperChar(c);
        return;
    }

    const std::string_view w(word, length);
    size_t from = 0;
    for (const auto& p : Prefixes) {
        if (p.lang == L && length >= p.minLength && StartsWith(w, p.text, upper)) {
            from = p.text.size();
            break;
        }
    }
    const auto& fold = upper ? FoldUpper : FoldKeep;
    key.resize(length - from);
    char* out = key.data();
    for (size_t i = from; i < length; ++i) {
        const unsigned char c = fold[static_cast<unsigned char>(word[i])];
        *out = static_cast<char>(c);
        out += c != 0; // a dropped character is written over by the next
    }
    key.resize(static_cast<size_t>(out - key.data()));
}

std::string SortKey(int L, std::string_view text) {
    std::string key;
    SortKeyInto(L, text, key);
    return key;
}

void EntryKeyInto(int L, std::string_view wordKey, std::string_view field1, std::string_view field2,
                  std::string_view field3, std::string& key) {
    const std::string_view head = Trim(wordKey).substr(0, WordKeyLen);
    // Field 3 below a blank counts as "0"; a word type of fewer than two characters is
    // filled to three.
    const std::string_view third =
        field3.empty() || static_cast<unsigned char>(field3[0]) < ' ' ? "0" : field3;
    const size_t typeWidth = field1.size() < 2 ? 3 : field1.size();
    const auto slots = CategorySlots(L, field2);
    size_t size = WordKeyLen + typeWidth + third.size();
    for (const auto& slot : slots)
        size += std::max<size_t>(slot.size(), 2);

    key.resize(size);
    char* out = key.data();
    std::memset(out, ' ', WordKeyLen); // a fixed size: a few stores, no call
    if (!head.empty()) std::memcpy(out, head.data(), head.size());
    out += WordKeyLen;
    out = PutZeroFilled(out, field1, typeWidth);
    out = PutZeroFilled(out, third, third.size());
    for (const auto& slot : slots)
        out = PutZeroFilled(out, slot, 2);
}

std::string EntryKey(int L, std::string_view line) {
    std::array<std::string_view, 4> f;
    SplitView(line, SepField, f);
    std::string word;
    SortKeyInto(L, f[0], word);
    std::string key;
    key.reserve(WordKeyLen + 16);
    EntryKeyInto(L, word, f[1], f[2], f[3], key);
    return key;
}

bool LineKeyDiffers(int L, std::string_view line) {
    if (!line.starts_with('(')) return false;
    return SortKey(L, line) != SortKey(L, line.substr(0, line.find(SepField)));
}

void SortUniqueByKey(int L, std::span<std::string> list) {
    if (list.size() < 2) return;
    std::vector<std::string> keys(list.size());
    for (size_t i = 0; i < list.size(); ++i)
        SortKeyInto(L, list[i], keys[i]);
    bool exchanged = true;
    while (exchanged) {
        exchanged = false;
        for (size_t i = 0; i + 1 < list.size(); ++i) {
            const size_t j = i + 1;
            if (keys[i] == keys[j]) {
                // Of two equal keys the first stays.
                list[j].clear();
                keys[j].clear();
            }
            if (!IsBlank(list[j]) && (keys[i] > keys[j] || IsBlank(list[i]))) {
                std::swap(list[i], list[j]);
                std::swap(keys[i], keys[j]);
                exchanged = true;
            }
        }
    }
}

} // namespace lex
