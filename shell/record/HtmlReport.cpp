/*
 * Builds the report page as one string. htmlReport writes the head with the embedded style sheet,
 * then one section per child; programHtml fills each program with the exercise-cell picture, the
 * table from tableHtml and one captioned chart per exercise. Every text taken from the report, the
 * texts or the language code passes through escaped before it enters the markup, while the SVG
 * pictures are inserted as they come.
 */
#include "HtmlReport.h"

#include "ReportCells.h"
#include "ReportCharts.h"

namespace zorbatel::record {

namespace {

// The print rules keep background colours on paper, keep a program's section and each figure on
// one sheet, and use the adjacent-sibling selector so that every child section after the first
// starts a new page.
constexpr QStringView Style = uR"(
@page { size: A4; margin: 15mm; }
body { font-family: "Liberation Sans", Arial, sans-serif; font-size: 11pt; color: #111; margin: 1.5em auto;
       max-width: 180mm; print-color-adjust: exact; -webkit-print-color-adjust: exact; }
h1 { font-size: 18pt; margin: 0 0 0.2em; }
h2 { font-size: 15pt; margin: 1.2em 0 0.3em; border-bottom: 2px solid #555; }
h3 { font-size: 12pt; margin: 0.8em 0 0.3em; }
p.period { margin: 0 0 0.8em; }
section.program { break-inside: avoid; }
table { border-collapse: collapse; margin: 0.6em 0; font-size: 10pt; }
th, td { border: 1px solid #999; padding: 2px 6px; text-align: left; }
th { background: #f2f2f2; }
td.figure { text-align: right; }
div.charts { display: flex; flex-wrap: wrap; gap: 4mm; }
figure { margin: 0; break-inside: avoid; width: 230px; }
figcaption { font-size: 9pt; }
@media print { body { margin: 0; max-width: none; } section.child + section.child { break-before: page; } }
)";

QString escaped(const QString &text) { return text.toHtmlEscaped(); }

QString tableHtml(const ProgramSummary &program, const ReportTexts &texts)
{
    QString html = QStringLiteral("<table>\n<thead><tr>");
    for (const QString &title : columnTitles(texts))
        html += QStringLiteral("<th scope=\"col\">%1</th>").arg(escaped(title));
    html += QStringLiteral("</tr></thead>\n<tbody>\n");
    for (const ExerciseSummary &exercise : program.exercises) {
        html += QStringLiteral("<tr>");
        const QStringList cells = exerciseCells(exercise, texts);
        // Cells are matched to columns by index, and isFigureColumn decides which of them get the
        // right-aligned figure class.
        for (qsizetype column = 0; column < cells.size(); ++column)
            html += (isFigureColumn(column) ? QStringLiteral("<td class=\"figure\">%1</td>")
                                            : QStringLiteral("<td>%1</td>"))
                        .arg(escaped(cells[column]));
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</tbody>\n</table>\n");
}

QString programHtml(const ProgramSummary &program, const ReportTexts &texts)
{
    QString html = QStringLiteral("<section class=\"program\">\n<h3>%1</h3>\n").arg(escaped(program.program));
    html += exerciseCellsSvg(program, texts) + u'\n';
    html += tableHtml(program, texts);
    html += QStringLiteral("<div class=\"charts\">\n");
    // There is one figure per exercise, in the same order as the table rows.
    for (const ExerciseSummary &exercise : program.exercises)
        html += QStringLiteral("<figure>%1<figcaption>%2</figcaption></figure>\n")
                    .arg(visitChartSvg(exercise, texts), escaped(chartCaption(exercise, texts)));
    return html + QStringLiteral("</div>\n</section>\n");
}

}  // namespace

QString htmlReport(const Report &report, const ReportTexts &texts, const QString &languageCode)
{
    const QString title = escaped(texts.text("Title"));
    // %2 appears twice, so the one escaped title fills both the title element and the h1.
    QString html = QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                                  "<title>%2</title>\n<style>%3</style>\n</head>\n<body>\n<h1>%2</h1>\n")
                       .arg(escaped(languageCode), title, Style);
    // With no children, the page ends after the heading with the NoVisits text and has no period
    // line or legend.
    if (report.children.empty())
        return html + QStringLiteral("<p>%1</p>\n</body>\n</html>\n").arg(escaped(texts.text("NoVisits")));
    html += QStringLiteral("<p class=\"period\">%1</p>\n").arg(escaped(periodText(report, texts)));
    // The legend is drawn once, before the first child, and serves every chart below it.
    html += legendSvg(texts) + u'\n';
    for (const ChildSummary &child : report.children) {
        html += QStringLiteral("<section class=\"child\">\n<h2>%1</h2>\n").arg(escaped(childTitle(child, texts)));
        for (const ProgramSummary &program : child.programs)
            html += programHtml(program, texts);
        html += QStringLiteral("</section>\n");
    }
    return html + QStringLiteral("</body>\n</html>\n");
}

}  // namespace zorbatel::record
