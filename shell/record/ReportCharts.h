#pragma once

#include "ReportModel.h"
#include "ReportTexts.h"

#include <QString>

namespace zorbatel::record {

// The pictures of the page, as inline SVG: colours a teacher reads at a
// glance, and a printer prints (they are drawn, not backgrounds).

// Cell colours of the exercise row, and bar colours of the charts.
inline constexpr QStringView NotPlayedColour = u"#e6e6e6";
inline constexpr QStringView PlayingColour = u"#ffd24d";
inline constexpr QStringView PassedColour = u"#4fb35f";
inline constexpr QStringView RightColour = u"#1d6fb8";
inline constexpr QStringView WrongColour = u"#d9412b";

// A chart shows at most this many of the latest visits, so its bars stay wide
// enough to see.
inline constexpr int MaxChartVisits = 40;

// One cell per exercise of the program, 1 to 10: not played, played, passed.
QString exerciseCellsSvg(const ProgramSummary &program, const ReportTexts &texts);
// "Esercizio 3: esatti ed errati a ogni visita"
QString chartCaption(const ExerciseSummary &exercise, const ReportTexts &texts);
// Right answers as bars above the line, wrong ones below, one pair per visit.
QString visitChartSvg(const ExerciseSummary &exercise, const ReportTexts &texts);
// What the colours mean.
QString legendSvg(const ReportTexts &texts);

}  // namespace zorbatel::record
