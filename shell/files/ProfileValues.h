#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

namespace zorbatel::files {

// A section or key name that matches without regard to letter case.
struct ProfileName {
    QStringView text;
    friend bool operator==(ProfileName a, ProfileName b) { return a.text.compare(b.text, Qt::CaseInsensitive) == 0; }
};
size_t qHash(ProfileName name, size_t seed = 0);

// The values of one profile file, parsed once so that many keys can be looked
// up cheaply. Section and key match without regard to letter case; where a
// section or a key stands twice, the first one counts.
class ProfileValues {
public:
    static constexpr qsizetype MaxValueLength = 511;

    // With `onlySection`, that section alone is kept and the text after it
    // is not looked at: what a caller wanting one value of many files needs.
    static ProfileValues parse(const QString &text, QStringView onlySection = {});

    // One pair of enclosing quotes removed, at most MaxValueLength characters;
    // empty when the section or the key is missing.
    QString value(const QString &section, const QString &key) const;

private:
    // Names and values are views into the text, which the object keeps.
    QString text_;
    QHash<ProfileName, QHash<ProfileName, QStringView>> sections_;
};

}  // namespace zorbatel::files
