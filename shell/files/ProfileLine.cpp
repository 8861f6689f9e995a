/*
 * Sorts one trimmed line into a section, an entry or Other; the names and values are views into
 * the given line, so it must outlive the result.
 */
#include "ProfileLine.h"

namespace zorbatel::files {

ProfileLine parseProfileLine(QStringView line)
{
    const QStringView text = line.trimmed();
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        if (close > 0)
            return {ProfileLine::Kind::Section, text.sliced(1, close - 1).trimmed(), {}};
        return {};
    }
    if (text.startsWith(u';'))
        return {};
    const qsizetype equals = text.indexOf(u'=');
    // A line lacking '=' or starting with it has no key and is Other; "a=b=c" keeps "b=c" as the
    // value.
    if (equals <= 0)
        return {};
    return {ProfileLine::Kind::Entry, text.first(equals).trimmed(), text.sliced(equals + 1).trimmed()};
}

bool sameProfileName(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace zorbatel::files
