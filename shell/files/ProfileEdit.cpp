#include "ProfileEdit.h"

#include "ProfileLine.h"

#include <QString>

namespace zorbatel::files {

namespace {

using Kind = ProfileLine::Kind;

Kind kindOf(const QString &line) { return parseProfileLine(line).kind; }

bool isNamed(const QString &line, Kind kind, const QString &name)
{
    const ProfileLine parsed = parseProfileLine(line);
    return parsed.kind == kind && sameProfileName(parsed.name, name);
}

// The text with [from, to) replaced by `inserted`, built in one piece: a
// settings file of any size is rewritten in about twice its own memory.
QString spliced(QStringView text, qsizetype from, qsizetype to, QStringView inserted)
{
    QString result;
    result.reserve(text.size() - (to - from) + inserted.size());
    result.append(text.first(from)).append(inserted).append(text.sliced(to));
    return result;
}

}  // namespace

QString withProfileValue(const QString &text, const QString &section, const QString &key, const QString &value)
{
    const QString lineEnd = text.contains(u"\r\n") ? QStringLiteral("\r\n")
        : text.contains(u'\r')                     ? QStringLiteral("\r")
                                                   : QStringLiteral("\n");
    const QString entry = key + u'=' + value;

    // The text is walked by line positions, never split: a settings file of
    // any size is rewritten in a few times its own memory. A line ends at CR,
    // LF or both, as the reader takes it.
    bool inSection = false;
    qsizetype insertAt = -1;  // start of the line the new entry goes before
    for (qsizetype pos = 0; pos < text.size();) {
        qsizetype end = pos;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        const qsizetype next = end + (QStringView(text).sliced(end).startsWith(u"\r\n") ? 2 : 1);
        const QString line = text.mid(pos, end - pos);
        if (!inSection) {
            inSection = isNamed(line, Kind::Section, section);
            if (inSection)
                insertAt = next;
        } else if (kindOf(line) == Kind::Section) {
            break;
        } else if (isNamed(line, Kind::Entry, key)) {
            return spliced(text, pos, end, entry);
        } else if (kindOf(line) == Kind::Entry) {
            insertAt = next;
        }
        pos = next;
    }

    if (!inSection) {
        const bool lastLineEnded = text.isEmpty() || text.endsWith(u'\n') || text.endsWith(u'\r');
        return spliced(
            text, text.size(), text.size(),
            QString((lastLineEnded ? QString() : lineEnd) + u'[' + section + u']' + lineEnd + entry + lineEnd));
    }
    if (insertAt > text.size())
        return spliced(text, text.size(), text.size(), QString(lineEnd + entry));
    return spliced(text, insertAt, insertAt, QString(entry + lineEnd));
}

}  // namespace zorbatel::files
