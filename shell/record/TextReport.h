#pragma once

#include "ReportModel.h"
#include "ReportTexts.h"

#include <QString>

namespace zorbatel::record {

// The report as plain text for a terminal: for each child and program a
// table of the exercises played, the columns lined up with blanks.
QString textReport(const Report &report, const ReportTexts &texts);

}  // namespace zorbatel::record
