// Small text helpers used everywhere: the blank test, the one splitter of the system,
// ASCII case changes and strict decimal conversion.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace lex {

// A text is blank when it compares byte by byte at or below a single space: the empty
// text, exactly one space, or a text whose first character lies below the space.
bool IsBlank(std::string_view text);

// Splits text at every separator into parts[0..lastIndex] (lastIndex = parts.size() - 1).
// All parts are emptied first. Text after the separator that would open a part beyond the
// last slot is ignored. More than 30 separators are reported as a warning record.
void SplitString(std::string_view text, char separator, std::span<std::string> parts);
// The same split into views of text, for parsers that only read the parts: parts[i] is
// exactly what SplitString would put into a caller's array of that size, and the warning
// is the same (it counts every separator of the text, also beyond the last slot).
void SplitView(std::string_view text, char separator, std::span<std::string_view> parts);
// SplitView without the warning: gives the number of separators in the text, for a caller
// that reports them itself.
int SplitViewQuiet(std::string_view text, char separator, std::span<std::string_view> parts);

// The warning of a split that met n separators (nothing when n is 30 or less, or when the
// text's warning was written by ReportSeparatorsOnce in this run).
void ReportSeparators(int n, std::string_view text);
// The same for a line of a file that the system reads and then keeps: its warning is written
// at most once per run, and later splits of the same text write none.
void ReportSeparatorsOnce(int n, std::string_view text);
// Forgets which texts were reported once (a new run; tests).
void ForgetReportedSeparators();

// Number of separator characters in text.
int CountChar(std::string_view text, char c);

// ASCII-only case changes (a..z / A..Z); every other byte is kept.
std::string UpperAscii(std::string_view text);
std::string LowerAscii(std::string_view text);
bool EqualsNoCaseAscii(std::string_view a, std::string_view b);

// Strict decimal conversion: optional leading blanks, an optional sign, one or more digits,
// nothing after them; the value must fit 32 bits. Anything else raises ConversionError
// naming the text.
int32_t StrToInt(std::string_view text);
// The same, returning false instead of raising.
bool TryStrToInt(std::string_view text, int32_t& value);
// StrToInt kept to its low 8 bits (the byte tables of the data files).
uint8_t StrToByte(std::string_view text);
int8_t StrToSignedByte(std::string_view text);

// Removes characters at or below the blank from both ends (blanks and control characters).
std::string_view Trim(std::string_view text);

// Two-digit number text of a language number: "01".."09", "10", "11".
std::string TwoDigits(int n);

// Replaces every occurrence of what (compared case-blind, ASCII) by with.
std::string ReplaceAllNoCase(std::string_view text, std::string_view what, std::string_view with);
// Replaces every occurrence of what (exact) by with.
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

} // namespace lex
