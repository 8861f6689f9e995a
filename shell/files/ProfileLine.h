#pragma once

#include <QStringView>

namespace zorbatel::files {

// One line of a profile file: "[section]", "key=value", or anything else
// (blank lines, ";" comments, stray text), which readers pass over.
struct ProfileLine {
    enum class Kind { Section, Entry, Other };
    Kind kind = Kind::Other;
    QStringView name;   // section or key, blanks around it removed
    QStringView value;  // entries only, blanks around it removed
};

ProfileLine parseProfileLine(QStringView line);

// The same section or key name, whatever the letter case.
bool sameProfileName(QStringView a, QStringView b);

}  // namespace zorbatel::files
