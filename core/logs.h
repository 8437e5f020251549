// The two diagnostic logs. Writing a record never fails its caller.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lex {

void LogEvent(int L, int32_t recNo, std::string_view kind, std::string_view text);
void LogWarning(int L, int32_t recNo, std::string_view kind, std::string_view text);

// Where the logs go: the program folder's "LexEvents.log" and "LexWarnings.log" unless a
// test sets other paths. An empty path turns that log off.
void SetLogPaths(const std::string& eventLog, const std::string& warningLog);
std::string EventLogPath();
std::string WarningLogPath();

// The stamps as the records carry them, from a short date "dd/mm/yyyy" and a long time
// "hh:mm:ss"; exposed for tests.
std::string EventDateStamp(const std::string& shortDate);
std::string WarningDateStamp(const std::string& shortDate);
std::string TimeStamp(const std::string& longTime);

// Closes the event log (end of run, tests).
void CloseLogs();
// Closes the event log and sends both logs to their default places again (tests).
void ResetLogs();

} // namespace lex
