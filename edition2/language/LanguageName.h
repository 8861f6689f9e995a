#pragma once

#include <QString>

namespace zorbatel::language {

// A language name comes from a file and becomes part of a path: only a plain
// name (not blank, no folder separators, no "..") can stay inside the folder.
bool isPlainLanguageName(const QString &name);

// A name that the language menu can show and the settings file can hold on
// one line: no line breaks, tabs or other control characters.
bool isShowableLanguageName(const QString &name);

// The settings value that reads back as the name: in quotes when the blanks
// at its ends, or quotes around it, would otherwise be lost on reading.
QString storedLanguageValue(const QString &name);

}  // namespace zorbatel::language
