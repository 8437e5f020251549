#include "sort_key.h"

#include <algorithm>
#include <array>
#include <cstdint>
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

bool AllDigits(std::string_view word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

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

// Key of the category codes of field 2, five slots of at least two characters; hidden codes
// give their slot to the next code. An empty code (two characters 18 in a row, or one at the
// end) counts as no code, like a blank one.
void AppendCategorySlots(int L, std::string_view field, std::string& key) {
    std::array<std::string_view, MaxCats> slots{};
    int kept = 0;
    if (!IsBlank(field)) {
        size_t start = 0;
        while (kept < MaxCats) {
            const size_t end = field.find(SepItem, start);
            std::string_view code =
                field.substr(start, end == std::string_view::npos ? end : end - start);
            if (IsBlank(code)) code = {};
            if (code.empty() || !Hidden(StrToInt(code), L)) slots[kept++] = code;
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
    }
    for (const auto& slot : slots) {
        if (slot.size() < 2) key.append(2 - slot.size(), '0');
        key.append(slot);
    }
}

} // namespace

void SortKeyInto(int L, std::string_view text, std::string& key) {
    key.clear();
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
    std::string_view word = text.substr(start);
    word = word.substr(0, word.find_first_of("\x11\x12\x13"));

    if (AllDigits(word)) {
        if (word.size() < static_cast<size_t>(NumKeyLen)) {
            key.assign(NumKeyLen - word.size(), '0');
            key.append(word);
        }
        return;
    }

    const bool upper = TransLangOf(L) == 0;
    if (CharsetOf(L) > 100) {
        key.assign(word);
        if (upper)
            for (auto& c : key)
                c = UpperChar(c);
        return;
    }

    size_t from = 0;
    for (const auto& p : Prefixes) {
        if (p.lang == L && word.size() >= p.minLength && StartsWith(word, p.text, upper)) {
            from = p.text.size();
            break;
        }
    }
    const auto& fold = upper ? FoldUpper : FoldKeep;
    key.reserve(word.size() - from);
    for (size_t i = from; i < word.size(); ++i) {
        const unsigned char c = fold[static_cast<unsigned char>(word[i])];
        if (c) key.push_back(static_cast<char>(c));
    }
}

std::string SortKey(int L, std::string_view text) {
    std::string key;
    SortKeyInto(L, text, key);
    return key;
}

std::string EntryKey(int L, std::string_view line) {
    std::array<std::string_view, 4> f;
    SplitView(line, SepField, f);

    std::string key;
    key.reserve(WordKeyLen + 16);
    const std::string word = SortKey(L, f[0]);
    const std::string_view head = Trim(word).substr(0, WordKeyLen);
    key.append(head);
    key.append(WordKeyLen - head.size(), ' ');

    if (f[1].size() < 2) key.append(3 - f[1].size(), '0');
    key.append(f[1]);

    if (f[3].empty() || static_cast<unsigned char>(f[3][0]) < ' ')
        key.push_back('0');
    else
        key.append(f[3]);

    AppendCategorySlots(L, f[2], key);
    return key;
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
