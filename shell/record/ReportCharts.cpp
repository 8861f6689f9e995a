/*
 * Draws the page's pictures as SVG text. Each picture opens with svgOpen, which adds a title and
 * an aria-label, then appends rect and text elements whose text is HTML-escaped. exerciseCellsSvg
 * and visitChartSvg read the summaries made by the report model, and legendSvg lists the same
 * colours they use.
 */
#include "ReportCharts.h"

#include "RecordLine.h"

#include <algorithm>

namespace zorbatel::record {

namespace {

// Exercise cells are 40 units square with 6 between them, so ten cells span 460.
constexpr int CellSize = 40;
constexpr int CellGap = 6;
constexpr int ChartWidth = 230;
constexpr int ChartHeight = 120;
constexpr int ChartMargin = 24;  // left, for the scale
// The bar baseline sits at 8 + 40 = 48, leaving 40 units above it for right answers and 40 below
// it for wrong ones, within the chart's 120.
constexpr int BarArea = 40;      // above and below the line
constexpr double MaxBarWidth = 24;
constexpr int LegendSwatch = 12;

QString escaped(const QString &text) { return text.toHtmlEscaped(); }

QString svgOpen(int width, int height, const QString &label)
{
    return QStringLiteral(
               "<svg width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\" role=\"img\" aria-label=\"%3\"><title>%3</title>")
        .arg(width)
        .arg(height)
        .arg(escaped(label));
}

QString rect(double x, double y, double width, double height, QStringView fill, const QString &extra = {})
{
    return QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"%6/>")
        .arg(x)
        .arg(y)
        .arg(width)
        .arg(height)
        .arg(fill, extra);
}

QString label(double x, double y, const QString &text, QStringView anchor = u"start", int size = 10)
{
    return QStringLiteral("<text x=\"%1\" y=\"%2\" font-size=\"%3\" text-anchor=\"%4\">%5</text>")
        .arg(x)
        .arg(y)
        .arg(size)
        .arg(anchor, escaped(text));
}

QStringView cellColour(const ExerciseSummary *exercise)
{
    if (!exercise)
        return NotPlayedColour;
    return exercise->passed ? PassedColour : PlayingColour;
}

QString cellTitle(int number, const ExerciseSummary *exercise, const ReportTexts &texts)
{
    const QString state = !exercise ? texts.text("NotPlayed")
        : exercise->passed          ? texts.text("Passed")
                                    : texts.text("Playing");
    return QStringLiteral("%1 %2: %3").arg(texts.text("Exercise"), QString::number(number), state);
}

// A tick in the corner of a passed cell, so the row reads without colour too.
QString tick(int x)
{
    return QStringLiteral("<polyline points=\"%1,8 %2,12 %3,4\" fill=\"none\" stroke=\"#111\" stroke-width=\"2\"/>")
        .arg(x + CellSize - 12)
        .arg(x + CellSize - 8)
        .arg(x + CellSize - 2);
}

}  // namespace

QString chartCaption(const ExerciseSummary &exercise, const ReportTexts &texts)
{
    const auto visits = exercise.chart.size();
    return visits > MaxChartVisits ? texts.text("ChartLatest").arg(exercise.exercise).arg(MaxChartVisits)
                                   : texts.text("Chart").arg(exercise.exercise);
}

QString exerciseCellsSvg(const ProgramSummary &program, const ReportTexts &texts)
{
    // The 1-unit offset and the height of 42 leave room for the cell strokes. Each cell starts at
    // x = (number - 1) * 46 + 1, so exercise 3 starts at 93.
    const int width = ExercisesPerProgram * (CellSize + CellGap);
    QString svg = svgOpen(width, CellSize + 2, program.program);
    for (int number = 1; number <= ExercisesPerProgram; ++number) {
        // An exercise missing from the summary was never played, so it is drawn grey with no tick.
        const auto found = std::find_if(program.exercises.begin(), program.exercises.end(),
                                        [number](const ExerciseSummary &e) { return e.exercise == number; });
        const ExerciseSummary *exercise = found == program.exercises.end() ? nullptr : &*found;
        const int x = (number - 1) * (CellSize + CellGap) + 1;
        svg += QStringLiteral("<g><title>%1</title>").arg(escaped(cellTitle(number, exercise, texts)));
        svg += rect(x, 1, CellSize, CellSize, cellColour(exercise), QStringLiteral(" stroke=\"#555\""));
        // The number's baseline sits 6 below the cell centre, so the 16-unit digits look centred.
        svg += label(x + CellSize / 2.0, 1 + CellSize / 2.0 + 6, QString::number(number), u"middle", 16);
        if (exercise && exercise->passed)
            svg += tick(x);
        svg += QStringLiteral("</g>");
    }
    return svg + QStringLiteral("</svg>");
}

