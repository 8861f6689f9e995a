#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace zorbatel::files {

// How the bytes of a profile file were written, so that a rewrite keeps it.
enum class ProfileEncoding { Utf8, Utf8WithBom, Windows1252, Utf16LittleEndian, Utf16BigEndian };

struct ProfileText {
    QString text;
    ProfileEncoding encoding = ProfileEncoding::Utf8;
};

// Translation files come from every kind of editor. A byte-order mark decides
// for the whole file (UTF-8, or UTF-16 as Windows editors save "Unicode");
// otherwise each line is UTF-8 when its bytes are valid UTF-8 and
// Windows-1252 when not, so one stray byte never spoils the other lines.
// A file with lines of both kinds counts as UTF-8: rewritten so, every line
// reads the same. A Windows-1252 capital with an accent, or ß, followed by a
// punctuation mark can happen to be valid UTF-8 too ("PERCHÉ…"): a line whose
// UTF-8 reading puts, right after a Latin letter A to Z, a character of two
// bytes that no word holds there (a control, a rare or phonetic Latin letter,
// a letter of Greek, Cyrillic or another script up to U+07FF) is read as
// Windows-1252.
ProfileText decodeProfileText(const QByteArray &bytes);

// One line as a file from either kind of system holds it, as above.
QString decodeTextLine(QByteArrayView bytes);

// Nothing when the text has a character that the encoding cannot hold, or
// when the bytes would not read back as the text.
std::optional<QByteArray> encodeProfileText(const QString &text, ProfileEncoding encoding);

}  // namespace zorbatel::files
