/*
 * Tests, splits, converts and replaces 8-bit text without regard to locale: case changes touch
 * ASCII letters only. The split into strings and the split into views give the same parts and
 * share one warning path, which consults a set of lines already reported in this run. The integer
 * conversions rest on TryStrToInt, with the raising and the byte forms built on top. Views that
 * are returned or filled point into the caller's text, which must outlive them.
 */
#include "text.h"

#include <bit>
#include <climits>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_set>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "errors.h"
#include "logs.h"

namespace lex {

bool IsBlank(std::string_view text) {
    // Byte-wise comparison with " ": blank when text <= " ".
    if (text.empty()) return true;
    // Unsigned, because bytes from 128 up would be negative in a signed char and count as blank. A
    // tab followed by letters is blank here, two spaces are not.
    const auto first = static_cast<unsigned char>(text[0]);
    if (first < ' ') return true;
    return first == ' ' && text.size() == 1;
}

namespace {

// Hashes texts and views alike, so that the set below is searched without a copy.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// The lines whose separator warning was written once in this run.
std::unordered_set<std::string, TextHash, std::equal_to<>> g_reportedOnce;

void WriteSeparatorWarning(int n, std::string_view text) {
    std::string report = "SplitString>30 (" + std::to_string(n) + ")iString:";
    report.append(text);
    LogWarning(99, 99999, "W", report);
}

} // namespace

// More than 30 separators in one text are reported, once per split, unless the text is a
// line whose warning was written once for the run.
void ReportSeparators(int n, std::string_view text) {
    if (n <= 30) return;
    if (!g_reportedOnce.empty() && g_reportedOnce.contains(text)) return;
    WriteSeparatorWarning(n, text);
}

void ReportSeparatorsOnce(int n, std::string_view text) {
    if (n <= 30) return;
    // emplace stores its own copy of the line and gives false in second when the same text is
    // already there. The entry also silences ReportSeparators for that text.
    if (!g_reportedOnce.emplace(text).second) return;
    WriteSeparatorWarning(n, text);
}

void ForgetReportedSeparators() {
    g_reportedOnce.clear();
}

// text must not view one of the parts, since they are cleared before it is read.
void SplitString(std::string_view text, char separator, std::span<std::string> parts) {
    for (auto& p : parts)
        p.clear();
    const size_t slots = parts.size();
    int n = 0;
    size_t start = 0;
    // Runs one step past the last character so that the last part is stored too: "a;b" gives "a"
    // at i = 1, "b" at i = 3 and n = 1. n goes on counting beyond the last slot, for the warning.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            if (static_cast<size_t>(n) < slots) parts[n].assign(text.substr(start, i - start));
            if (i < text.size()) ++n;
            start = i + 1;
        }
    }
    ReportSeparators(n, text);
}

// Calls found(i) for each position i of text that holds c, in order. With SSE2 sixteen bytes
// are compared at a time and the positions read from the mask of equal bytes; the last
// bytes are compared in a copy padded with zeros, whose padding is masked off.
template <class Found> void ForEachChar(std::string_view text, char c, Found found) {
    const char* const p = text.data();
    const size_t size = text.size();
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(c);
    const auto hitsAt = [&](const char* bytes) {
        return static_cast<unsigned>(_mm_movemask_epi8(
            _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes)), wanted)));
    };
    size_t i = 0;
    // Bit k of hits is set when byte i + k equals c; hits &= hits - 1 clears the lowest set bit,
    // so the positions come in ascending order.
    for (; i + 16 <= size; i += 16)
        for (unsigned hits = hitsAt(p + i); hits != 0; hits &= hits - 1)
            found(i + static_cast<size_t>(std::countr_zero(hits)));
    if (i < size) {
        char last[16] = {};
        std::memcpy(last, p + i, size - i);
        // 1 to 15 bytes are left here, so the shift stays in range; with 4 left the mask is 15.
        // Without it a search for the zero byte would find the padding.
        for (unsigned hits = hitsAt(last) & ((1u << (size - i)) - 1); hits != 0; hits &= hits - 1)
            found(i + static_cast<size_t>(std::countr_zero(hits)));
    }
