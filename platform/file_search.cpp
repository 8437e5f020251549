/*
 * Lists a folder's entries that match a wildcard pattern, reading the directory once and sorting
 * the matches by name. Both the file list and the two flags are taken from that sorted set, so
 * folders count for the flags but are left out of the list.
 */
#include "file_search.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

namespace lex {

namespace {

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

bool WildcardMatch(const std::string& pattern, const std::string& name) {
    // Iterative matching with one back-track point for the last "*".
    size_t p = 0, n = 0, starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || Upper(pattern[p]) == Upper(name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::string::npos) {
            // On a mismatch the last "*" takes one more character and matching restarts behind it:
            // for "a*b" and "aXbYb" it first stops at the inner b, then grows to "XbY" and ends on
            // the last one.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left over match the empty run.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

FileSearchResult FindFiles(const std::string& folder, const std::string& pattern) {
    FileSearchResult result;
    const std::string dirPath = folder.empty() ? "." : folder;
    DIR* dir = ::opendir(dirPath.c_str());
    if (!dir) return result;
    std::vector<std::pair<std::string, bool>> matches; // name, is a file
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == ".." || !WildcardMatch(pattern, name)) continue;
        struct stat st {};
        const std::string full = dirPath + (dirPath.back() == '/' ? "" : "/") + name;
        // Entries that are neither files nor folders (dangling links, sockets) are skipped.
        if (::stat(full.c_str(), &st) != 0) continue;
        if (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))
            matches.emplace_back(name, S_ISREG(st.st_mode));
    }
    ::closedir(dir);
    // readdir promises no order; the sort decides which entry is first.
    std::sort(matches.begin(), matches.end());
    result.found = !matches.empty();
    result.firstIsFile = result.found && matches.front().second;
    for (const auto& [name, isFile] : matches)
        if (isFile) result.files.push_back(name);
    return result;
}

} // namespace lex
