// The one way the programs rewrite a file (the settings file, the test sets): a new file is
// written beside the old one and renamed over it, so that a failed or killed write never
// leaves half a file.
#pragma once

#include <string>
#include <string_view>

namespace lex {

// Raises InOutError, naming path and the reason, when a write of path must be refused:
// - path is a symbolic link that does not lead to a regular file inside the folder holding
//   the link (for every file the programs write, the program folder): a link to a file of
//   another folder, to a folder, or to nothing;
// - the file (the link's target) is not a regular file, or cannot be written, or its
//   permission bits give no one the right to write it (which also holds when running as
//   root, who could write it regardless).
// A missing file may be written: it is created.
void CheckReplaceable(const std::string& path);

// Replaces the file at path by bytes. After the checks of CheckReplaceable (nothing is
// touched when they refuse), temporary files that killed writes of the same file left
// behind are removed; then a fresh temporary file in the folder of the file (the link's
// target's folder when path is a link, so the link stays) is created exclusively, written,
// synced, given the old file's permission bits and, where allowed, its owner and group,
// and renamed over the file. A new file gets the permissions the umask gives. Raises
// InOutError on any failure, leaving the old file as it was.
void ReplaceFile(const std::string& path, std::string_view bytes);

// True when entry is a name of the temporary files that ReplaceFile writes for the file
// named fileName: "." + fileName + "." + eight lower-case hex digits + ".tmp".
bool IsTemporaryNameOf(std::string_view entry, std::string_view fileName);

} // namespace lex
