#pragma once

#include <QString>
#include <QStringView>

namespace zorbatel::record {

// Text from outside (a child's name on the command line, a field of a record
// file someone edited) made safe to keep in one line of a file and to print
// on a terminal: control characters (escape sequences included), line
// breaks and the invisible marks that reorder text are removed, blanks
// around it trimmed, and at most `maxLength` characters kept.
QString safeText(QStringView text, qsizetype maxLength);

}  // namespace zorbatel::record
