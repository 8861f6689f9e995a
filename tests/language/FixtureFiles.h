/*
 * Writing a fixture file aborts the run with qFatal if the file cannot be opened or the write is
 * short. Reading a missing file yields empty bytes, and settingFile builds a [Language] section
 * with CRLF line ends.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace zorbatel::testing {

inline void writeFixtureFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
}

inline QByteArray fileContents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A settings file choosing the language.
inline QByteArray settingFile(const QByteArray &language) {
    return "[Language]\r\nCurrentLanguage=" + language + "\r\n";
}

}  // namespace zorbatel::testing
