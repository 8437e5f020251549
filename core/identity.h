// Program identity from the executable's name, the settings file and the shutdown write.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "host.h"
#include "constants.h"

namespace lex {

extern std::string ExePath;  // program folder with its trailing "/"
extern std::string IniBase;
extern std::string ProgName;
extern std::string LangCodeA, LangCodeB;
extern std::string LangNumStrA, LangNumStrB;
extern std::string IniFileName;
extern std::unique_ptr<SettingsFile> IniFile;
extern int UiLang, LangA, LangB;
extern int SavedLang, SavedLangA, SavedLangB;

// The executable's path as the program was started (absolute, links not resolved).
// Set by the program's main block or by a test before the identity step.
extern std::string ExecutablePath;

// Makes argv[0] absolute: a name without "/" is searched on PATH, a relative path is taken
// from the current folder. Symbolic links are not resolved.
std::string AbsoluteExecutablePath(const std::string& argv0);

// Derives ExePath, ProgName, IniBase and the pair's codes from ExecutablePath.
void IdentityStep();
// Opens the settings file and reads UiLang, LangA, LangB with their corrections.
void SettingsStep();
// SavedLang, SavedLangA, SavedLangB := the current values.
void SaveStartValues();

struct TFormPos;
// Writes the window bounds (when moved) and the three language keys (when moved or changed).
void ShutdownWrite(bool moved, int left, int top, int width, int height, TFormPos& pos,
                   const std::string& key);

void ResetIdentity();

} // namespace lex
