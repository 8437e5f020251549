#include "ini_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "errors.h"
#include "replace_file.h"
#include "text.h"

namespace lex {

namespace {

// One line of the file: its text and the line end that followed it ("\r\n", "\n", or ""
// for a last line without one).
struct Line {
    std::string text;
    std::string end;
};

enum class ReadResult { Missing, Read, Failed };

ReadResult ReadWholeFile(const std::string& path, std::string& bytes, int& err) {
    bytes.clear();
    err = 0;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        // A missing file or folder on the path counts as "no settings yet", which a write may
        // create. Any other error means there may be contents that must not be overwritten.
        return err == ENOENT || err == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
    }
    char buf[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buf, sizeof buf);
        if (got < 0) {
            // A signal interrupted the read before any data arrived, so it is simply tried again.
            if (errno == EINTR) continue;
            err = errno;
            ::close(fd);
            // Drops the part already read, so a caller never sees half a file.
            bytes.clear();
            return ReadResult::Failed;
        }
        if (got == 0) break;
        bytes.append(buf, static_cast<size_t>(got));
    }
    ::close(fd);
    return ReadResult::Read;
}

// Splits so that JoinLines restores the exact input: "a\r\nb" becomes {"a", "\r\n"} and {"b", ""}.
// Empty input gives no lines, and a final line end adds no empty line after it.
std::vector<Line> SplitLines(const std::string& bytes) {
    std::vector<Line> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        const size_t nl = bytes.find('\n', pos);
        if (nl == std::string::npos) {
            lines.push_back({bytes.substr(pos), ""});
            break;
        }
        const bool crlf = nl > pos && bytes[nl - 1] == '\r';
        const size_t textEnd = crlf ? nl - 1 : nl;
        lines.push_back({bytes.substr(pos, textEnd - pos), crlf ? "\r\n" : "\n"});
        pos = nl + 1;
    }
    return lines;
}

std::string JoinLines(const std::vector<Line>& lines) {
    std::string bytes;
    for (const auto& l : lines) {
        bytes += l.text;
        bytes += l.end;
    }
    return bytes;
}

// Blanks as the profile functions skip them around names and values.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // A "\r" can still end the text here, because SplitLines takes it into the line end only when
    // "\n" follows.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The section name of a "[name]" line; false for any other line.
bool SectionName(std::string_view text, std::string_view& name) {
    text = TrimBlanks(text);
    if (text.empty() || text.front() != '[') return false;
    text.remove_prefix(1);
    const size_t close = text.find(']');
    // A missing "]" is tolerated and text after it is ignored: "[Main", "[ Main ]" and "[Main] x"
    // all give "Main".
    name = TrimBlanks(close == std::string_view::npos ? text : text.substr(0, close));
    return true;
}

// The key and value of a "key=value" line; false for comments and lines without "=".
bool KeyAndValue(std::string_view text, std::string_view& key, std::string_view& value) {
    const std::string_view trimmed = TrimBlanks(text);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[') return false;
    // The first "=" divides the line, so "path=a=b" gives the key "path" and the value "a=b".
    const size_t eq = text.find('=');
    if (eq == std::string_view::npos) return false;
    key = TrimBlanks(text.substr(0, eq));
    value = TrimBlanks(text.substr(eq + 1));
    return true;
}

// Where a section's lines stand: its header line and the line after its last line.
struct SectionSpan {
    size_t header = 0;
    size_t end = 0;
    bool found = false;
};

// The first header with a matching name wins, and its span ends at the next header of any name,
// even a repeat of its own. Keys under a later duplicate section are therefore not found.
SectionSpan FindSection(const std::vector<Line>& lines, std::string_view section) {
    SectionSpan span;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view name;
        if (!SectionName(lines[i].text, name)) continue;
        if (span.found) {
            span.end = i;
            return span;
        }
        if (EqualsNoCaseAscii(name, section)) {
            span.header = i;
            span.found = true;
        }
    }
    span.end = lines.size();
    return span;
}

// Index of the key's line inside the section, or lines.size().
size_t FindKey(const std::vector<Line>& lines, const SectionSpan& span, std::string_view key) {
    if (!span.found) return lines.size();
    for (size_t i = span.header + 1; i < span.end; ++i) {
        std::string_view k, v;
        if (KeyAndValue(lines[i].text, k, v) && EqualsNoCaseAscii(k, key)) return i;
    }
    return lines.size();
}

bool HasLineBreak(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

// The message of every write that fails, as the file writer words it.
std::string WriteError(const std::string& path, const std::string& reason) {
    return "Cannot write file \"" + path + "\": " + reason;
}

} // namespace

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& def) {
    std::string bytes;
    int err = 0;
    if (ReadWholeFile(fileName_, bytes, err) != ReadResult::Read) return def;
    const std::vector<Line> lines = SplitLines(bytes);
    const SectionSpan span = FindSection(lines, section);
    const size_t at = FindKey(lines, span, key);
    if (at == lines.size()) return def;
    std::string_view k, value;
    KeyAndValue(lines[at].text, k, value);
    // At least two characters are needed, or a lone quote would count as its own partner. Trimming
    // came earlier, so blanks inside the quotes survive: "\" a \"" gives " a ".
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

int TIniFile::KeyLine(const std::string& section, const std::string& key) {
    std::string bytes;
    int err = 0;
    if (ReadWholeFile(fileName_, bytes, err) != ReadResult::Read) return 0;
    const std::vector<Line> lines = SplitLines(bytes);
    const size_t at = FindKey(lines, FindSection(lines, section), key);
    return at == lines.size() ? 0 : static_cast<int>(at) + 1;
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int def) {
    int32_t value = 0;
    return TryStrToInt(ReadString(section, key, ""), value) ? value : def;
}

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value))
        throw InOutError(WriteError(fileName_, "line break in a setting"));
    // A file that must not be replaced is refused before it is read (a link may lead to
    // something that never ends, such as a device).
    CheckReplaceable(fileName_);
    std::string bytes;
    int err = 0;
    if (ReadWholeFile(fileName_, bytes, err) == ReadResult::Failed)
        throw InOutError(WriteError(fileName_, std::strerror(err)));
    std::vector<Line> lines = SplitLines(bytes);

    // The line after which a new line goes gets a line end if it was the unterminated
    // last line of the file.
    auto insertAfter = [&lines](size_t index, Line line) {
        if (index < lines.size() && lines[index].end.empty()) lines[index].end = "\r\n";
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(index + 1), std::move(line));
    };

    const SectionSpan span = FindSection(lines, section);
    if (!span.found) {
        if (!lines.empty() && lines.back().end.empty()) lines.back().end = "\r\n";
        lines.push_back({"[" + section + "]", "\r\n"});
        lines.push_back({key + "=" + value, "\r\n"});
    } else if (const size_t at = FindKey(lines, span, key); at != lines.size()) {
        // The key keeps its spelling in the file and its line end.
        std::string_view k, v;
        KeyAndValue(lines[at].text, k, v);
        lines[at].text = std::string(k) + "=" + value;
    } else {
        // After the section's last line that is not blank, so that blank lines separating
        // it from the next section stay where they are.
        size_t last = span.header;
        for (size_t i = span.header + 1; i < span.end; ++i)
            if (!TrimBlanks(lines[i].text).empty()) last = i;
        insertAfter(last, {key + "=" + value, "\r\n"});
    }
    ReplaceFile(fileName_, JoinLines(lines));
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value) {
    WriteString(section, key, std::to_string(value));
}

} // namespace lex
