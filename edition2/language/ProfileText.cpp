/*
 * Decodes a profile file's bytes into text and remembers their encoding, so that encodeProfileText
 * can write the text back the same way. Strict UTF-8 is tried first, with a leading byte-order
 * mark noted and dropped. Bytes that fail it are read as Windows-1252, one character per byte,
 * with the table supplying bytes 0x80..0x9F.
 */
#include "ProfileText.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <array>

namespace zorbatel::language {

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");

// Bytes 0x80..0x9F of Windows-1252; the five unassigned bytes keep their
// C1 code so that a rewrite gives back the same bytes.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool isWindows1252High(unsigned byte) { return byte >= 0x80 && byte <= 0x9F; }

QString decodeWindows1252(const QByteArray &bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = isWindows1252High(byte) ? QChar(Windows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

std::optional<char> windows1252Byte(char16_t unit) {
    // Every other unit below 0x100 is its own byte; a unit in 0x80..0x9F only counts if the table
    // holds it.
    if (unit < 0x100 && !isWindows1252High(unit))
        return static_cast<char>(unit);
    // Linear search over the 32 entries; a surrogate half never matches, so any character outside
    // the Basic Multilingual Plane makes encoding fail.
    for (std::size_t i = 0; i < Windows1252High.size(); ++i) {
        if (Windows1252High[i] == unit)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

std::optional<QByteArray> encodeWindows1252(const QString &text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto byte = windows1252Byte(text[i].unicode());
        if (!byte)
            return std::nullopt;
        bytes[i] = *byte;
    }
    return bytes;
}

}  // namespace

ProfileText decodeProfileText(const QByteArray &bytes) {
    const bool hasBom = bytes.startsWith(Utf8Bom);
    const QByteArray body = hasBom ? bytes.mid(Utf8Bom.size()) : bytes;
    // hasError then reports any invalid sequence in the body.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(body);
    if (!utf8.hasError())
        return {text, hasBom ? ProfileEncoding::Utf8WithBom : ProfileEncoding::Utf8};
    return {decodeWindows1252(bytes), ProfileEncoding::Windows1252};
}

std::optional<QByteArray> encodeProfileText(const QString &text, ProfileEncoding encoding) {
    if (encoding == ProfileEncoding::Windows1252)
        return encodeWindows1252(text);
    const QByteArray body = text.toUtf8();
    // Utf8 writes no mark, so a file without one never gains one.
    return encoding == ProfileEncoding::Utf8WithBom ? Utf8Bom + body : body;
}

}  // namespace zorbatel::language
