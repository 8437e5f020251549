/*
 * Works on text as raw bytes, with no locale and no shared state. Both splitters count separators
 * and hand the count to one reporting helper. The number conversions form a chain: the byte
 * versions call StrToInt, which turns a false result of TryStrToInt into an exception. The
 * case-blind replacement relies on the ASCII comparison, so bytes above 127 match only themselves.
 * Trim and SplitView return views, so the caller's text must outlive their results.
 */
#include "text.h"

#include <climits>
#include <string>

#include "errors.h"
#include "logs.h"

namespace lex {

bool IsBlank(std::string_view text) {
    // Byte-wise comparison with " ": blank when text <= " ".
    if (text.empty()) return true;
    // Unsigned, because a byte above 127 would be negative as a signed char and would make an
    // accented first letter look blank.
    const auto first = static_cast<unsigned char>(text[0]);
    if (first < ' ') return true;
    // A single space is blank, but two spaces are not: the longer text compares greater than " ".
    return first == ' ' && text.size() == 1;
}

namespace {

// More than 30 separators in one text are reported, once per split.
void ReportSeparators(int n, std::string_view text) {
    if (n <= 30) return;
    std::string report = "SplitString>30 (" + std::to_string(n) + ")iString:";
    report.append(text);
    LogWarning(99, 99999, "W", report);
}

} // namespace

void SplitString(std::string_view text, char separator, std::span<std::string> parts) {
    // The parts are emptied before text is read, so text must not be a view of one of them.
    for (auto& p : parts)
        p.clear();
    const size_t slots = parts.size();
    int n = 0;
    size_t start = 0;
    // Runs one step past the end so that the last part is closed too: "a;b" stores at i = 1 and i
    // = 3. Empty text gives one empty part.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            // Once the slots are full the parts are dropped, but n goes on counting for the
            // report.
            if (static_cast<size_t>(n) < slots) parts[n].assign(text.substr(start, i - start));
            if (i < text.size()) ++n;
            start = i + 1;
        }
    }
    ReportSeparators(n, text);
}

void SplitView(std::string_view text, char separator, std::span<std::string_view> parts) {
    for (auto& p : parts)
        p = {};
    const size_t slots = parts.size();
    size_t n = 0;
    size_t start = 0;
    for (;;) {
        // After a trailing separator start equals text.size(); find then returns npos and substr
        // gives an empty last part.
        const size_t end = text.find(separator, start);
        if (n < slots)
            parts[n] = text.substr(start, end == std::string_view::npos ? end : end - start);
        if (end == std::string_view::npos) break;
        ++n;
        start = end + 1;
    }
    ReportSeparators(static_cast<int>(n), text);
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
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    // Empty text, only spaces or a lone sign ends here.
    if (i >= text.size()) return false;
    int64_t v = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        // One more than INT_MAX passes for now so that "-2147483648" can be read. Stopping here
        // also keeps v from overflowing on long digit strings.
        if (v > static_cast<int64_t>(INT_MAX) + 1) return false;
    }
    if (negative) v = -v;
    // Turns down 2147483648 without a minus sign. On every failure value keeps what the caller had
    // in it.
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
    // Out-of-range numbers wrap instead of raising: 300 gives 44 and -1 gives 255. As a signed
    // byte, 200 becomes -56.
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
    // An empty search text would match at every position without moving i, and the loop would not
    // end.
    if (what.empty()) return std::string(text);
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        if (i + what.size() <= text.size() &&
            EqualsNoCaseAscii(text.substr(i, what.size()), what)) {
            out.append(with);
            // Continues behind the match, so inserted text is not searched again: "aaa" with "aa"
            // replaced by "b" gives "ba".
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
        // compare shortens the range at the end of text, so a tail shorter than what is simply
        // unequal.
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
