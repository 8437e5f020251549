// The detail lines of the shown headword: every entry of it as coloured lines, each in the
// font of its language. GUI-free: the main window shows 33 of them at a time.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace lex {

inline constexpr int MaxDetailLines = 500;
inline constexpr int VisibleDetailLines = 33;

struct DetailColour {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const DetailColour&) const = default;
};
inline constexpr DetailColour ClBlack{0, 0, 0};
inline constexpr DetailColour ClBlue{0, 0, 255};
inline constexpr DetailColour ClGreen{0, 128, 0};
inline constexpr DetailColour ClRed{255, 0, 0};

// The line buffer, lines 1..LineCount.
extern std::array<std::string, MaxDetailLines + 1> DetailText;
extern std::array<DetailColour, MaxDetailLines + 1> DetailColor;
extern std::array<int32_t, MaxDetailLines + 1> DetailCharset;
extern std::array<std::string, MaxDetailLines + 1> DetailFont;
extern int LineCount;
extern int TopLine;
// The first translation into B of the headword last shown.
extern std::string CurrentTrans;
// Lines a headword needed beyond the buffer in the last build (they are dropped).
extern int DroppedLines;

// Appends one line, each leading blank widened to two (character set above 1) or four.
// A line beyond the buffer's 500 is dropped.
void BuildWordText(int lang, DetailColour colour, const std::string& text);

// Empties the buffer.
void ClearDetailLines();

// Builds the lines of the headword whose first entry is Words[LangA][entry].
void BuildWordLines(int32_t entry);

// The scroll bar's highest top line for the current buffer.
int MaxTopLine();

void ResetDetailLines();

} // namespace lex
