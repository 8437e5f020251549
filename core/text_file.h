// Line-oriented 8-bit text files. A line ends at CR LF or LF; written lines end in CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lex {

bool FileExists(const std::string& path);      // a regular file (not a folder)
void CreateEmptyFile(const std::string& path); // raises InOutError when it cannot

// Reads a whole text file into memory and hands out its lines one by one.
// Open raises InOutError when the file cannot be opened or read.
class TextFileReader {
  public:
    TextFileReader() = default;
    explicit TextFileReader(const std::string& path) { Open(path); }
    void Open(const std::string& path);
    // Next line without its line end; false at the end of the file.
    bool ReadLine(std::string_view& line);
    bool ReadLine(std::string& line);
    // The number of the line ReadLine gave last, from 1 (0 before the first).
    int LineNumber() const { return line_; }

  private:
    std::string data_;
    size_t pos_ = 0;
    int line_ = 0;
};

// All lines of a file (InOutError when it cannot be read).
std::vector<std::string> ReadAllLines(const std::string& path);

// Replaces the file at path by the lines, each followed by CR LF, through ReplaceFile
// (replace_file.h): links, read-only files, permissions and leftovers are handled there.
// InOutError on failure or refusal, the old file left as it was.
void WriteLinesAtomic(const std::string& path, const std::vector<std::string>& lines);

// Appends one line (followed by CR LF) to a file, creating it when missing; false on failure.
bool AppendLine(const std::string& path, std::string_view line);

} // namespace lex
