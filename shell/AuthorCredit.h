#pragma once

#include "files/DesignedText.h"

#include <QString>

namespace zorbatel {

// The four lines at the head of the about box, both editions: the program's
// name and version, its licence, and where the teacher's guide is installed
// beside a program that runs from `programFolder`. The version is the
// program's own; the words are the language's that `lookup` reads (see
// BoxTexts), Italian without one.
QString AuthorCredit(const QString &programFolder, const files::TextLookup &lookup = {});

}  // namespace zorbatel
