#include "ProfileEdit.h"

#include "ProfileLine.h"

#include <QStringList>

namespace zorbatel::language {

namespace {

using Kind = ProfileLine::Kind;

Kind kindOf(const QString &line) { return parseProfileLine(line).kind; }

bool isNamed(const QString &line, Kind kind, const QString &name) {
    const ProfileLine parsed = parseProfileLine(line);
    return parsed.kind == kind && sameProfileName(parsed.name, name);
}

}  // namespace

QString withProfileValue(const QString &text, const QString &section, const QString &key, const QString &value) {
    // Lines keep a "\r" of their own, so joining with "\n" restores the file.
    const QString lineEnd = text.contains(u"\r\n") ? QStringLiteral("\r") : QString();
    const QString entry = key + u'=' + value + lineEnd;
    QStringList lines = text.split(u'\n');

    qsizetype header = 0;
    while (header < lines.size() && !isNamed(lines[header], Kind::Section, section))
        ++header;
    if (header == lines.size()) {
        if (!lines.last().isEmpty())
            lines.append(QString());
        lines.last() = u'[' + section + u']' + lineEnd;
        lines << entry << QString();
        return lines.join(u'\n');
    }

    qsizetype insertAt = header + 1;
    for (qsizetype i = header + 1; i < lines.size() && kindOf(lines[i]) != Kind::Section; ++i) {
        if (isNamed(lines[i], Kind::Entry, key)) {
            lines[i] = entry;
            return lines.join(u'\n');
        }
        if (kindOf(lines[i]) == Kind::Entry)
            insertAt = i + 1;
    }
    lines.insert(insertAt, entry);
    return lines.join(u'\n');
}

}  // namespace zorbatel::language
