/*
 * Turns a report into plain text. It writes a title, then either the no-visits line or the period.
 * After that, each child gets a heading, and each of its programs gets an indented name followed
 * by a table. Each table starts with the column titles and has one row of cells per exercise.
 * tableText pads every column to its widest cell, right-aligning figure columns and left-aligning
 * the rest.
 */
#include "TextReport.h"

#include "ReportCells.h"

#include <vector>

namespace zorbatel::record {

namespace {

const QString Indent = QStringLiteral("  ");
constexpr QStringView ColumnGap = u"  ";

QString tableText(const std::vector<QStringList> &rows)
{
    // rows is never empty here, because textReport always puts the title row first, so the column
    // count is taken from that row.
    std::vector<qsizetype> widths(static_cast<size_t>(rows.front().size()), 0);
    for (const QStringList &row : rows)
        for (qsizetype column = 0; column < row.size(); ++column)
            widths[static_cast<size_t>(column)] = qMax(widths[static_cast<size_t>(column)], row[column].size());
    QString text;
    for (const QStringList &row : rows) {
        QString line = Indent;
        for (qsizetype column = 0; column < row.size(); ++column) {
            const int width = static_cast<int>(widths[static_cast<size_t>(column)]);
            line += isFigureColumn(column) ? row[column].rightJustified(width) : row[column].leftJustified(width);
            line += ColumnGap;
        }
        // The gap after the last column, and the padding of a short last cell, would leave blanks
        // at the end of the line, so they are chopped off.
        while (line.endsWith(u' '))
            line.chop(1);
        text += line + u'\n';
    }
    return text;
}

}  // namespace

QString textReport(const Report &report, const ReportTexts &texts)
{
    QString text = texts.text("Title") + u'\n';
    if (report.children.empty())
        return text + texts.text("NoVisits") + u'\n';
    text += periodText(report, texts) + u'\n';
    for (const ChildSummary &child : report.children) {
        text += u'\n' + childTitle(child, texts) + u'\n';
        for (const ProgramSummary &program : child.programs) {
            text += Indent + program.program + u'\n';
            std::vector<QStringList> rows{columnTitles(texts)};
            for (const ExerciseSummary &exercise : program.exercises)
                rows.push_back(exerciseCells(exercise, texts));
            text += tableText(rows);
        }
    }
    return text;
}

}  // namespace zorbatel::record
