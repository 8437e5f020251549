// Small services of the windowing system: the beep, letting pending window messages
// through, the installed screen fonts and the process-wide far-east locale flag.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace lex {

// The system beep.
void Beep();
// How many beeps the program has given since it started.
int BeepCount();

// Handles the window events that are waiting, then returns.
void ProcessPendingWindowMessages();

// The family names of the installed screen fonts (UTF-8). The list is asked of the font
// database once per run.
std::vector<std::string> InstalledFontFamilies();
// Whether a family of that name is installed, compared case-blind as the font database
// compares names.
bool FontFamilyInstalled(const QString& family);

// The far-east locale flag: the switch for text in multi-byte character sets. It belongs
// to this process alone and starts false.
bool FarEastLocale();
void SetFarEastLocale(bool on);

} // namespace lex
