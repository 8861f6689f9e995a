/*
 * Builds the strings of an exercise table row and of the headings from the report model.
 * columnTitles and exerciseCells must list the same eight columns in the same order, and
 * isFigureColumn relies on that order too.
 */
#include "ReportCells.h"

#include "RecordLine.h"

namespace zorbatel::record {

QStringList columnTitles(const ReportTexts &texts)
{
    return {texts.text("Exercise"), texts.text("Visits"),   texts.text("Time"),
            texts.text("Right"),    texts.text("Wrong"),    texts.text("Recent").arg(RecentVisits),
            texts.text("Passed"),   texts.text("LastVisit")};
}

// Columns 0 to 5 (exercise number through the recent share) are figures; Passed and LastVisit are
// not.
bool isFigureColumn(qsizetype column) { return column <= 5; }

QStringList exerciseCells(const ExerciseSummary &exercise, const ReportTexts &texts)
{
    return {QString::number(exercise.exercise),
            QString::number(exercise.visits),
            durationText(exercise.seconds),
            QString::number(exercise.right),
            QString::number(exercise.wrong),
            exercise.recentPercent ? QStringLiteral("%1%").arg(*exercise.recentPercent) : QStringLiteral("-"),
            texts.text(exercise.passed ? "Yes" : "No"),
            wallDateText(exercise.lastVisit)};
}

QString childTitle(const ChildSummary &child, const ReportTexts &texts)
{
    return child.isAccount ? texts.text("Account").arg(child.name) : child.name;
}

QString periodText(const Report &report, const ReportTexts &texts)
{
    return texts.text("Period").arg(wallDateText(report.firstVisit), wallDateText(report.lastVisit));
}

QString durationText(qint64 seconds)
{
    // Hours are neither padded nor wrapped: 90000 seconds gives 25:00:00, and 3930 gives 1:05:30.
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace zorbatel::record
