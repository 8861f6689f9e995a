/*
 * Writes, reads and lists fixture files on disk for tests, and builds a language settings file.
 * Writing stops the run on failure, while reading yields an empty array instead.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace zorbatel::testing {

inline void writeFixtureFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write is treated like a failed open, so no test goes on with a partial fixture.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write fixture %s", qPrintable(path));
}

inline QByteArray fileContents(const QString &path)
{
    QFile file(path);
    // An unreadable file and an empty file both return an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every name in a folder, hidden ones too.
inline QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// A settings file choosing the language.
inline QByteArray settingFile(const QByteArray &language)
{
    // Uses CRLF line endings. For example, "English" gives a [Language] section holding
    // CurrentLanguage=English.
    return "[Language]\r\nCurrentLanguage=" + language + "\r\n";
}

}  // namespace zorbatel::testing
