/*
 * Decodes byte strings through a lookup table that all decoders of the same charset share, or
 * through DecodeText for the charsets MultiByte names.
 */
#include "byte_decoder.h"

#include <map>
#include <memory>

#include "code_page.h"

namespace lex {

namespace {

bool MultiByte(int charset) {
    return charset == 128 || charset == 129 || charset == 134 || charset == 136;
}

const std::array<QChar, 256>* TableOf(int charset) {
    // No table is ever dropped, so a decoder can keep the bare pointer.
    static std::map<int, std::unique_ptr<std::array<QChar, 256>>> tables;
    auto& table = tables[charset];
    if (!table) {
        table = std::make_unique<std::array<QChar, 256>>();
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            // Byte 0 bypasses DecodeText, and a byte that decodes to nothing becomes U+FFFD, so
            // every slot is filled.
            const QString one =
                b == 0 ? QString(QChar(0)) : DecodeText(std::string_view(&byte, 1), charset);
            (*table)[static_cast<size_t>(b)] = one.isEmpty() ? QChar::ReplacementCharacter : one[0];
        }
    }
    return table.get();
}

} // namespace

ByteDecoder::ByteDecoder(int charset) : charset_(charset) {
    if (!MultiByte(charset)) table_ = TableOf(charset);
}

QString ByteDecoder::operator()(std::string_view bytes) const {
    if (!table_) return DecodeText(bytes, charset_);
    QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* d = out.data();
    // The cast keeps high bytes from indexing below zero: 0xE9 reads slot 233.
    for (char c : bytes)
        *d++ = (*table_)[static_cast<unsigned char>(c)];
    return out;
}

} // namespace lex
