// Exceptions the core raises to its callers: a numeric text that cannot be converted,
// and a file that cannot be created, opened, read or written. A reader of a file adds
// where an error arose, the file and its line, as the error leaves the reader.
#pragma once

#include <stdexcept>
#include <string>

#include "text_pieces.h"

namespace lex {

class LexError : public std::runtime_error {
  public:
    // charset: what decodes the message's bytes (a FontCharset, SystemText or UnknownText).
    explicit LexError(const std::string& message, int charset = UnknownText);

    // The message without the place.
    const std::string& Message() const { return message_; }
    int MessageCharset() const { return charset_; }
    // The file the error arose in, as the system names it ("" when none is known), and the
    // line (from 1; 0 when the error concerns the file as a whole).
    const std::string& File() const { return file_; }
    int Line() const { return line_; }

    // Sets the place, unless one is set already (the innermost reader knows best). A message
    // of unknown origin is then taken as bytes of the file, in the code page of charset.
    void SetPlace(const std::string& file, int line, int charset);

    // "<file>, line <n>: <message>", or the message alone when no place is known.
    const char* what() const noexcept override { return what_.c_str(); }
    // The same in pieces: the place as the system's own text, the message in its code page.
    PieceText Text() const;

  private:
    std::string message_;
    int charset_;
    std::string file_;
    int line_ = 0;
    std::string what_;
};

class ConversionError : public LexError {
  public:
    explicit ConversionError(const std::string& what) : LexError(what) {}
};

// Its messages name files and system errors: the system's own text.
class InOutError : public LexError {
  public:
    explicit InOutError(const std::string& what) : LexError(what, SystemText) {}
};

// Runs one step of reading line `line` of file (bytes in the code page of charset): an
// error that leaves it gets that place.
template <class Work> void AtLine(const std::string& file, int line, int charset, Work&& work) {
    try {
        work();
    } catch (LexError& e) {
        e.SetPlace(file, line, charset);
        throw;
    }
}

} // namespace lex
