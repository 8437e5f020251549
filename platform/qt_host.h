// The core's host on Qt: pending messages, installed fonts, the fatal message and the
// settings file.
#pragma once

#include <functional>

#include "host.h"

namespace lex {

class QtHost : public Host {
  public:
    // Ends the process with the given exit code once the fatal message was acknowledged.
    using ExitHook = std::function<void(int)>;

    void ProcessMessages() override;
    std::vector<std::string> InstalledFonts() override;
    // The message (fixed English text) in a plain OK box, then the exit hook with code 0.
    void ShowFatalMessage(const std::string& message) override;
    // The same with each piece decoded by its own code page.
    void ShowFatalText(const PieceText& message) override;
    // A TIniFile on path.
    std::unique_ptr<SettingsFile> OpenSettings(const std::string& path) override;

    // Replaces how the program ends (tests); an empty hook restores the default, which
    // flushes the output streams and ends the process at once.
    static void SetExitHook(ExitHook hook);
};

} // namespace lex
