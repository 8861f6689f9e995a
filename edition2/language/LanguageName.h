#pragma once

#include <QString>

namespace zorbatel::language {

// A language name comes from a file and becomes part of a path: only a plain
// name (not blank, no folder separators, no "..") can stay inside the folder.
bool isPlainLanguageName(const QString &name);

}  // namespace zorbatel::language
