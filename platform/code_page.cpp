/*
 * Converts between 8-bit code pages and QString through iconv, with UTF-8 as the form in between.
 * Decoding hands iconv the whole byte string and steps over one bad byte at a time, while encoding
 * goes character by character so that an unsupported one costs a single question mark. Pure ASCII
 * text bypasses iconv both ways. The language functions turn a language number into a charset and
 * pass the text on, and the piece functions decide for each piece between a code page and UTF-8.
 */
#include "code_page.h"

#include <cerrno>
#include <iconv.h>

#include "languages.h"
#include "ui_texts.h"

namespace lex {

const char* CodePageName(int charset) {
    switch (charset) {
    case 204:
        return "WINDOWS-1251";
    case 238:
        return "WINDOWS-1250";
    case 161:
        return "WINDOWS-1253";
    case 162:
        return "WINDOWS-1254";
    case 177:
        return "WINDOWS-1255";
    case 178:
        return "WINDOWS-1256";
    case 186:
        return "WINDOWS-1257";
    case 163:
        return "WINDOWS-1258";
    case 222:
        return "CP874";
    case 128:
        return "CP932";
    case 129:
        return "CP949";
    case 134:
        return "CP936";
    case 136:
        return "CP950";
    default:
        return "WINDOWS-1252";
    }
}

namespace {

// Runs iconv over the whole input; an unconvertible or invalid sequence is replaced by
// `replacement` (already in the target encoding) and the input skips one byte or character.
std::string Convert(const char* to, const char* from, std::string_view in,
                    std::string_view replacement, size_t skipUnit) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(in);
    std::string out;
    // A first guess of four output bytes per input byte. If it is too small, E2BIG doubles it and
    // the loop resumes, since src, srcLeft and written already stand behind what was converted.
    out.resize(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    size_t written = 0;
    while (srcLeft > 0) {
        char* dst = out.data() + written;
        size_t dstLeft = out.size() - written;
        const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        written = out.size() - dstLeft;
        if (rc != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
        } else { // EILSEQ or EINVAL: replace and step over the offending unit
            // The replacement overwrites bytes inside the buffer, so the room must exist
            // beforehand; written, not the size of out, marks the end of the text until the final
            // resize.
            if (out.size() - written < replacement.size()) out.resize(out.size() * 2 + 16);
            out.replace(written, replacement.size(), replacement);
            written += replacement.size();
            // Clipped to what is left, as srcLeft is unsigned and would wrap around below zero.
            const size_t step = skipUnit < srcLeft ? skipUnit : srcLeft;
            src += step;
            srcLeft -= step;
        }
    }
    // Some converters (Windows-1255, 1258) hold the last character back in case a combining
    // mark follows: flush it.
    for (;;) {
        char* dst = out.data() + written;
        size_t dstLeft = out.size() - written;
        const size_t rc = iconv(cd, nullptr, nullptr, &dst, &dstLeft);
        written = out.size() - dstLeft;
        // Only a full buffer is worth another round; success or a different error ends the flush.
        if (rc != static_cast<size_t>(-1) || errno != E2BIG) break;
        out.resize(out.size() * 2);
    }
    iconv_close(cd);
    out.resize(written);
    return out;
}

int CharsetOf(int L) {
    return ValidLang(L) ? FontCharset[L] : 0;
}

} // namespace

QString DecodeText(std::string_view bytes, int charset) {
    if (bytes.empty()) return QString();
    bool ascii = true;
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const std::string utf8 = Convert("UTF-8", CodePageName(charset), bytes, "\xEF\xBF\xBD", 1);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string EncodeText(const QString& text, int charset) {
    const QByteArray utf8 = text.toUtf8();
    const std::string_view in(utf8.constData(), static_cast<size_t>(utf8.size()));
    bool ascii = true;
    for (char c : in)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii) return std::string(in);
    // An unconvertible character is skipped whole: step over its UTF-8 bytes.
    std::string out;
    size_t i = 0;
    while (i < in.size()) {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        // The lead byte gives the length of the character: 0xC3 >> 5 is 6, so two bytes, and 0xE2
        // >> 4 is 14, so three.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        if (i + len > in.size()) len = in.size() - i;
        out += Convert(CodePageName(charset), "UTF-8", in.substr(i, len), "?", len);
        i += len;
    }
    return out;
}

QString DecodePiece(std::string_view bytes, int charset) {
    if (charset >= 0) return DecodeText(bytes, charset);
    const QString utf8 = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // Bytes of unknown origin count as UTF-8 when decoding left no U+FFFD. A lone byte E9 leaves
    // one, so it is decoded again as Windows-1252 and becomes "é".
    if (charset == SystemText || !utf8.contains(QChar::ReplacementCharacter)) return utf8;
    return DecodeText(bytes, 0);
}

QString DecodePieces(const PieceText& text) {
    QString out;
    for (const auto& piece : text.Pieces())
        out += DecodePiece(piece.bytes, piece.charset);
    return out;
}

QString DecodeLang(std::string_view bytes, int L) {
    return DecodeText(bytes, CharsetOf(L));
}

std::string EncodeLang(const QString& text, int L) {
    return EncodeText(text, CharsetOf(L));
}

} // namespace lex
