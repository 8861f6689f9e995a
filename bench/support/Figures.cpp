/*
 * Turns measured values into printed figures: the median of a copy, one fixed-width line per
 * figure with or without a target, and this process's resident memory read from /proc.
 */
#include "Figures.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>

namespace zorbatel::bench {

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    // For an even count this takes the upper of the two middle values: four values give index 2,
    // the third smallest.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void printFigure(const QString &name, double value, const QString &unit, double target)
{
    // A value equal to the target is reported as MISSED.
    std::printf("%-58s %9.3f %-4s (target under %g %s)  %s\n", qPrintable(name), value, qPrintable(unit), target,
                qPrintable(unit), value < target ? "ok" : "MISSED");
    std::fflush(stdout);
}

void printInfo(const QString &name, double value, const QString &unit)
{
    std::printf("%-58s %9.3f %-4s\n", qPrintable(name), value, qPrintable(unit));
    std::fflush(stdout);
}

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression rss(QStringLiteral("VmRSS:\\s+(\\d+) kB"));
    const QRegularExpressionMatch match = rss.match(QString::fromLatin1(status.readAll()));
    // A missing VmRSS line yields 0, as an unreadable file does.
    return match.hasMatch() ? match.captured(1).toDouble() / 1024.0 : 0;
}

}  // namespace zorbatel::bench
