/*
 * Holds the core's links to its host and splash window, and limits how often long loops let
 * messages through.
 */
#include "host.h"

#include <chrono>

namespace lex {

namespace {
Host* g_host = nullptr;
std::chrono::steady_clock::time_point g_lastProcess{};
} // namespace

SplashView* Splash = nullptr;
bool SplashShown = false;
std::string ApplicationTitle;

void SetHost(Host* host) {
    g_host = host;
}
Host* CurrentHost() {
    return g_host;
}

void ProcessPendingMessages(bool force) {
    if (!g_host) return;
    const auto now = std::chrono::steady_clock::now();
    if (!force && now - g_lastProcess < std::chrono::milliseconds(30)) return;
    // Forced calls restart the 30 ms interval too.
    g_lastProcess = now;
    // Flushing first lets the processing that follows paint the new values.
    if (SplashShown && Splash) Splash->Flush();
    g_host->ProcessMessages();
}

} // namespace lex
