#pragma once

#include "core/ExerciseRules.h"

#include <QImage>
#include <QString>

namespace zorbatel::sheet {

// One exercise's drawing, twice its natural size, with each slot's item
// picture at its place, its box framed in its region's colour and labelled
// with its number and region, under a title line.
QImage renderExerciseSheet(const ExerciseRules &spec, int edition);

struct SheetFiles {
    QStringList written;
    QStringList failed;
};

// Writes the sheets of all exercises of both editions as
// "edition<e>_exercise<nn>.png" into `folder`, made if missing.
SheetFiles writeAllSheets(const QString &folder);

}  // namespace zorbatel::sheet
