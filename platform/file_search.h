// The search of a folder for names matching a wildcard pattern, as the Windows file
// search matches them: "*" any run of characters, "?" any one character, letters
// compared case-blind (ASCII), so "*.LXT" finds "set1.lxt" and "Set2.Lxt".
#pragma once

#include <string>
#include <vector>

namespace lex {

struct FileSearchResult {
    // The regular files (or links to them) whose names match, in byte order.
    std::vector<std::string> files;
    // Whether any entry, folders included, matched.
    bool found = false;
    // Whether the first matching entry in byte order is a file (not a folder).
    bool firstIsFile = false;
};

// Searches folder (with or without a trailing "/") for pattern; "." and ".." never match.
// A folder that cannot be read finds nothing.
FileSearchResult FindFiles(const std::string& folder, const std::string& pattern);

// Whether name matches the wildcard pattern, case-blind.
bool WildcardMatch(const std::string& pattern, const std::string& name);

} // namespace lex
