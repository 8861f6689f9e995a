#include "ProfileText.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <array>

namespace zorbatel::files {

namespace {

const QByteArray Utf8Bom("\xEF\xBB\xBF");
const QByteArray Utf16LittleEndianBom("\xFF\xFE");
const QByteArray Utf16BigEndianBom("\xFE\xFF");

// Bytes 0x80..0x9F of Windows-1252; the five unassigned bytes keep their
// C1 code so that a rewrite gives back the same bytes.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool isWindows1252High(unsigned byte) { return byte >= 0x80 && byte <= 0x9F; }

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = isWindows1252High(byte) ? QChar(Windows1252High[byte - 0x80]) : QChar(byte);
    }
    return text;
}

std::optional<char> windows1252Byte(char16_t unit)
{
    if (unit < 0x100 && !isWindows1252High(unit))
        return static_cast<char>(unit);
    for (std::size_t i = 0; i < Windows1252High.size(); ++i) {
        if (Windows1252High[i] == unit)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

std::optional<QByteArray> encodeWindows1252(const QString &text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto byte = windows1252Byte(text[i].unicode());
        if (!byte)
            return std::nullopt;
        bytes[i] = *byte;
    }
    return bytes;
}

QString decodeWhole(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder(bytes);
}

bool isAsciiLetter(char32_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// Letters beyond Latin-1 and Latin Extended-A that alphabets write inside a
// word of Latin letters: Romanian ș ț, Azerbaijani ə, Vietnamese ơ ư.
bool isAlphabetLetterBeyondExtendedA(char32_t c)
{
    return (c >= 0x0218 && c <= 0x021B) || c == 0x018F || c == 0x0259 || c == 0x01A0 || c == 0x01A1 || c == 0x01AF
        || c == 0x01B0;
}

// A character of two UTF-8 bytes that no text writes right after a Latin
// letter: a C1 control, a rare or phonetic Latin letter, or a letter of
// another script (Greek to N'Ko). Its two bytes, read as Windows-1252, are a
// capital with an accent (or ß) and a punctuation mark: "PERCHÉ…" would read
// "PERCHɅ", "Spaß…" "Spa" and an N'Ko digit.
bool isOddAfterLatinLetter(char32_t c)
{
    if (c >= 0x80 && c <= 0x9F)
        return true;
    if (c < 0x0180 || c >= 0x0800 || isAlphabetLetterBeyondExtendedA(c))
        return false;
    // Accents written as marks of their own, and modifier letters (the
    // okina of Hawaiian, the apostrophe of Uzbek), follow letters.
    return !(c >= 0x02B0 && c <= 0x036F);
}

// Whether a UTF-8 reading is one that a text could hold: no character that
// is odd after a Latin letter stands right after one. (The characters looked
// at are all below U+0800, so the units of a surrogate pair never count.)
bool isPlausibleUtf8(const QString &text)
{
    char32_t previous = 0;
    for (const QChar unit : text) {
        const char32_t c = unit.unicode();
        if (isAsciiLetter(previous) && isOddAfterLatinLetter(c))
            return false;
        previous = c;
    }
    return true;
}

// Nothing when the bytes are not valid UTF-8, or read as UTF-8 only in a way
// no text is written.
std::optional<QString> decodeUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError() || !isPlausibleUtf8(text))
        return std::nullopt;
    return text;
}

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

// Line ends (CR, LF) are ASCII in both encodings, so lines can be cut at the
// byte level and each decoded on its own.
ProfileText decodeLineByLine(QByteArrayView bytes)
{
    ProfileText result{{}, ProfileEncoding::Windows1252};
    result.text.reserve(bytes.size());
    for (qsizetype start = 0; start < bytes.size();) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        const QByteArrayView line = bytes.sliced(start, end - start);
        if (const auto utf8 = decodeUtf8(line)) {
            result.text += *utf8;
            if (!isAscii(line))
                result.encoding = ProfileEncoding::Utf8;
        } else {
            result.text += decodeWindows1252(line);
        }
        if (end < bytes.size())
            result.text += QLatin1Char(bytes[end]);
        start = end + 1;
    }
    return result;
}

}  // namespace

QString decodeTextLine(QByteArrayView bytes)
{
    if (auto utf8 = decodeUtf8(bytes))
        return std::move(*utf8);
    return decodeWindows1252(bytes);
}

ProfileText decodeProfileText(const QByteArray &bytes)
{
    if (bytes.startsWith(Utf16LittleEndianBom))
        return {decodeWhole(QStringConverter::Utf16LE, QByteArrayView(bytes).sliced(2)),
                ProfileEncoding::Utf16LittleEndian};
    if (bytes.startsWith(Utf16BigEndianBom))
        return {decodeWhole(QStringConverter::Utf16BE, QByteArrayView(bytes).sliced(2)),
                ProfileEncoding::Utf16BigEndian};
    if (bytes.startsWith(Utf8Bom))
        return {decodeWhole(QStringConverter::Utf8, QByteArrayView(bytes).sliced(Utf8Bom.size())),
                ProfileEncoding::Utf8WithBom};
    if (auto text = decodeUtf8(bytes))
        return {std::move(*text), ProfileEncoding::Utf8};
    return decodeLineByLine(bytes);
}

std::optional<QByteArray> encodeProfileText(const QString &text, ProfileEncoding encoding)
{
    std::optional<QByteArray> bytes;
    switch (encoding) {
    case ProfileEncoding::Windows1252:
        bytes = encodeWindows1252(text);
        break;
    case ProfileEncoding::Utf8WithBom:
        bytes = Utf8Bom + text.toUtf8();
        break;
    case ProfileEncoding::Utf16LittleEndian:
        bytes = Utf16LittleEndianBom + QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(text));
        break;
    case ProfileEncoding::Utf16BigEndian:
        bytes = Utf16BigEndianBom + QByteArray(QStringEncoder(QStringConverter::Utf16BE).encode(text));
        break;
    case ProfileEncoding::Utf8:
        bytes = text.toUtf8();
        break;
    }
    // A Windows-1252 line whose bytes happen to be valid UTF-8 would read back
    // as other letters.
    if (bytes && decodeProfileText(*bytes).text != text)
        return std::nullopt;
    return bytes;
}

}  // namespace zorbatel::files