#else
    for (size_t i = 0; i < size; ++i)
        if (p[i] == c) found(i);
#endif
}

int SplitViewQuiet(std::string_view text, char separator, std::span<std::string_view> parts) {
    const size_t slots = parts.size();
    size_t n = 0;     // separators so far
    size_t start = 0; // where part n begins
    ForEachChar(text, separator, [&](size_t at) {
        if (n < slots) parts[n] = text.substr(start, at - start);
        ++n;
        start = at + 1;
    });
    // The last part, then the parts the text does not reach.
    if (n < slots) parts[n] = text.substr(start);
    // With "a;b;c" and two slots the parts are "a" and "b", the result is 2 and this loop does not
    // run.
    for (size_t k = n + 1; k < slots; ++k)
        parts[k] = {};
    return static_cast<int>(n);
}

void SplitView(std::string_view text, char separator, std::span<std::string_view> parts) {
    ReportSeparators(SplitViewQuiet(text, separator, parts), text);
}

int CountChar(std::string_view text, char c) {
    int n = 0;
    for (char ch : text)
        if (ch == c) ++n;
    return n;
}

std::string UpperAscii(std::string_view text) {
    std::string out(text);
    for (auto& ch : out)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return out;
}

std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (auto& ch : out)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return out;
}

bool EqualsNoCaseAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
    }
    return true;
}

bool TryStrToInt(std::string_view text, int32_t& value) {
    // The data files' numbers are a few plain digits.
    if (!text.empty() && text.size() <= 9) {
        // At most nine digits, so v stays at or below 999999999 and cannot overflow. Text with any
        // other character falls through to the full scan below.
        int32_t v = 0;
        size_t k = 0;
        for (; k < text.size(); ++k) {
            const auto d = static_cast<unsigned>(text[k] - '0');
            if (d > 9) break;
            v = v * 10 + static_cast<int32_t>(d);
        }
        if (k == text.size()) {
            value = v;
            return true;
        }
    }
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size()) return false;
    int64_t v = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        // One more than INT_MAX is let through for "-2147483648"; without the minus the range test
        // below rejects it. Stopping here also keeps v from overflowing on long digit strings.
        if (v > static_cast<int64_t>(INT_MAX) + 1) return false;
    }
    if (negative) v = -v;
    if (v > INT_MAX || v < INT_MIN) return false;
    value = static_cast<int32_t>(v);
    return true;
}

int32_t StrToInt(std::string_view text) {
    int32_t v = 0;
    if (!TryStrToInt(text, v))
        throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
    return v;
}

uint8_t StrToByte(std::string_view text) {
    // Wraps instead of rejecting: "300" gives 44 and "-1" gives 255, but text that is no 32-bit
    // integer still raises.
    return static_cast<uint8_t>(static_cast<uint32_t>(StrToInt(text)) & 0xFFu);
}

int8_t StrToSignedByte(std::string_view text) {
    return static_cast<int8_t>(StrToByte(text));
}

std::string_view Trim(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && static_cast<unsigned char>(text[b]) <= ' ')
        ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ')
        --e;
    return text.substr(b, e - b);
}

std::string TwoDigits(int n) {
    std::string text = std::to_string(n);
    if (n >= 0 && n < 10) text.insert(text.begin(), '0');
    return text;
}

std::string ReplaceAllNoCase(std::string_view text, std::string_view what, std::string_view with) {
    // An empty what would match everywhere without moving i on.
    if (what.empty()) return std::string(text);
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (i + what.size() <= text.size() &&
            EqualsNoCaseAscii(text.substr(i, what.size()), what)) {
            out.append(with);
            // The scan goes on behind the match in text, so what was put in is not searched again.
            i += what.size();
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    if (what.empty()) return std::string(text);
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        // compare cuts the piece at the end of text, so a tail shorter than what is unequal and
        // needs no size test.
        if (text.compare(i, what.size(), what) == 0) {
            out.append(with);
            i += what.size();
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

} // namespace lex
