#pragma once

#include "ReportModel.h"
#include "ReportTexts.h"

#include <QStringList>

namespace zorbatel::record {

// The words and figures that the text report and the page share.

// The columns of an exercise table, in the report's language.
QStringList columnTitles(const ReportTexts &texts);
// Whether a column holds figures, which line up on the right.
bool isFigureColumn(qsizetype column);
QStringList exerciseCells(const ExerciseSummary &exercise, const ReportTexts &texts);

// The child's name, or "utente anna" for the visits of an account.
QString childTitle(const ChildSummary &child, const ReportTexts &texts);
// "dal 2024-03-04 al 2024-03-08"
QString periodText(const Report &report, const ReportTexts &texts);
// "1:05:30"
QString durationText(qint64 seconds);

}  // namespace zorbatel::record
