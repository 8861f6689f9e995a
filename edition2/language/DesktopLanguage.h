#pragma once

#include "TranslationFiles.h"

#include <QList>
#include <QStringList>

namespace zorbatel::language {

// The translation file that speaks the desktop's language: the first of the
// desktop's languages (most wanted first, "fr-FR") that the `Locale` of some
// file names, a file for the same country before one for the language
// alone. Null when none does; a file without a `Locale` matches nothing.
const TranslationFile *desktopLanguageFile(const QList<TranslationFile> &files, const QStringList &desktopLanguages);

}  // namespace zorbatel::language