QString visitChartSvg(const ExerciseSummary &exercise, const ReportTexts &texts)
{
    // Only the latest 40 visits are drawn. The chart must hold at least one visit, since the first
    // date label reads first->start.
    const auto shown = std::min<size_t>(exercise.chart.size(), MaxChartVisits);
    const auto first = exercise.chart.end() - static_cast<std::ptrdiff_t>(shown);
    // Starting at 1 keeps the divisor non-zero and draws empty bars when no answers were given.
    // Right and wrong share this one scale, so the two halves are comparable.
    int most = 1;
    for (auto visit = first; visit != exercise.chart.end(); ++visit)
        most = std::max({most, visit->right, visit->wrong});
    const QString caption = chartCaption(exercise, texts);

    const double line = 8 + BarArea;
    // Few visits give bars of a finger's width side by side, many fill the chart.
    const double step = std::min(double(ChartWidth - ChartMargin - 8) / double(shown), 1.5 * MaxBarWidth);
    const double barWidth = std::clamp(step * 0.7, 1.0, MaxBarWidth);
    QString svg = svgOpen(ChartWidth, ChartHeight, caption);
    svg += label(ChartMargin - 4, 16, QString::number(most), u"end", 9);
    // The same top figure labels both ends of the scale: right answers reach it at the top, and
    // wrong ones at the bottom, y 88.
    svg += label(ChartMargin - 4, line + BarArea, QString::number(most), u"end", 9);
    double x = ChartMargin + 4;
    for (auto visit = first; visit != exercise.chart.end(); ++visit, x += step) {
        // Computed in whole numbers before becoming double. With most at 8, 6 right answers give a
        // bar 30 high, from y 18 down to the line.
        const double up = BarArea * visit->right / most;
        const double down = BarArea * visit->wrong / most;
        svg += rect(x, line - up, barWidth, up, RightColour);
        svg += rect(x, line, barWidth, down, WrongColour);
    }
    svg += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%2\" stroke=\"#111\" stroke-width=\"1\"/>")
               .arg(ChartMargin)
               .arg(line)
               .arg(ChartWidth - 2);
    const double dates = ChartHeight - 6;
    svg += label(ChartMargin, dates, wallDateText(first->start), u"start", 9);
    // A single visit has one date, so the right-hand date is drawn only when there are two or more
    // visits.
    if (shown > 1)
        svg += label(ChartWidth - 2, dates, wallDateText(exercise.chart.back().start), u"end", 9);
    return svg + QStringLiteral("</svg>");
}

QString legendSvg(const ReportTexts &texts)
{
    const std::pair<QStringView, QString> entries[] = {{NotPlayedColour, texts.text("NotPlayed")},
                                                       {PlayingColour, texts.text("Playing")},
                                                       {PassedColour, texts.text("Passed")},
                                                       {RightColour, texts.text("Right")},
                                                       {WrongColour, texts.text("Wrong")}};
    constexpr int Line = 18;
    QString body;
    // Each of the five entries takes 18 units from y 2, so the final y, 92, is also the picture's
    // height.
    int y = 2;
    for (const auto &[colour, text] : entries) {
        body += rect(1, y, LegendSwatch, LegendSwatch, colour, QStringLiteral(" stroke=\"#555\""));
        body += label(LegendSwatch + 8, y + LegendSwatch - 1, text, u"start", 12);
        y += Line;
    }
    return svgOpen(360, y, texts.text("Title")) + body + QStringLiteral("</svg>");
}

}  // namespace zorbatel::record
