#include "logs.h"

#include <cstdio>
#include <ctime>
#include <sys/stat.h>

#include "constants.h"
#include "identity.h"
#include "text.h"

namespace lex {

namespace {

// Tells paths set on purpose, even empty ones that turn a log off, from the default state.
bool g_pathsSet = false;
std::string g_eventPath;
std::string g_warningPath;

std::FILE* g_eventLog = nullptr;
bool EventLogOpen = false; // the event log was opened in this run

// A log that has grown beyond this many bytes is moved aside before its next record.
constexpr off_t LogSizeLimit = off_t{1} << 20;

// The one older generation of a log: its name with ".old" appended.
std::string OlderGeneration(const std::string& path) {
    return path + ".old";
}

// Moves the log at path to its older generation (replacing an earlier one) when it has grown
// beyond the limit; a log that cannot be moved is written on.
void MoveAsideWhenFull(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > LogSizeLimit)
        std::rename(path.c_str(), OlderGeneration(path).c_str());
}

// Whether the open event log is still the file at path: another program of the folder may
// have moved it aside.
bool StillAtPath(std::FILE* f, const std::string& path) {
    struct stat open {
    }, named{};
    return ::fstat(::fileno(f), &open) == 0 && ::stat(path.c_str(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// Characters from..to (1-based) of text; those beyond its end are simply absent.
std::string Chars(const std::string& text, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i <= to && i <= text.size(); ++i)
        out.push_back(text[i - 1]);
    return out;
}

// The current date as a short date "dd/mm/yyyy" and the time as a long time "hh:mm:ss".
void Now(std::string& shortDate, std::string& longTime) {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char d[32], h[32];
    std::strftime(d, sizeof d, "%d/%m/%Y", &tm);
    std::strftime(h, sizeof h, "%H:%M:%S", &tm);
    shortDate = d;
    longTime = h;
}

// With stamp "240305143009", separator ',', L 2, recNo 15, kind "A" and text "b" the result is
// "240305143009,A,2,15,b". The line end is left to the caller.
std::string Record(const std::string& stamp, char sep, int L, int32_t recNo, std::string_view kind,
                   std::string_view text) {
    std::string line = stamp;
    line += sep;
    line.append(kind);
    line += sep;
    line += std::to_string(L);
    line += sep;
    line += std::to_string(recNo);
    line += sep;
    line.append(text);
    return line;
}

} // namespace

std::string EventDateStamp(const std::string& shortDate) {
    // "05/03/2024" gives "24" + "03" + "05", that is "240305".
    return Chars(shortDate, 9, 10) + Chars(shortDate, 4, 5) + Chars(shortDate, 1, 2);
}

std::string WarningDateStamp(const std::string& shortDate) {
    return Chars(shortDate, 7, 8) + Chars(shortDate, 4, 5) + Chars(shortDate, 1, 2);
}

std::string TimeStamp(const std::string& longTime) {
    return Chars(longTime, 1, 2) + Chars(longTime, 4, 5) + Chars(longTime, 7, 8);
}

void SetLogPaths(const std::string& eventLog, const std::string& warningLog) {
    // LogEvent looks up its path only when it opens the file, so a log left open would go on
    // receiving records at the old place.
    CloseLogs();
    g_pathsSet = true;
    g_eventPath = eventLog;
    g_warningPath = warningLog;
}

std::string EventLogPath() {
    if (g_pathsSet) return g_eventPath;
    return ExePath.empty() ? std::string() : ExePath + "LexEvents.log";
}

std::string WarningLogPath() {
    if (g_pathsSet) return g_warningPath;
    return ExePath.empty() ? std::string() : ExePath + "LexWarnings.log";
}

void LogEvent(int L, int32_t recNo, std::string_view kind, std::string_view text) {
    std::string date, time;
    Now(date, time);
    const std::string line =
        Record(EventDateStamp(date) + TimeStamp(time), SepAlt, L, recNo, kind, text);
    const std::string path = EventLogPath();
    if (path.empty()) return;
    // The log stays open for the rest of the run. Once it is full it is moved aside and
    // opened afresh; so is a log that another program of the folder moved or removed.
    MoveAsideWhenFull(path);
    if (g_eventLog && !StillAtPath(g_eventLog, path)) {
        std::fclose(g_eventLog);
        g_eventLog = nullptr;
    }
    if (!g_eventLog) {
        g_eventLog = std::fopen(path.c_str(), "ab");
        if (!g_eventLog) return; // the record is lost; the caller goes on
        EventLogOpen = true;
    }
    std::fwrite(line.data(), 1, line.size(), g_eventLog);
    std::fwrite("\r\n", 1, 2, g_eventLog);
    std::fflush(g_eventLog);
}

void LogWarning(int L, int32_t recNo, std::string_view kind, std::string_view text) {
    std::string date, time;
    Now(date, time);
    const std::string line =
        Record(WarningDateStamp(date) + TimeStamp(time), ',', L, recNo, kind, text);
    const std::string path = WarningLogPath();
    if (path.empty()) return;
    MoveAsideWhenFull(path);
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return;
    std::fwrite(line.data(), 1, line.size(), f);
    std::fwrite("\r\n", 1, 2, f);
    std::fclose(f);
}

void CloseLogs() {
    if (g_eventLog) std::fclose(g_eventLog);
    g_eventLog = nullptr;
    EventLogOpen = false;
}

void ResetLogs() {
    CloseLogs();
    ForgetReportedSeparators();
    g_pathsSet = false;
    g_eventPath.clear();
    g_warningPath.clear();
}

} // namespace lex
