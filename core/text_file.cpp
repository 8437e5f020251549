/*
 * Reads text files whole into memory and cuts them into lines, and writes lines back, either by
 * replacing the file or by appending to it. Opening, creating and reading raise InOutError with
 * the path and the system's reason; AppendLine answers false instead.
 */
#include "text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "errors.h"
#include "replace_file.h"

namespace lex {

namespace {

std::string ErrorText(const std::string& what, const std::string& path) {
    return what + " \"" + path + "\": " + std::strerror(errno);
}

} // namespace

bool FileExists(const std::string& path) {
    // stat follows links, so a link to a regular file counts.
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void CreateEmptyFile(const std::string& path) {
    // Append mode creates a missing file and keeps the bytes of an existing one.
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) throw InOutError(ErrorText("Cannot create file", path));
    std::fclose(f);
}

void TextFileReader::Open(const std::string& path) {
    // Starts afresh, so a reader can be reused; views handed out before are no longer valid.
    data_.clear();
    pos_ = 0;
    line_ = 0;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) throw InOutError(ErrorText("Cannot open file", path));
    // Room for the whole file at once, so that its bytes are not copied as the text grows.
    struct stat st {};
    if (::fstat(::fileno(f), &st) == 0 && S_ISREG(st.st_mode)) data_.reserve(st.st_size);
    char buf[65536];
    size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0)
        data_.append(buf, got);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) throw InOutError(ErrorText("Cannot read file", path));
}

bool TextFileReader::ReadLine(std::string_view& line) {
    // A line end at the very end of the file opens no further empty line.
    if (pos_ >= data_.size()) return false;
    const size_t nl = data_.find('\n', pos_);
    size_t end = nl == std::string::npos ? data_.size() : nl;
    size_t next = nl == std::string::npos ? data_.size() : nl + 1;
    // Only a CR directly before an LF is dropped; a CR that ends the file without an LF stays in
    // the line.
    if (end > pos_ && data_[end - 1] == '\r' && nl != std::string::npos) --end;
    line = std::string_view(data_).substr(pos_, end - pos_);
    pos_ = next;
    ++line_;
    return true;
}

bool TextFileReader::ReadLine(std::string& line) {
    std::string_view v;
    if (!ReadLine(v)) return false;
    line.assign(v);
    return true;
}

std::vector<std::string> ReadAllLines(const std::string& path) {
    TextFileReader r(path);
    std::vector<std::string> lines;
    std::string_view v;
    while (r.ReadLine(v))
        lines.emplace_back(v);
    return lines;
}

void WriteLinesAtomic(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) {
        text += l;
        text += "\r\n";
    }
    ReplaceFile(path, text);
}

bool AppendLine(const std::string& path, std::string_view line) {
    if (path.empty()) return false;
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return false;
    bool ok = std::fwrite(line.data(), 1, line.size(), f) == line.size();
    // The write stands before ok, so it is done even after a failed one, and fclose below likewise
    // closes the file in any case. Its result counts because buffered bytes may fail only there.
    ok = std::fwrite("\r\n", 1, 2, f) == 2 && ok;
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

} // namespace lex
