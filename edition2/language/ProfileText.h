#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace zorbatel::language {

// How the bytes of a profile file were written, so that a rewrite keeps it.
enum class ProfileEncoding { Utf8, Utf8WithBom, Windows1252 };

struct ProfileText {
    QString text;
    ProfileEncoding encoding = ProfileEncoding::Utf8;
};

// Translation files come from both kinds of system: UTF-8 when the bytes are
// valid UTF-8 (with or without a byte-order mark), Windows-1252 otherwise.
ProfileText decodeProfileText(const QByteArray &bytes);

// Nothing when the text has a character that the encoding cannot hold.
std::optional<QByteArray> encodeProfileText(const QString &text, ProfileEncoding encoding);

}  // namespace zorbatel::language
