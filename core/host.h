// What the core needs from the windows around it. The GUI layer implements these
// interfaces; tests replace them with recording fakes. The core never includes Qt.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "text_pieces.h"

namespace lex {

// A settings file with the Windows profile semantics: section and key names compared
// case-blind, values trimmed; a write changes only its key's line (or appends it).
class SettingsFile {
  public:
    virtual ~SettingsFile() = default;
    virtual std::string ReadString(const std::string& section, const std::string& key,
                                   const std::string& def) = 0;
    // A value that is not a decimal integer gives def.
    virtual int ReadInteger(const std::string& section, const std::string& key, int def) = 0;
    virtual void WriteString(const std::string& section, const std::string& key,
                             const std::string& value) = 0;
    virtual void WriteInteger(const std::string& section, const std::string& key, int value) = 0;
    // The number (from 1) of the line that holds the key, for messages about its value; 0
    // when the key is not there or the file has no lines.
    virtual int KeyLine(const std::string& /*section*/, const std::string& /*key*/) { return 0; }
};

// The splash window's labels and bar, as the dictionary load and the order repair write them.
class SplashView {
  public:
    virtual ~SplashView() = default;
    virtual void SetLabel1(const std::string& text) = 0;
    virtual void SetProgress1Font(const std::string& fontName, int charset) = 0;
    virtual void SetProgress1(const std::string& text) = 0;
    virtual void SetProgress2Font(const std::string& fontName, int charset) = 0;
    virtual void SetProgress2(const std::string& text) = 0;
    virtual void SetBarMax(int max) = 0;
    virtual void SetBarPos(int pos) = 0;
    // The load's counter at entry n: Progress2 shows n + "/" + max and the bar's position
    // becomes n. A window that shows them only when it repaints may keep the two numbers
    // and make the text then.
    virtual void SetLoadProgress(int n, int max) {
        SetProgress2(std::to_string(n) + "/" + std::to_string(max));
        SetBarPos(n);
    }
    // Shows what the setters above left pending. The core calls it each time it lets
    // pending messages through, so that a window may keep per-line updates cheap.
    virtual void Flush() {}
};

// The platform services the core calls.
class Host {
  public:
    virtual ~Host() = default;
    // Lets pending window messages through (the splash keeps painting).
    virtual void ProcessMessages() = 0;
    // Names of the installed screen fonts.
    virtual std::vector<std::string> InstalledFonts() = 0;
    // Shows the missing-font message in a plain OK box and ends the program with exit
    // code 0. A test fake records the text and returns.
    virtual void ShowFatalMessage(const std::string& message) = 0;
    // The same message in pieces of different encodings (font names in the code page of
    // their language's file, the program folder as the system names it). By default the
    // pieces are joined into one text.
    virtual void ShowFatalText(const PieceText& message) { ShowFatalMessage(message.Bytes()); }
    // Opens the settings file at path (a missing file reads as empty and is not created).
    virtual std::unique_ptr<SettingsFile> OpenSettings(const std::string& path) = 0;
};

// The host the core talks to; nullptr means none (nothing is processed, no fonts known,
// settings read as empty and are not written).
void SetHost(Host* host);
Host* CurrentHost();

// The splash window while it is up; the load writes into it only while SplashShown is set.
extern SplashView* Splash;
extern bool SplashShown;

// The application's title ("Lexlista List Words"), set by the program's main block.
extern std::string ApplicationTitle;

// Lets pending messages through, at most about every 30 ms, so that long loops stay
// cheap while the splash keeps painting. Force skips the time check.
void ProcessPendingMessages(bool force = false);

} // namespace lex
