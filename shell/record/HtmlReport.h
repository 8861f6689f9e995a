#pragma once

#include "ReportModel.h"
#include "ReportTexts.h"

#include <QString>

namespace zorbatel::record {

// The report as one page that needs nothing else: styles and pictures are
// inside it (inline SVG), it runs no script and names no other file or
// address. Per child and program a row of ten exercise cells coloured by
// progress, the table of the exercises played, and for each a chart of
// right and wrong answers at each visit. Printed on A4, each child starts a
// new sheet. `languageCode` names the language of the texts ("it").
QString htmlReport(const Report &report, const ReportTexts &texts, const QString &languageCode);

}  // namespace zorbatel::record
