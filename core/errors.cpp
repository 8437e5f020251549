/*
 * Keeps the text of what() ready in what_, rebuilt through Text() once a place is set.
 */
#include "errors.h"

namespace lex {

LexError::LexError(const std::string& message, int charset)
    : std::runtime_error(message), message_(message), charset_(charset), what_(message) {}

void LexError::SetPlace(const std::string& file, int line, int charset) {
    // An empty file name changes nothing, so a later call can still set the place.
    if (!file_.empty() || file.empty()) return;
    file_ = file;
    line_ = line;
    if (charset_ == UnknownText) charset_ = charset;
    what_ = Text().Bytes();
}

PieceText LexError::Text() const {
    PieceText text;
    if (!file_.empty()) {
        text.Add(file_);
        if (line_ > 0) text.Add(", line " + std::to_string(line_));
        text.Add(": ");
    }
    text.Add(message_, charset_);
    return text;
}

} // namespace lex
