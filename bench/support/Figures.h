#pragma once

#include <QString>

#include <vector>

namespace zorbatel::bench {

// The middle of the measured values (they are copied: the caller's order stays).
double median(std::vector<double> values);

// One figure with its target, one line each: "name  12.3 ms  (target under 8 ms)  ok".
void printFigure(const QString &name, double value, const QString &unit, double target);
// A figure that only informs.
void printInfo(const QString &name, double value, const QString &unit);

// Resident memory of this process, MiB (VmRSS).
double residentMiB();

}  // namespace zorbatel::bench
