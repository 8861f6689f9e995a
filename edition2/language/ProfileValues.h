#pragma once

#include <QHash>
#include <QString>

namespace zorbatel::language {

// The values of one profile file, parsed once so that many keys can be looked
// up cheaply. Section and key match without regard to letter case; where a
// key stands twice, the first one counts.
class ProfileValues {
public:
    static constexpr qsizetype MaxValueLength = 511;

    static ProfileValues parse(const QString &text);

    // One pair of enclosing quotes removed, at most MaxValueLength characters;
    // empty when the section or the key is missing.
    QString value(const QString &section, const QString &key) const;

private:
    // Case-folded section, then case-folded key, to the text after the "=".
    QHash<QString, QHash<QString, QString>> sections_;
};

}  // namespace zorbatel::language
