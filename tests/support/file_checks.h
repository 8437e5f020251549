// What the writer tests look at on disk (inodes, modes, owners, folder listings), a write
// killed midway, and work done under another user's identity.
#pragma once

#include <csignal>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lextest {

inline struct stat LinkStat(const std::string& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st;
}

inline unsigned Mode(const std::string& path) {
    return LinkStat(path).st_mode & 07777;
}

inline void SetMode(const std::string& path, unsigned mode) {
    ::chmod(path.c_str(), mode);
}

// The names in a folder.
inline std::set<std::string> Listing(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.insert(e.path().filename().string());
    return names;
}

// Runs write in a child process that the system kills (SIGXFSZ) as soon as it writes
// more than limit bytes into any file, as a write killed midway. True when the child was
// killed that way.
inline bool KilledMidWrite(const std::function<void()>& write, rlim_t limit = 64) {
    const pid_t child = ::fork();
    if (child == 0) {
        rlimit none{0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
        rlimit small{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::signal(SIGXFSZ, SIG_DFL);
        try {
            write();
        } catch (...) {
        }
        ::_exit(0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ;
}

// Runs work in a child process under the identity of the user and group "nobody" (65534);
// the child's exit code is work's result. Only root can do this: -1 otherwise.
inline int AsNobody(const std::function<int()>& work) {
    if (::geteuid() != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(99);
        int code = 98;
        try {
            code = work();
        } catch (...) {
        }
        ::_exit(code);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -2;
    return WEXITSTATUS(status);
}

} // namespace lextest
