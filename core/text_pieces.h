// A text for the user made of pieces in different encodings. The core keeps every text as
// bytes and never converts them; the windows decode each piece by its own rule.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lex {

// What decodes a piece: the character-set number (FontCharset) of a language, whose code
// page its bytes are in, or one of these.
inline constexpr int SystemText = -1;  // the system's own text: file names, fixed English
inline constexpr int UnknownText = -2; // bytes whose origin is not known

struct TextPiece {
    std::string bytes;
    int charset = SystemText;
};

class PieceText {
  public:
    PieceText& Add(std::string_view bytes, int charset = SystemText);
    const std::vector<TextPiece>& Pieces() const { return pieces_; }
    // The bytes of all pieces, joined.
    std::string Bytes() const;

  private:
    std::vector<TextPiece> pieces_;
};

} // namespace lex
