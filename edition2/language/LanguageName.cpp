/*
 * Checks language names taken from file names and settings, and turns a name into the settings
 * value that reads back as that name.
 */
#include "LanguageName.h"

#include <algorithm>

namespace zorbatel::language {

bool isPlainLanguageName(const QString &name)
{
    // Any ".." counts, so "a..b" is refused too.
    return !name.trimmed().isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(u"..");
}

bool isShowableLanguageName(const QString &name)
{
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) {
        const QChar::Category category = c.category();
        return category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph;
    });
}

QString storedLanguageValue(const QString &name)
{
    const bool quoted =
        name.size() >= 2 && name.front() == name.back() && (name.front() == u'"' || name.front() == u'\'');
    // Example: " fr" becomes "\" fr\"" and "'fr'" becomes "\"'fr'\"", so stripping one pair of
    // quotes on reading gives the name back.
    if (name != name.trimmed() || quoted)
        return u'"' + name + u'"';
    return name;
}

}  // namespace zorbatel::language
