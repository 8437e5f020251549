/*
 * Collects bytes into pieces, joining neighbours of the same charset as they are added, so a new
 * piece starts only where the charset changes.
 */
#include "text_pieces.h"

namespace lex {

PieceText& PieceText::Add(std::string_view bytes, int charset) {
    if (!pieces_.empty() && pieces_.back().charset == charset)
        pieces_.back().bytes.append(bytes);
    else
        pieces_.push_back({std::string(bytes), charset});
    return *this;
}

std::string PieceText::Bytes() const {
    std::string out;
    for (const auto& p : pieces_)
        out += p.bytes;
    return out;
}

} // namespace lex
