#pragma once

#include <QString>

namespace zorbatel::files {

// The text of a profile file with `key=value` stored in the section: the key's
// line replaced, or a new line after the section's last entry, or a new
// section at the end. Every other line is kept byte for byte, and new lines
// end the way the file's lines end.
QString withProfileValue(const QString &text, const QString &section, const QString &key, const QString &value);

}  // namespace zorbatel::files
