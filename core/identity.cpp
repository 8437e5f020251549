/*
 * Works out which program and language pair are running, and keeps the language choice in a
 * settings file. The steps share global variables and build on each other: ExecutablePath must be
 * set before IdentityStep, whose folder, base name and language numbers SettingsStep uses to open
 * the file and choose defaults. SaveStartValues then records the values that ShutdownWrite
 * compares against to decide whether anything needs writing.
 */
#include "identity.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "form_pos.h"
#include "languages.h"
#include "text.h"
#include "text_file.h"

namespace lex {

std::string ExePath;
std::string IniBase;
std::string ProgName;
std::string LangCodeA, LangCodeB;
std::string LangNumStrA, LangNumStrB;
std::string IniFileName;
std::unique_ptr<SettingsFile> IniFile;
int UiLang = 0, LangA = 0, LangB = 0;
int SavedLang = 0, SavedLangA = 0, SavedLangB = 0;
std::string ExecutablePath;

namespace {

// The section of the pair's shared keys.
void WriteLanguageKeys(SettingsFile& ini) {
    ini.WriteInteger(IniBase, "Lang", UiLang);
    ini.WriteInteger(IniBase, "LangA", LangA);
    ini.WriteInteger(IniBase, "LangB", LangB);
}

// Gives null when there is no host; the callers then use defaults or skip writing.
std::unique_ptr<SettingsFile> OpenSettingsFile() {
    Host* host = CurrentHost();
    return host ? host->OpenSettings(IniFileName) : nullptr;
}

bool IsExecutableFile(const std::string& path) {
    return FileExists(path) && ::access(path.c_str(), X_OK) == 0;
}

} // namespace

std::string AbsoluteExecutablePath(const std::string& argv0) {
    namespace fs = std::filesystem;
    if (argv0.find('/') == std::string::npos) {
        const char* pathEnv = std::getenv("PATH");
        std::string paths = pathEnv ? pathEnv : "";
        size_t start = 0;
        // The comparison includes the end so that a trailing empty entry is still tried. An unset
        // PATH acts as one empty entry, and "/usr/bin::/opt" yields "/usr/bin", "." and "/opt".
        while (start <= paths.size()) {
            size_t end = paths.find(':', start);
            if (end == std::string::npos) end = paths.size();
            // An empty entry of PATH means the current folder.
            std::string candidate = end > start ? paths.substr(start, end - start) : std::string(1, '.');
            candidate += '/';
            candidate += argv0;
            if (IsExecutableFile(candidate))
                return fs::absolute(fs::path(candidate)).lexically_normal().string();
            start = end + 1;
        }
    }
    // Names with a slash come here directly. A bare name not found on PATH also ends here and is
    // placed in the current folder, whether or not such a file exists there.
    return fs::absolute(fs::path(argv0)).lexically_normal().string();
}

void IdentityStep() {
    const size_t slash = ExecutablePath.rfind('/');
    // "/opt/lex/Lexlistaenru" splits into "/opt/lex/" and "Lexlistaenru"; a path without a slash
    // gives "./".
    ExePath = slash == std::string::npos ? std::string("./") : ExecutablePath.substr(0, slash + 1);
    const std::string name =
        slash == std::string::npos ? ExecutablePath : ExecutablePath.substr(slash + 1);

    ProgName = name;
    IniBase = name;
    const std::string first8 = LowerAscii(name.substr(0, 8));
    // Both programs get the same base, so for one language pair in one folder they share a
    // settings file.
    if (name.size() >= 8 && (first8 == "lexlista" || first8 == "lexprova")) IniBase = "Lexdual";

    // Linux executables carry no extension: a name of exactly 12 characters without a "."
    // counts as if its 13th character were the "." of one.
    const bool codesInName = (name.size() >= 13 && name[12] == '.') ||
                             (name.size() == 12 && name.find('.') == std::string::npos);
    // "Lexlistaenru" has 12 characters and no dot, giving "en" and "ru" from positions 8 and 10.
    // The length test also keeps both substr calls within the name.
    if (codesInName) {
        LangCodeA = LowerAscii(name.substr(8, 2));
        LangCodeB = LowerAscii(name.substr(10, 2));
    } else {
        LangCodeA = "en";
        LangCodeB = "ru";
    }

    if (name.size() >= 8 && first8 == "lexlista") ProgName = "Lexlista";
    if (name.size() >= 8 && LowerAscii(ProgName.substr(0, 8)) == "lexprova") ProgName = "Lexprova";

    LangNumStrA = LangCodeToNum(LangCodeA);
    LangNumStrB = LangCodeToNum(LangCodeB);

    // The codes are appended after the base names are settled: "Lexlistaenru" ends with IniBase
    // "Lexdualenru" and ProgName "Lexlistaenru".
    IniBase += LangCodeA + LangCodeB;
    ProgName += LangCodeA + LangCodeB;
}

void SettingsStep() {
    IniFileName = ExePath + IniBase + ".INI";
    IniFile = OpenSettingsFile();
    const int defA = StrToInt(LangNumStrA);
    const int defB = StrToInt(LangNumStrB);
    UiLang = IniFile ? IniFile->ReadInteger(IniBase, "Lang", 0) : 0;
    LangA = IniFile ? IniFile->ReadInteger(IniBase, "LangA", defA) : defA;
    LangB = IniFile ? IniFile->ReadInteger(IniBase, "LangB", defB) : defB;
    // A zero LangA replaces the whole pair, including a LangB that was read from the file. This
    // runs before the range check, so zero does not lead to the pair from the name.
    if (LangA == 0) {
        LangA = 1;
        LangB = 2;
    }
    // A language number outside the table (a code the table does not know, or a stored
    // value out of range) would index outside every per-language table: the pair falls back
    // to the one the executable's name gives, or to English and Russian.
    if (!ValidLang(LangA) || !ValidLang(LangB)) {
        // The pair is replaced as a whole even if just one number is invalid, and the name's pair
        // is used only when both its numbers are valid.
        if (ValidLang(defA) && ValidLang(defB)) {
            LangA = defA;
            LangB = defB;
        } else {
            LangA = 1;
            LangB = 11;
        }
    }
    // This comes after the pair is corrected, so the interface language falls back to a valid
    // LangA.
    if (UiLang == 0 || !ValidLang(UiLang)) UiLang = LangA;
}

void SaveStartValues() {
    SavedLang = UiLang;
    SavedLangA = LangA;
    SavedLangB = LangB;
}

void ShutdownWrite(bool moved, int left, int top, int width, int height, TFormPos& pos,
                   const std::string& key) {
    if (moved) {
        StoreFormPos(pos, left, top, width, height);
        // The file is opened before WriteFormPos, which receives no file of its own. Without a
        // host, pos is still updated but nothing is written.
        IniFile = OpenSettingsFile();
        if (!IniFile) return;
        WriteFormPos(key, pos);
        WriteLanguageKeys(*IniFile);
        // Releasing the file leaves IniFile null after the write.
        IniFile.reset();
    } else if (UiLang != SavedLang || LangA != SavedLangA || LangB != SavedLangB) {
        IniFile = OpenSettingsFile();
        if (!IniFile) return;
        WriteLanguageKeys(*IniFile);
        IniFile.reset();
    }
}

// Returns the globals to their initial state, so the steps can run again from a newly set
// ExecutablePath.
void ResetIdentity() {
    ExePath.clear();
    IniBase.clear();
    ProgName.clear();
    LangCodeA.clear();
    LangCodeB.clear();
    LangNumStrA.clear();
    LangNumStrB.clear();
    IniFileName.clear();
    IniFile.reset();
    UiLang = LangA = LangB = 0;
    SavedLang = SavedLangA = SavedLangB = 0;
    ExecutablePath.clear();
}

} // namespace lex
