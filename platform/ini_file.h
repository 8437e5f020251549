// The settings file: an INI file read and written with the Windows profile semantics.
#pragma once

#include <string>

#include "host.h"

namespace lex {

// Section and key names compare case-blind (ASCII); values are trimmed, and a value
// enclosed in a pair of double or single quotes loses them. Every call works on the file
// as it stands at that moment: nothing is cached, so keys another process wrote meanwhile
// are seen and kept. A write changes only its key's line, or adds the key at the end of
// its section, or adds the section at the end of the file; every other byte of the file
// (comments, blank lines, foreign sections and keys, their line ends) is kept exactly.
// Lines the class writes end in CR LF. Each write replaces the file through ReplaceFile
// (replace_file.h): a new file renamed over the old one, links written through only to a
// file inside the program folder, a read-only file never replaced. A missing file reads as
// empty and is not created by opening or reading; an unreadable file reads as empty too,
// but writing into it raises InOutError rather than replacing what could not be read.
class TIniFile : public SettingsFile {
  public:
    explicit TIniFile(std::string fileName);

    const std::string& FileName() const { return fileName_; }

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& def) override;
    // A value that is not a decimal integer (optional sign, digits, 32 bits) gives def.
    int ReadInteger(const std::string& section, const std::string& key, int def) override;
    int KeyLine(const std::string& section, const std::string& key) override;
    // Raises InOutError when the file cannot be read or replaced, or when a name or the
    // value holds a line break (it would split the line and corrupt the file).
    void WriteString(const std::string& section, const std::string& key,
                     const std::string& value) override;
    void WriteInteger(const std::string& section, const std::string& key, int value) override;

  private:
    std::string fileName_;
};

} // namespace lex
