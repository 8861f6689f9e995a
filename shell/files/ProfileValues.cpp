#include "ProfileValues.h"

#include "ProfileLine.h"

namespace zorbatel::files {

namespace {

QStringView withoutEnclosingQuotes(QStringView value)
{
    if (value.size() >= 2 && value.front() == value.back() && (value.front() == u'"' || value.front() == u'\''))
        return value.sliced(1, value.size() - 2);
    return value;
}

// Counts characters, not UTF-16 units, so that a cut never splits a pair.
QStringView cappedToCharacters(QStringView value, qsizetype maxCharacters)
{
    qsizetype end = 0;
    for (qsizetype characters = 0; end < value.size() && characters < maxCharacters; ++characters)
        end += (value[end].isHighSurrogate() && end + 1 < value.size() && value[end + 1].isLowSurrogate()) ? 2 : 1;
    return value.first(end);
}

}  // namespace

size_t qHash(ProfileName name, size_t seed)
{
    // Case-folds each unit as the comparison does; a surrogate adds nothing,
    // so names that compare equal always hash equal.
    size_t hash = seed ^ static_cast<size_t>(name.text.size());
    for (const QChar unit : name.text) {
        if (!unit.isSurrogate())
            hash = hash * 31 + unit.toCaseFolded().unicode();
    }
    return hash;
}

ProfileValues ProfileValues::parse(const QString &text, QStringView onlySection)
{
    ProfileValues values;
    values.text_ = text;
    QHash<ProfileName, QStringView> *section = nullptr;
    const QStringView lines(values.text_);
    // A line ends at CR, LF or both: files come from every kind of system.
    for (qsizetype start = 0; start < lines.size();) {
        qsizetype end = start;
        while (end < lines.size() && lines[end] != u'\n' && lines[end] != u'\r')
            ++end;
        const ProfileLine parsed = parseProfileLine(lines.sliced(start, end - start));
        if (parsed.kind == ProfileLine::Kind::Section) {
            // Only the first copy of a repeated section counts.
            const ProfileName name{parsed.name};
            const bool wanted = onlySection.isEmpty() || name == ProfileName{onlySection};
            if (!wanted && section)  // the one section wanted is over
                break;
            section = !wanted || values.sections_.contains(name) ? nullptr : &values.sections_[name];
        } else if (parsed.kind == ProfileLine::Kind::Entry && section && !section->contains(ProfileName{parsed.name})) {
            section->insert(ProfileName{parsed.name}, parsed.value);
        }
        start = end + 1;
    }
    return values;
}

QString ProfileValues::value(const QString &section, const QString &key) const
{
    const auto foundSection = sections_.constFind(ProfileName{section});
    if (foundSection == sections_.cend())
        return {};
    const auto foundKey = foundSection->constFind(ProfileName{key});
    if (foundKey == foundSection->cend())
        return {};
    return cappedToCharacters(withoutEnclosingQuotes(*foundKey), MaxValueLength).toString();
}

}  // namespace zorbatel::files
