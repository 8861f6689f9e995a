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

// The text with [from, to) replaced by `inserted`, built in one piece: a
// settings file of any size is rewritten in about twice its own memory.
QString spliced(QStringView text, qsizetype from, qsizetype to, QStringView inserted) {
    QString result;
    result.reserve(text.size() - (to - from) + inserted.size());
    result.append(text.first(from)).append(inserted).append(text.sliced(to));
    return result;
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
            return spliced(text, pos, end, entry);
        } else if (kindOf(line) == Kind::Entry) {
            insertAt = end + 1;
        }
        pos = end + 1;
    }

    if (!inSection) {
        const QString lastLineEnd = text.isEmpty() || text.endsWith(u'\n') ? QString() : QStringLiteral("\n");
        return spliced(text, text.size(), text.size(),
                       QString(lastLineEnd + u'[' + section + u']' + lineEnd + u'\n' + entry + u'\n'));
    }
    if (insertAt > text.size())
        return spliced(text, text.size(), text.size(), QString(u'\n' + entry));
    return spliced(text, insertAt, insertAt, QString(entry + u'\n'));
}

}  // namespace zorbatel::language
