#include "qt_host.h"

#include <cstdio>
#include <cstdlib>

#include "code_page.h"
#include "ini_file.h"
#include "message_box.h"
#include "system_services.h"

namespace lex {

namespace {

// Nothing is left to write at this point (the settings are written only at a regular
// shutdown), so the process ends without running the windows' destructors.
void EndProcess(int code) {
    std::fflush(nullptr);
    std::_Exit(code);
}

QtHost::ExitHook& CurrentExitHook() {
    static QtHost::ExitHook hook = EndProcess;
    return hook;
}

} // namespace

void QtHost::ProcessMessages() {
    ProcessPendingWindowMessages();
}

std::vector<std::string> QtHost::InstalledFonts() {
    return InstalledFontFamilies();
}

void QtHost::ShowFatalMessage(const std::string& message) {
    MessageBox::ShowMessage(DecodeText(message, 0));
    CurrentExitHook()(0);
}

void QtHost::ShowFatalText(const PieceText& message) {
    MessageBox::ShowMessage(DecodePieces(message));
    CurrentExitHook()(0);
}

std::unique_ptr<SettingsFile> QtHost::OpenSettings(const std::string& path) {
    return std::make_unique<TIniFile>(path);
}

void QtHost::SetExitHook(ExitHook hook) {
    CurrentExitHook() = hook ? std::move(hook) : ExitHook(EndProcess);
}

} // namespace lex
