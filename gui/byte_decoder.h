// Decodes many texts of one code page quickly, for lists of thousands of words.
#pragma once

#include <QChar>
#include <QString>
#include <array>
#include <string_view>

namespace lex {

// The single-byte code pages go through a table of their 256 characters (made once per
// code page and run); the multi-byte ones through DecodeText. The result equals
// DecodeText's.
class ByteDecoder {
  public:
    explicit ByteDecoder(int charset);
    QString operator()(std::string_view bytes) const;

  private:
    int charset_;
    const std::array<QChar, 256>* table_ = nullptr;
};

} // namespace lex
