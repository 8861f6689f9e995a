#include "ProfileEdit.h"

#include "ProfileLine.h"

#include <QString>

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
    // Lines keep a "\r" of their own, so a "\n" after the entry restores the file.
    const QString lineEnd = text.contains(u"\r\n") ? QStringLiteral("\r") : QString();
    const QString entry = key + u'=' + value + lineEnd;

    // The text is walked by line positions, never split: a settings file of
    // any size is rewritten in a few times its own memory.
    bool inSection = false;
    qsizetype insertAt = -1;  // start of the line the new entry goes before
    for (qsizetype pos = 0; pos <= text.size();) {
        qsizetype end = text.indexOf(u'\n', pos);
        if (end < 0)
            end = text.size();
        const QString line = text.mid(pos, end - pos);
        if (!inSection) {
            inSection = isNamed(line, Kind::Section, section);
            if (inSection)
                insertAt = end + 1;
        } else if (kindOf(line) == Kind::Section) {
            break;
        } else if (isNamed(line, Kind::Entry, key)) {
            return text.left(pos) + entry + text.sliced(end);
        } else if (kindOf(line) == Kind::Entry) {
            insertAt = end + 1;
        }
        pos = end + 1;
    }

    if (!inSection) {
        QString result = text;
        if (!text.isEmpty() && !text.endsWith(u'\n'))
            result += u'\n';
        return result + u'[' + section + u']' + lineEnd + u'\n' + entry + u'\n';
    }
    if (insertAt > text.size())
        return text + u'\n' + entry;
    return text.left(insertAt) + entry + u'\n' + text.sliced(insertAt);
}

}  // namespace zorbatel::language
