/*
 * Parses profile text once into a two-level case-folded map, then serves single values with one
 * pair of quotes stripped and a length cap.
 */
#include "ProfileValues.h"

#include "ProfileLine.h"

#include <QStringTokenizer>

namespace zorbatel::language {

namespace {

QStringView withoutEnclosingQuotes(QStringView value) {
    if (value.size() >= 2 && value.front() == value.back() && (value.front() == u'"' || value.front() == u'\''))
        return value.sliced(1, value.size() - 2);
    return value;
}

// Counts characters, not UTF-16 units, so that a cut never splits a pair.
QStringView cappedToCharacters(QStringView value, qsizetype maxCharacters) {
    qsizetype end = 0;
    for (qsizetype characters = 0; end < value.size() && characters < maxCharacters; ++characters)
        end += (value[end].isHighSurrogate() && end + 1 < value.size() && value[end + 1].isLowSurrogate()) ? 2 : 1;
    return value.first(end);
}

}  // namespace

ProfileValues ProfileValues::parse(const QString &text) {
    ProfileValues values;
    QHash<QString, QString> *section = nullptr;
    // Lines before the first section header have no section and are dropped.
    for (const QStringView line : QStringTokenizer(text, u'\n')) {
        const ProfileLine parsed = parseProfileLine(line);
        if (parsed.kind == ProfileLine::Kind::Section)
            section = &values.sections_[parsed.name.toString().toCaseFolded()];
        else if (parsed.kind == ProfileLine::Kind::Entry && section) {
            const QString key = parsed.name.toString().toCaseFolded();
            if (!section->contains(key))
                section->insert(key, parsed.value.toString());
        }
    }
    return values;
}

QString ProfileValues::value(const QString &section, const QString &key) const {
    const auto foundSection = sections_.constFind(section.toCaseFolded());
    if (foundSection == sections_.cend())
        return {};
    const auto foundKey = foundSection->constFind(key.toCaseFolded());
    if (foundKey == foundSection->cend())
        return {};
    return cappedToCharacters(withoutEnclosingQuotes(*foundKey), MaxValueLength).toString();
}

}  // namespace zorbatel::language
