#pragma once

#include <QString>

namespace zorbatel::files {

// Text from outside (a name typed on the command line, a folder's name, what
// a library said) printed as one line on a terminal: each control character,
// which would break the line or steer the terminal, shows as '?'.
inline QString oneLine(QString text)
{
    for (QChar &c : text)
        if (c.category() == QChar::Other_Control)
            c = u'?';
    return text;
}

}  // namespace zorbatel::files
