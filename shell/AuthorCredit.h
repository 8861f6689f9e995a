#pragma once

#include <QString>

namespace zorbatel {

// The four lines at the head of the about box, both editions: the program's
// name and version, its licence, and where the teacher's guide is installed
// beside a program that runs from `programFolder`.
QString AuthorCredit(const QString &programFolder);

}  // namespace zorbatel
